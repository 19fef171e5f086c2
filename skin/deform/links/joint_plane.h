// The plane across a link's curve at one of its joints.
//
// The two planes bound the points that attach to the link. In a bend, the skin on the inside would
// pass through the plane into the next link; it is pressed back onto the plane instead.

#pragma once

#include <algorithm>
#include <cmath>

#include "host/geom/point3.h"
#include "skin/deform/math/lanes.h"

namespace vantor::carnelle {

/// How far beyond a plane a point may lie and still count as on it.
inline constexpr float kOnPlaneTolerance = 1e-6f;

/// A coordinate up to this may be squared, and three such squares summed, within the floats.
inline constexpr float kLongestSquared = 1e18f;

struct JointPlane {
  bool enabled = false;  ///< Whether the plane corrects points.
  Point3 point;
  Point3 normal;  ///< Unit tangent of the curve, so it points into the link at the start.

  /// Of one point, or of four at once.
  template <typename Vector>
  auto SignedDistance(const Vector& p) const {
    return Dot(normal, p - point);
  }

  /// Whether `p` is behind the plane or, to within rounding, on it.
  bool NotBeyond(const Point3& p) const { return SignedDistance(p) <= kOnPlaneTolerance; }

  /// `p`, which is not on the plane, moved by `weight` towards its place there. That place lies a
  /// little farther out than the projection of `p`, like flesh that is squeezed.
  Point3 Correct(const Point3& p, float weight) const {
    const Point3 offset = p - point;
    const Point3 inPlane = offset - normal * Dot(normal, offset);
    // The squeeze depends on directions alone, so a point so far out that the squares of its
    // lengths would pass the floats is measured scaled down.
    const float farthest = std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
    const float scale = farthest > kLongestSquared ? 1.0f / farthest : 1.0f;
    const float reach = Length(offset * scale);
    const Point3 target = point + inPlane * (2.0f * reach / (reach + Length(inPlane * scale)));
    return p + (target - p) * weight;
  }
};

/// Whether `p` lies in the span of a link with these planes.
inline bool LiesBetween(const JointPlane& start, const JointPlane& end, const Point3& p) {
  return start.SignedDistance(p) >= 0.0f && end.NotBeyond(p);
}

}  // namespace vantor::carnelle
