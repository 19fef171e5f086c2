// The shortest turn that takes one direction onto another.

#pragma once

#include <algorithm>

#include "host/geom/point3.h"
#include "skin/deform/math/angles.h"
#include "skin/deform/math/quaternion.h"

namespace vantor::carnelle {

/// Unit vectors whose dot product is below this are too nearly opposite to fix an axis well.
inline constexpr float kOpposedCosine = -0.999f;

/// `share` of the turn between two unit vectors. The identity when they are parallel or exactly
/// opposite, or when one is zero.
inline Quaternion Swing(const Point3& from, const Point3& to, float share = 1.0f) {
  const float cosine = Dot(from, to);
  if (cosine > kParallelCosine) return Quaternion::Identity();
  return Quaternion::FromAxisDegrees(Cross(from, to), AcosDegrees(cosine) * share);
}

/// `v` turned by that swing, but by no more than the angle whose cosine is `leastCosine`, which
/// lies between -1 and kOpposedCosine.
inline Point3 SwingVector(const Point3& v, const Point3& from, const Point3& to,
                          float leastCosine = -1.0f) {
  const float cosine = Dot(from, to);
  if (cosine >= kParallelCosine) return v;
  const Point3 axis = Cross(from, to);
  if (cosine < kOpposedCosine) [[unlikely]] {
    const float degrees = AcosDegrees(std::max(cosine, leastCosine));
    return RotateByQuaternion(v, Quaternion::FromAxisDegrees(axis, degrees));
  }
  // Rodrigues' formula. The axis is as long as the sine, so no angle need be taken.
  const Point3 across = Cross(axis, v);
  return v + across + Cross(axis, across) * (1.0f / (1.0f + cosine));
}

}  // namespace vantor::carnelle
