// The skin's rotations, as unit quaternions.
//
// A vector is turned by q v q*, so the product a * b turns by b first. A quaternion made from a
// frame turns vectors as the frame does. The host's Quat is a different type with its own rules.

#pragma once

#include "host/geom/point3.h"

namespace vantor::carnelle {

struct Matrix44;

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  static Quaternion Identity() { return {}; }

  /// Right-handed turn about an axis of any length; the identity for the zero axis.
  static Quaternion FromAxisAngle(float x, float y, float z, float degrees);

  /// As FromAxisAngle, but a turn too small to show in `w` is no turn at all.
  static Quaternion FromAxisDegrees(const Point3& axis, float degrees);

  /// The rotation of a frame's upper 3x3 part, normalised and with w >= 0.
  static Quaternion FromMatrix44(const Matrix44& frame);

  /// The Hamilton product: `b` first, then `a`.
  static Quaternion Product(const Quaternion& a, const Quaternion& b);

  /// The opposite turn.
  Quaternion Conjugate() const { return {-x, -y, -z, w}; }

  Point3 VectorPart() const { return {x, y, z}; }

  bool operator==(const Quaternion&) const = default;
};

inline Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Product(a, b);
}

/// The four-component dot product: up to sign, the cosine of half the angle between two poses.
inline float Dot(const Quaternion& a, const Quaternion& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

/// `v` turned by the unit quaternion `q`.
Point3 RotateByQuaternion(const Point3& v, const Quaternion& q);

}  // namespace vantor::carnelle
