/*
 * Reads and writes the keys of the horizontal, body rotation, leg distance, float and head tracks.
 * Apart from float keys, which are bare numbers, a key has one layout template, run with a
 * FieldReader to load and a FieldWriter to save, so both follow the same field order. A list
 * function handles the count, then passes each key on in turn. On reading, the layouts' Since
 * compares MotionFileVersion, so the version must be set before keys are read.
 */
#include "tav/motion/files/body_records.h"

#include "tav/motion/files/fields.h"
#include "tav/motion/files/file_version.h"
#include "tav/motion/limbs/chain_io.h"
#include "tav/motion/limbs/side.h"

namespace vantor::tav {
namespace {

// The numbers in a key of the version that has the fewest.
constexpr int kLeastHorizontalValues = 15;
constexpr int kLeastBodyRotValues = 9;
constexpr int kLeastLegDistValues = 10;
// The quaternion alone, since data before kVersionWithChainCounts has no neck.
constexpr int kLeastHeadValues = 4;

void HorizontalLayout(FieldIo auto io, auto& key) {
  io(key.position, key.inTangent, key.outTangent, key.state, key.legState);
  if (io.Since(kVersionWithKeyOffsets)) io(key.offsetAngle, key.offsetRatio);
}

void BodyRotLayout(FieldIo auto io, auto& key) {
  io(key.rot);
  io.Rotation(key.quat);
  if (io.Since(kVersionWithKeyOffsets)) io.Rotation(key.offsetQuat);
  io(key.state);
}

// Both legs' blocks carry the shared fields, such as bodyHeight, so on reading the block that
// comes second has the last word on them.
void LegDistLayout(FieldIo auto io, auto& key, int leg) {
  io(key.footHeight[leg], key.extension[leg], key.bodyHeight, key.pelvisHeight, key.reserved[leg]);
  io(key.gaitState[leg]);
  io.State(key.state[leg]);
  // Older data has one number here in place of the dynamics. It is skipped to keep the stream
  // aligned, and the dynamics fields stay as the key had them. A writer never takes this branch,
  // as its Since is always true.
  if (!io.Since(kVersionWithDynamics)) return io.Obsolete(1);
  io(key.heightFactor, key.ballisticTension);
  if (io.Since(kVersionWithDynamicsBlend)) io(key.dynamicsBlend);
}

void HeadLayout(FieldIo auto io, auto& key, int neckValues) {
  io.Rotation(key.quat);
  if (io.Since(kVersionWithChainCounts))
    io.Record(ReadChainValues, WriteChainValues, key.neck, neckValues);
}

}  // namespace

void ReadHorizontalKey(HorizontalKey& key, MotionStream& stream) {
  HorizontalLayout(FieldReader{stream}, key);
}

void WriteHorizontalKey(const HorizontalKey& key, MotionStream& stream) {
  HorizontalLayout(FieldWriter{stream}, key);
}

void ReadHorizontalPath(HorizontalPath& path, MotionStream& stream) {
  // The samples belong to the old keys. Without them MotionIsConsistent rejects a path of two or
  // more keys until it is rebuilt.
  path.arcSamples.clear();
  FieldReader{stream}.Count(path.keys, kLeastHorizontalValues);
  for (HorizontalKey& key : path.keys) ReadHorizontalKey(key, stream);
}

void WriteHorizontalPath(const HorizontalPath& path, MotionStream& stream) {
  stream.WriteInt(path.Count());
  for (const HorizontalKey& key : path.keys) WriteHorizontalKey(key, stream);
}

void ReadBodyRotKey(BodyRotKey& key, MotionStream& stream) {
  BodyRotLayout(FieldReader{stream}, key);
}

void WriteBodyRotKey(const BodyRotKey& key, MotionStream& stream) {
  BodyRotLayout(FieldWriter{stream}, key);
}

void ReadBodyRotPath(BodyRotPath& path, MotionStream& stream) {
  FieldReader{stream}.Count(path.keys, kLeastBodyRotValues);
  for (BodyRotKey& key : path.keys) ReadBodyRotKey(key, stream);
}

void WriteBodyRotPath(const BodyRotPath& path, MotionStream& stream) {
  stream.WriteInt(path.Count());
  for (const BodyRotKey& key : path.keys) WriteBodyRotKey(key, stream);
}

void ReadLegDistKey(LegDistKey& key, MotionStream& stream, int leg) {
  LegDistLayout(FieldReader{stream}, key, leg);
}

void WriteLegDistKey(const LegDistKey& key, MotionStream& stream, int leg) {
  LegDistLayout(FieldWriter{stream}, key, leg);
}

void ReadLegDistPath(LegDistPath& path, MotionStream& stream, int leg) {
  // Only the right block sizes the list, because Count resets the keys to defaults and would wipe
  // the right leg's share if the left block used it too. After 3 right keys, the left block must
  // also say 3.
  if (leg == kRight) {
    FieldReader{stream}.Count(path.keys, kLeastLegDistValues);
  } else {
    stream.Require(stream.ReadCount(kLeastLegDistValues) == path.Count());
  }
  for (LegDistKey& key : path.keys) ReadLegDistKey(key, stream, leg);
}

void WriteLegDistPath(const LegDistPath& path, MotionStream& stream, int leg) {
  stream.WriteInt(path.Count());
  for (const LegDistKey& key : path.keys) WriteLegDistKey(key, stream, leg);
}

void ReadFloatPath(FloatPath& path, MotionStream& stream) {
  FieldReader{stream}.Count(path.keys, 1);
  for (float& key : path.keys) stream.ReadFloat(key);
}

void WriteFloatPath(const FloatPath& path, MotionStream& stream) {
  stream.WriteInt(path.Count());
  for (const float key : path.keys) stream.WriteFloat(key);
}

void HeadPathReadKey(HeadPathKey& key, MotionStream& stream, int neckValues) {
  // Old data may hold no neck, and a reused key would then keep its former one.
  key.neck = {};
  HeadLayout(FieldReader{stream}, key, neckValues);
}

void HeadPathWriteKey(const HeadPathKey& key, MotionStream& stream, int neckValues) {
  HeadLayout(FieldWriter{stream}, key, neckValues);
}

void ReadHeadPath(HeadPath& path, MotionStream& stream, int neckValues) {
  FieldReader{stream}.Count(path.keys, kLeastHeadValues);
  for (HeadPathKey& key : path.keys) HeadPathReadKey(key, stream, neckValues);
}

void WriteHeadPath(const HeadPath& path, MotionStream& stream, int neckValues) {
  stream.WriteInt(path.Count());
  for (const HeadPathKey& key : path.keys) HeadPathWriteKey(key, stream, neckValues);
}

}  // namespace vantor::tav
