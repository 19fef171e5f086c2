// Setting the angles of a chain: by hand, from a total bend, and from its key track.

#pragma once

#include "tav/motion/limbs/chain_record.h"
#include "tav/motion/tracks/chain_path.h"

namespace vantor::tav {

/// An index outside the fifteen values changes nothing.
void ChainAddToValue(ChainRecord& chain, int index, float amount);

/// Adds turns about z, x and y to every link; with `spinePattern`, weighted the way a back bends.
void ChainOffsetValues(ChainRecord& chain, float aboutZ, float aboutX, float aboutY,
                       bool spinePattern);

/// The current values from `bend`. A chain of four links takes the curve of a spine.
void ChainDefaultPose(ChainRecord& chain);

/// A quarter of `bend` for every link, however many there are.
void ChainSpreadBend(ChainRecord& chain);

/// Catmull-Rom spline of the first `count` values. False, with a message and `out` untouched,
/// outside the keys.
bool OLDpathSpline(const ChainPath& path, float u, int count, ChainKey& out);

/// The current values from the chain's track at its `pathU`.
void ChainEvalPath(ChainRecord& chain);

/// Scales the first `count` values of every key.
void ChainPathScale(ChainPath& path, float factor, int count);

/// Scales the chosen turns of each link, among the first `count` values of one key.
void ChainPathScaleChannels(ChainPath& path, int count, float factor, int key, bool aboutZ,
                            bool aboutX, bool aboutY);

}  // namespace vantor::tav
