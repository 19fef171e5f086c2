#include "skin/deform/storage/stored_values.h"

namespace vantor::carnelle {
namespace {

constexpr ChunkId kFrameChunk = 0x3000;
constexpr ChunkId kPointChunk = 0x3001;
constexpr ChunkId kQuaternionChunk = 3002;  // Decimal, unlike the other two.

/// How far a stored frame's axes may be from unit length and from square, after the rounding of
/// the products that made it.
constexpr float kFrameTolerance = 1e-3f;

IOResult LoadFrom(ILoad& in, ChunkId wanted, auto& value) {
  return in.ForEachChunk([&](ChunkId id) { return ResultOf(id != wanted || Get(in, value)); });
}

}  // namespace

bool IsRigidFrame(const Matrix44& frame) {
  for (int row = 0; row < 3; ++row) {
    for (int other = row; other < 3; ++other) {
      const float expected = row == other ? 1.0f : 0.0f;
      if (!(std::abs(Dot(frame.RowVector(row), frame.RowVector(other)) - expected) <=
            kFrameTolerance)) {
        return false;
      }
    }
  }
  return true;
}

IOResult SaveChunk(ISave& out, const Matrix44& frame) {
  return ResultOf(PutChunk(out, kFrameChunk, frame));
}

IOResult SaveChunk(ISave& out, const Point3& point) {
  return ResultOf(PutChunk(out, kPointChunk, point));
}

IOResult SaveChunk(ISave& out, const Quaternion& rotation) {
  return ResultOf(PutChunk(out, kQuaternionChunk, rotation));
}

IOResult LoadChunk(ILoad& in, Matrix44& frame) { return LoadFrom(in, kFrameChunk, frame); }

IOResult LoadChunk(ILoad& in, Point3& point) { return LoadFrom(in, kPointChunk, point); }

IOResult LoadChunk(ILoad& in, Quaternion& rotation) {
  return LoadFrom(in, kQuaternionChunk, rotation);
}

bool PutText(ISave& out, std::string_view text) {
  out.Write(text.data(), text.size());
  return Put(out, '\0');
}

bool GetText(ILoad& in, std::int64_t size, std::string& text) {
  if (size < 1 || !CanHold(in, size, 1)) return false;
  text.resize(size);
  if (!Succeeded(in.ReadBytes(text.data(), text.size()))) return false;
  text.resize(std::min(text.find('\0'), text.size()));
  return true;
}

bool GetSwitch(ILoad& in, bool& on) {
  std::int16_t stored = 0;
  if (!Get(in, stored)) return false;
  on = stored != 0;
  return true;
}

}  // namespace vantor::carnelle
