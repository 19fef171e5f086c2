/*
 * Reads and writes limb keys through layouts shared by both directions, so that the two cannot
 * drift apart. Records nest: a path holds a count, a joint number and its keys, a key ends in a
 * pose, and a pose ends in its digits. The order of the calls is the file format, and
 * `MotionFileVersion` must be set before reading, because it decides which fields are present.
 */
#include "tav/motion/files/limb_records.h"

#include "tav/motion/files/fields.h"
#include "tav/motion/files/file_version.h"

namespace vantor::tav {
namespace {

/// The numbers in a key of the oldest version, apart from its joints.
constexpr int kLeastKeyValues = 59;

/// One version alone had five more numbers in each key.
constexpr int kVersionWithPaddedKeys = 5;
constexpr int kKeyPadding = 5;

void DigitLayout(FieldIo auto io, auto& digit) {
  io.Rotation(digit.quat);
  io(digit.joints[0], digit.joints[1]);
}

void PoseLayout(FieldIo auto io, auto& pose) {
  io.Rotation(pose.relativeEndQuat);
  if (io.Since(kVersionWithKeyOffsets)) io.Rotation(pose.offsetQuat);
  io.Rotation(pose.endQuat);
  io(pose.endAngles[1], pose.endAngles[2], pose.endAngles[0]);
  for (auto& digit : pose.digits) io.Record(ReadDigitPose, WriteDigitPose, digit);
}

void KeyLayout(FieldIo auto io, auto& key, int joints) {
  for (int i = 0; i < joints; ++i) io(key.jnt[i]);
  io.Rotation(key.upperQuat);
  // An equality, because later versions have no padding. Writing adds none either, as the version
  // is then the current one.
  if (MotionFileVersion == kVersionWithPaddedKeys) io.Obsolete(kKeyPadding);
  if (io.Since(kVersionWithEndLock)) io(key.clavicleAngles, key.endLock, key.weight);
  io(key.pos, key.figureEnd, key.rot);
  io.State(key.state);
  io(key.gaitState);
  io.Record(ReadLimbPose, WriteLimbPose, key.pose);
}

}  // namespace

void ReadDigitPose(DigitPose& pose, MotionStream& stream) {
  DigitLayout(FieldReader{stream}, pose);
}

void WriteDigitPose(const DigitPose& pose, MotionStream& stream) {
  DigitLayout(FieldWriter{stream}, pose);
}

void ReadLimbPose(LimbPose& pose, MotionStream& stream) { PoseLayout(FieldReader{stream}, pose); }

void WriteLimbPose(const LimbPose& pose, MotionStream& stream) {
  PoseLayout(FieldWriter{stream}, pose);
}

void ReadLimbKey(LimbKey& key, MotionStream& stream, int joints) {
  KeyLayout(FieldReader{stream}, key, joints);
}

void WriteLimbKey(const LimbKey& key, MotionStream& stream, int joints) {
  KeyLayout(FieldWriter{stream}, key, joints);
}

void ReadLimbKeyConverting(LimbKey& key, MotionStream& stream, int joints, int storedJoints) {
  constexpr float kBend = 0.3f, kPitch = -0.2f, kHeading = -1.57f;
  ReadLimbKey(key, stream, storedJoints);
  // For a limb of four joints, a stored {0.7, 0.4} becomes {0.7, 0.3, -0.2, -1.57}: only the first
  // value is kept. If more joints are stored than wanted, all are still read, or the next field
  // would start in the wrong place.
  if (joints > storedJoints) key.jnt = {key.jnt[0], kBend, kPitch, kHeading};
}

void ReadLimbPath(LimbPath& path, MotionStream& stream, int joints) {
  int storedJoints = 0;
  FieldReader{stream}.Count(path.keys, kLeastKeyValues);
  // Bounded because it becomes the loop limit for indexing `jnt`. On failure it stays 0.
  stream.ReadIntWithin(storedJoints, 0, kMaxLimbJoints);
  for (LimbKey& key : path.keys) ReadLimbKeyConverting(key, stream, joints, storedJoints);
  if (storedJoints == joints && !path.Empty() && path.keys[0].state == FootState::kPlant) {
    path.keys[0].state = FootState::kTouch;
  }
}

// The joint number is stored so that `ReadLimbPath` can tell when to convert.
void WriteLimbPath(const LimbPath& path, MotionStream& stream, int joints) {
  FieldWriter{stream}(path.Count(), joints);
  for (const LimbKey& key : path.keys) WriteLimbKey(key, stream, joints);
}

}  // namespace vantor::tav
