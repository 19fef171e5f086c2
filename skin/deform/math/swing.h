// The shortest turn that takes one direction onto another.

#pragma once

#include <algorithm>

#include "host/geom/point3.h"
#include "skin/deform/math/angles.h"
#include "skin/deform/math/lanes.h"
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
/// lies between -1 and kOpposedCosine. Of one vector, or of four that each have a `to` of their
/// own.
template <typename Vector>
Vector SwingVector(const Vector& v, const Point3& from, const Vector& to,
                   float leastCosine = -1.0f) {
  const auto cosine = Dot(from, to);
  const Vector axis = Cross(from, to);
  // Rodrigues' formula. The axis is as long as the sine, so no angle need be taken.
  const Vector across = Cross(axis, v);
  Vector swung = Select(cosine >= kParallelCosine, v,
                        v + across + Cross(axis, across) * (1.0f / (1.0f + cosine)));
  // Near the opposite direction that would divide by almost nothing.
  ForEachLaneWhere(cosine < kOpposedCosine, [&](int lane) {
    const float degrees = AcosDegrees(std::max(Lane(cosine, lane), leastCosine));
    SetLane(
        swung, lane,
        RotateByQuaternion(Lane(v, lane), Quaternion::FromAxisDegrees(Lane(axis, lane), degrees)));
  });
  return swung;
}

}  // namespace vantor::carnelle
