/*
 * Builds rotations from an axis and angle or from a frame, composes them and applies them to
 * vectors. Both axis builders share one half-angle formula, and frames go through the host's Quat.
 * Products are not renormalised, so rounding adds up along a chain of them.
 */
#include "skin/deform/math/quaternion.h"

#include <cmath>

#include "host/geom/quat.h"
#include "skin/deform/math/angles.h"
#include "skin/deform/math/matrix44.h"

namespace vantor::carnelle {
namespace {

Matrix3 WithUnitColumns(const Matrix44& frame) {
  Matrix3 axes;
  for (int column = 0; column < 3; ++column) {
    const Point3 unit = Normalize({frame.m[0][column], frame.m[1][column], frame.m[2][column]});
    for (int row = 0; row < 3; ++row) axes[row][column] = unit[row];
  }
  return axes;
}

}  // namespace

Quaternion Quaternion::FromAxisAngle(float x, float y, float z, float degrees) {
  const float length = Length({x, y, z});
  if (length == 0.0f) return Identity();
  const float half = degrees * kRadiansPerDegree / 2.0f;
  const float scale = std::sin(half) / length;
  return {x * scale, y * scale, z * scale, std::cos(half)};
}

Quaternion Quaternion::FromAxisDegrees(const Point3& axis, float degrees) {
  const Quaternion q = FromAxisAngle(axis.x, axis.y, axis.z, degrees);
  // The cosine of a small half angle rounds to 1 before its sine reaches 0: at 0.01 degrees `w` is
  // already 1. Keeping the sign of `w` preserves the -1 of a full turn.
  return std::abs(q.w) == 1.0f ? Quaternion{.w = q.w} : q;
}

Quaternion Quaternion::FromMatrix44(const Matrix44& frame) {
  // The host starts from the largest component, which keeps its accuracy near half turns.
  const Quat q = Quat::FromMatrix(WithUnitColumns(frame));
  // Both signs stand for the same turn; this one is at most a half turn.
  return q.w < 0.0f ? Quaternion{-q.x, -q.y, -q.z, -q.w} : Quaternion{q.x, q.y, q.z, q.w};
}

Quaternion Quaternion::Product(const Quaternion& a, const Quaternion& b) {
  const Point3 v =
      b.VectorPart() * a.w + a.VectorPart() * b.w + Cross(a.VectorPart(), b.VectorPart());
  return {v.x, v.y, v.z, a.w * b.w - Dot(a.VectorPart(), b.VectorPart())};
}

Point3 RotateByQuaternion(const Point3& v, const Quaternion& q) {
  const Point3 across = Cross(q.VectorPart(), v) * 2.0f;
  return v + across * q.w + Cross(q.VectorPart(), across);
}

}  // namespace vantor::carnelle
