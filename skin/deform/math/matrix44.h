// The skin's frames: 4x4 matrices for row vectors.
//
// A point maps to (x, y, z, 1) M, so rows 0 to 2 are the images of the axes, row 3 is the
// translation, and A * B applies A first.

#pragma once

#include <array>

#include "host/geom/matrix3.h"
#include "host/geom/point3.h"
#include "skin/deform/math/quaternion.h"

namespace vantor::carnelle {

struct Matrix44 {
  using Row = std::array<float, 4>;
  std::array<Row, 4> m = {{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

  static Matrix44 Identity() { return {}; }
  static Matrix44 FromMatrix3(const Matrix3& transform);

  // Turns that nothing calls at present (see extras/matrix_forms.h).

  /// The rotation of a unit quaternion.
  static Matrix44 FromQuaternion(const Quaternion& q);

  /// Right-handed turn about an axis of any length.
  static Matrix44 AxisAngle(const Point3& axis, float degrees);

  /// Right-handed turn about coordinate axis 0, 1 or 2; the identity for any other index.
  static Matrix44 RotationAboutAxis(int axis, float degrees);

  /// The rotation that takes `direction` onto the negative of its dominant coordinate axis; the
  /// identity for the zero vector.
  static Matrix44 FromDirection(const Point3& direction);

  /// `a` first, then `b`.
  static Matrix44 Product(const Matrix44& a, const Matrix44& b);

  /// The first three columns as a host transform.
  Matrix3 ToMatrix3() const;

  /// The first three columns of a row.
  Point3 RowVector(int row) const { return {m[row][0], m[row][1], m[row][2]}; }
  Point3 Translation() const { return RowVector(3); }

  bool operator==(const Matrix44&) const = default;
};

inline Matrix44 operator*(const Matrix44& a, const Matrix44& b) { return Matrix44::Product(a, b); }

/// The first three components of (p, 1) M.
inline Point3 TransformAffine(const Point3& p, const Matrix44& frame) {
  return frame.RowVector(0) * p.x + frame.RowVector(1) * p.y + frame.RowVector(2) * p.z +
         frame.Translation();
}

}  // namespace vantor::carnelle
