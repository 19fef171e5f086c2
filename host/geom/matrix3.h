// An affine transform as four rows: the images of the x, y and z axes, then the translation.
//
// Points are row vectors, so `p * a * b` applies `a` first. The axes may be unevenly scaled,
// sheared or mirrored.

#pragma once

#include <array>

#include "host/geom/point3.h"

namespace vantor {

struct Matrix3 {
  std::array<Point3, 4> rows{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}}};

  /// The identity.
  constexpr Matrix3() = default;
  constexpr Matrix3(Point3 x, Point3 y, Point3 z, Point3 translation = {})
      : rows{x, y, z, translation} {}

  constexpr Point3& operator[](int row) { return rows[row]; }
  constexpr const Point3& operator[](int row) const { return rows[row]; }

  constexpr void SetRow(int row, Point3 value) { rows[row] = value; }
  constexpr Point3 Translation() const { return rows[3]; }
  constexpr void SetTranslation(Point3 value) { rows[3] = value; }

  constexpr void IdentityMatrix() { *this = {}; }
  constexpr void Zero() { rows = {}; }

  /// Element by element.
  constexpr Matrix3& operator+=(const Matrix3& other) {
    for (int row = 0; row < 4; ++row) rows[row] += other[row];
    return *this;
  }

  friend constexpr bool operator==(const Matrix3&, const Matrix3&) = default;
};

/// A direction: the translation is left out.
constexpr Point3 VectorTransform(const Matrix3& m, Point3 v) {
  return v.x * m[0] + v.y * m[1] + v.z * m[2];
}

/// A point. Both ways of writing it mean the same transform.
constexpr Point3 operator*(Point3 p, const Matrix3& m) { return VectorTransform(m, p) + m[3]; }
constexpr Point3 operator*(const Matrix3& m, Point3 p) { return p * m; }

/// `a`, then `b`.
constexpr Matrix3 operator*(const Matrix3& a, const Matrix3& b) {
  return {VectorTransform(b, a[0]), VectorTransform(b, a[1]), VectorTransform(b, a[2]), a[3] * b};
}

/// Negative when the transform mirrors.
constexpr float Determinant(const Matrix3& m) { return Dot(Cross(m[0], m[1]), m[2]); }

/// A transform that flattens space has no inverse; only its translation is undone.
Matrix3 Inverse(const Matrix3& m);

constexpr Matrix3 TranslationMatrix(Point3 offset) {
  return {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, offset};
}
constexpr Matrix3 ScaleMatrix(Point3 s) { return {{s.x, 0, 0}, {0, s.y, 0}, {0, 0, s.z}}; }
constexpr Matrix3 WithoutTranslation(const Matrix3& m) { return {m[0], m[1], m[2]}; }

/// Right-handed turns in radians: a quarter turn about z carries x to y.
Matrix3 RotateXMatrix(float angle);
Matrix3 RotateYMatrix(float angle);
Matrix3 RotateZMatrix(float angle);

bool IsFinite(const Matrix3& m);

}  // namespace vantor
