// The keys of arms and legs in files.
//
// A key holds `joints` joint values: two, or four for a four-link leg. Its swing shape and swivel
// are not stored; they are measured again once the whole motion has been read.
#pragma once

#include "tav/motion/files/motion_stream.h"
#include "tav/motion/tracks/limb_key.h"
#include "tav/motion/tracks/limb_path.h"

namespace vantor::tav {

/// Converts keys that were stored with another number of joints. Otherwise a first key that is
/// planted is read as a touch.
void ReadLimbPath(LimbPath& path, MotionStream& stream, int joints);
void WriteLimbPath(const LimbPath& path, MotionStream& stream, int joints);

void ReadLimbKey(LimbKey& key, MotionStream& stream, int joints);
void WriteLimbKey(const LimbKey& key, MotionStream& stream, int joints);

/// Reads a key of `storedJoints`. If the limb has more, its third link takes a standard stance.
void ReadLimbKeyConverting(LimbKey& key, MotionStream& stream, int joints, int storedJoints);

void ReadLimbPose(LimbPose& pose, MotionStream& stream);
void WriteLimbPose(const LimbPose& pose, MotionStream& stream);

void ReadDigitPose(DigitPose& pose, MotionStream& stream);
void WriteDigitPose(const DigitPose& pose, MotionStream& stream);

}  // namespace vantor::tav
