// A rotation as a unit quaternion: (x, y, z) is the axis times the sine of half the right-handed
// angle, and w is its cosine.

#pragma once

#include "host/geom/matrix3.h"
#include "host/geom/point3.h"

namespace vantor {

struct Quat {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  /// `angle` radians about the unit vector `axis`. A component of the axis that is 0 stays 0.
  static Quat FromAxisAngle(Point3 axis, float angle);

  /// The rotation of a matrix whose axes are orthonormal and right-handed.
  static Quat FromMatrix(const Matrix3& rotation);

  Matrix3 MakeMatrix() const;

  friend constexpr bool operator==(const Quat&, const Quat&) = default;
};

/// Turns at a steady rate along the shorter way from `a` (t = 0) to `b` (t = 1).
Quat Slerp(const Quat& a, const Quat& b, float t);

}  // namespace vantor
