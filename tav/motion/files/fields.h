// A record's layout, stated once for reading and writing.
//
// A layout is a function that hands the record's fields, in stream order, to an `io`. With a
// FieldReader it reads them and with a FieldWriter it writes them, so the two cannot drift apart:
//
//   void Layout(FieldIo auto io, auto& key) {
//     io(key.position, key.state);
//     if (io.Since(kVersionWithKeyOffsets)) io(key.offsetAngle);
//   }
#pragma once

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "host/geom/matrix3.h"
#include "host/geom/point3.h"
#include "tav/motion/files/file_version.h"
#include "tav/motion/files/motion_stream.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/foot_state.h"

namespace vantor::tav {

/// An enumeration is stored as an int.
template <typename T>
concept Enumeration = std::is_enum_v<T>;

struct FieldReader {
  static constexpr bool kReading = true;
  MotionStream& stream;

  void operator()(auto&... fields) const { (Field(fields), ...); }

  /// Whether the data has what `version` brought.
  bool Since(int version) const { return MotionFileVersion >= version; }

  /// Numbers that only an old version has.
  void Obsolete(int count) const { stream.Skip(count); }

  void Within(int& value, int lowest, int highest) const {
    stream.ReadIntWithin(value, lowest, highest);
  }

  /// A quaternion that poses something. Its squared length must be a normal float: the zero one
  /// has no matrix, and one whose square is lost below the smallest float or beyond the largest
  /// cannot be turned to unit length or blended in floats.
  void Rotation(Vec4& quat) const {
    Field(quat);
    stream.Require(std::isnormal(Vec4Dot(quat, quat)));
  }

  /// A foot's state in a limb or vertical key, which indexes tables: touch to trans.
  void State(FootState& state) const {
    int number = static_cast<int>(state);
    Within(number, static_cast<int>(FootState::kTouch), static_cast<int>(FootState::kTrans));
    state = static_cast<FootState>(number);
  }

  /// A word for a human reader; whichever is there will do.
  void Label(std::string_view) const {
    std::string word;
    stream.ReadWord(word);
  }

  /// The size of a vector, each element of which takes `valuesEach` numbers at least. The elements
  /// start from their defaults, so nothing of an earlier motion shows through an old file's gaps.
  void Count(auto& elements, int valuesEach) const {
    elements.assign(stream.ReadCount(valuesEach), {});
  }

  /// A record that has a reader and a writer of its own.
  void Record(auto& read, auto& /*write*/, auto& record, auto... arguments) const {
    read(record, stream, arguments...);
  }

 private:
  void Field(int& value) const { stream.ReadInt(value); }
  void Field(bool& value) const { stream.ReadBool(value); }
  void Field(float& value) const { stream.ReadFloat(value); }
  void Field(Vec4& value) const { stream.ReadVec4(value); }
  void Field(Mat4& value) const { stream.ReadMat4(value); }
  void Field(Matrix3& value) const {
    for (Point3& row : value.rows) (*this)(row.x, row.y, row.z);
  }
  template <Enumeration Enum>
  void Field(Enum& value) const {
    int number = static_cast<int>(value);
    Field(number);
    value = static_cast<Enum>(number);
  }
  template <typename T, std::size_t kSize>
  void Field(std::array<T, kSize>& values) const {
    for (T& value : values) Field(value);
  }
};

struct FieldWriter {
  static constexpr bool kReading = false;
  MotionStream& stream;

  void operator()(const auto&... fields) const { (Field(fields), ...); }
  bool Since(int /*version*/) const { return true; }
  void Obsolete(int /*count*/) const {}
  // What no load would accept fails the save, as a number too large does.
  void Within(int value, int lowest, int highest) const {
    stream.Require(lowest <= value && value <= highest);
    Field(value);
  }
  void Rotation(const Vec4& quat) const {
    stream.Require(std::isnormal(Vec4Dot(quat, quat)));
    Field(quat);
  }
  void State(FootState state) const {
    Within(static_cast<int>(state), static_cast<int>(FootState::kTouch),
           static_cast<int>(FootState::kTrans));
  }
  void Label(std::string_view word) const { stream.WriteWord(word); }
  void Count(const auto& elements, int /*valuesEach*/) const {
    Field(static_cast<int>(elements.size()));
  }
  void Record(auto& /*read*/, auto& write, auto& record, auto... arguments) const {
    write(record, stream, arguments...);
  }

 private:
  void Field(int value) const { stream.WriteInt(value); }
  void Field(bool value) const { stream.WriteBool(value); }
  void Field(float value) const { stream.WriteFloat(value); }
  void Field(const Vec4& value) const { stream.WriteVec4(value); }
  void Field(const Mat4& value) const { stream.WriteMat4(value); }
  void Field(const Matrix3& value) const {
    for (const Point3& row : value.rows) (*this)(row.x, row.y, row.z);
  }
  void Field(Enumeration auto value) const { Field(static_cast<int>(value)); }
  template <typename T, std::size_t kSize>
  void Field(const std::array<T, kSize>& values) const {
    for (const T& value : values) Field(value);
  }
};

template <typename Io>
concept FieldIo = std::same_as<Io, FieldReader> || std::same_as<Io, FieldWriter>;

}  // namespace vantor::tav
