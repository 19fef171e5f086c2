// The keys of the body, the pelvis and the head in files.
//
// A list is its count and then its keys; their times are a record of their own (time_records.h).
// What a file does not hold, a list's reader leaves at the key's defaults.
#pragma once

#include "tav/motion/files/motion_stream.h"
#include "tav/motion/tracks/body_rot_path.h"
#include "tav/motion/tracks/float_path.h"
#include "tav/motion/tracks/head_path.h"
#include "tav/motion/tracks/horizontal_path.h"
#include "tav/motion/tracks/leg_dist_path.h"

namespace vantor::tav {

/// The path must be rebuilt once its graph has been read too.
void ReadHorizontalPath(HorizontalPath& path, MotionStream& stream);
void WriteHorizontalPath(const HorizontalPath& path, MotionStream& stream);
void ReadHorizontalKey(HorizontalKey& key, MotionStream& stream);
void WriteHorizontalKey(const HorizontalKey& key, MotionStream& stream);

void ReadBodyRotPath(BodyRotPath& path, MotionStream& stream);
void WriteBodyRotPath(const BodyRotPath& path, MotionStream& stream);
void ReadBodyRotKey(BodyRotKey& key, MotionStream& stream);
void WriteBodyRotKey(const BodyRotKey& key, MotionStream& stream);

/// One leg's share of every key, with what the legs have in common. The right leg's block comes
/// first; the left one's must have as many keys.
void ReadLegDistPath(LegDistPath& path, MotionStream& stream, int leg);
void WriteLegDistPath(const LegDistPath& path, MotionStream& stream, int leg);
void ReadLegDistKey(LegDistKey& key, MotionStream& stream, int leg);
void WriteLegDistKey(const LegDistKey& key, MotionStream& stream, int leg);

void ReadFloatPath(FloatPath& path, MotionStream& stream);
void WriteFloatPath(const FloatPath& path, MotionStream& stream);

/// A neck stored with another number of values is resampled to `neckValues`.
void ReadHeadPath(HeadPath& path, MotionStream& stream, int neckValues);
void WriteHeadPath(const HeadPath& path, MotionStream& stream, int neckValues);
void HeadPathReadKey(HeadPathKey& key, MotionStream& stream, int neckValues);
void HeadPathWriteKey(const HeadPathKey& key, MotionStream& stream, int neckValues);

}  // namespace vantor::tav
