// Chain values and chain tracks in files.
//
// Since version 7 each set of values carries its own count, and is resampled when it is loaded into
// a chain with another number of links. A reader fails the stream for a count that no chain can
// have or that the data does not back.

#pragma once

#include "tav/motion/limbs/chain_record.h"
#include "tav/motion/tracks/chain_path.h"

namespace vantor::tav {

class MotionStream;

void ReadChainValues(ChainKey& values, MotionStream& stream, int wantedCount);
void WriteChainValues(const ChainKey& values, MotionStream& stream, int count);

/// Reads the keys, not their timing graph. A failure leaves the track without keys.
void ReadChainPath(ChainRecord& chain, MotionStream& stream);

/// A chain of 13 values, as the oldest files have them, is left with 12.
void WriteChainPath(ChainRecord& chain, MotionStream& stream);

/// Stretches `storedCount` values over `wantedCount`, blending linearly from link to link.
void ResampleChainValues(ChainKey& values, int wantedCount, int storedCount);

/// Converts the 13 spine angles of version 1 to today's 12. `dst` may be `src`.
void RemapOldChainValues(const ChainKey& src, ChainKey& dst);

}  // namespace vantor::tav
