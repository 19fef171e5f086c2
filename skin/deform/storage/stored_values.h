// The skin's values as scene files and settings files hold them.
//
// Both go through the host's streams: a settings file is a run of plain values, a scene file has
// the same values inside chunks. Everything is stored field by field without padding.

#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/geom/matrix3.h"
#include "host/geom/point3.h"
#include "host/geom/scene_number.h"
#include "host/scene/chunk_stream.h"
#include "skin/deform/math/matrix44.h"
#include "skin/deform/math/quaternion.h"

namespace vantor::carnelle {

inline bool Succeeded(IOResult result) { return result == IOResult::kOk; }
inline IOResult ResultOf(bool succeeded) { return succeeded ? IOResult::kOk : IOResult::kError; }

/// Writes values in the order given: numbers, points, host transforms, quaternions (x, y, z, w),
/// frames (by rows) and arrays of these. False once any write to the stream has failed.
bool Put(ISave& out, const auto&... values);

/// Reads them back. False for short data, and for a float that is not finite or is larger than any
/// skin holds.
[[nodiscard]] bool Get(ILoad& in, auto&... values);

/// Writes one chunk that holds these values.
bool PutChunk(ISave& out, ChunkId id, const auto&... values) {
  const ScopedChunk chunk(out, id);
  return Put(out, values...);
}

/// Writes one chunk around what `write` writes.
void InChunk(ISave& save, ChunkId id, const auto& write) {
  const ScopedChunk chunk(save, id);
  static_cast<void>(write());  // A failure stays with the stream.
}

/// Whether the axes of a stored `frame` are of unit length and square to each other, as in the
/// frames of links and of the tree's root: their nodes' scale is stripped. Any other frame may have
/// no inverse in floats, and the skin would go to infinity. (The bounded read limits the move.)
bool IsRigidFrame(const Matrix44& frame);

/// A value in a chunk of its type's own id. The loader passes over all other chunks of its level.
IOResult SaveChunk(ISave& out, const Matrix44& frame);
IOResult SaveChunk(ISave& out, const Point3& point);
IOResult SaveChunk(ISave& out, const Quaternion& rotation);
[[nodiscard]] IOResult LoadChunk(ILoad& in, Matrix44& frame);
[[nodiscard]] IOResult LoadChunk(ILoad& in, Point3& point);
[[nodiscard]] IOResult LoadChunk(ILoad& in, Quaternion& rotation);

/// A text with its terminating zero.
bool PutText(ISave& out, std::string_view text);

/// Reads `size` bytes, and keeps those before the first zero.
[[nodiscard]] bool GetText(ILoad& in, std::int64_t size, std::string& text);

/// Yes or no is stored as 16 bits; anything but 0 reads as yes.
inline std::int16_t StoredSwitch(bool on) { return on ? 1 : 0; }
[[nodiscard]] bool GetSwitch(ILoad& in, bool& on);

/// Whether `count` items of `size` bytes can still be read, so that memory may be taken for them.
inline bool CanHold(const ILoad& in, std::int64_t count, std::size_t size) {
  return count >= 0 && static_cast<std::size_t>(count) <= in.Remaining() / size;
}

namespace stored {

template <typename T>
concept Array = requires(T values) {
  values.begin();
};

void PutOne(ISave& out, const auto& value) {
  if constexpr (Array<decltype(value)>) {
    for (const auto& item : value) PutOne(out, item);
  } else if constexpr (std::is_same_v<decltype(value), const Quaternion&>) {
    Put(out, value.x, value.y, value.z, value.w);
  } else if constexpr (std::is_same_v<decltype(value), const Matrix44&>) {
    PutOne(out, value.m);
  } else {
    out.Write(value);
  }
}

inline bool Storable(float number) { return IsSceneNumber(number); }
inline bool Storable(const Point3& point) { return IsSceneNumber(point); }
inline bool Storable(const Matrix3& matrix) { return IsSceneNumber(matrix); }
inline bool Storable(std::integral auto) { return true; }

template <typename T>
bool GetOne(ILoad& in, T& value) {
  if constexpr (Array<T>) {
    return std::ranges::all_of(value, [&](auto& item) { return GetOne(in, item); });
  } else if constexpr (std::is_same_v<T, Quaternion>) {
    return Get(in, value.x, value.y, value.z, value.w);
  } else if constexpr (std::is_same_v<T, Matrix44>) {
    return GetOne(in, value.m);
  } else {
    return Succeeded(in.Read(value)) && Storable(value);
  }
}

}  // namespace stored

bool Put(ISave& out, const auto&... values) {
  (stored::PutOne(out, values), ...);
  return Succeeded(out.Result());
}

bool Get(ILoad& in, auto&... values) { return (stored::GetOne(in, values) && ...); }

}  // namespace vantor::carnelle
