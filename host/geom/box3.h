// A box along the axes, grown to hold points.

#pragma once

#include <algorithm>
#include <limits>

#include "host/geom/matrix3.h"
#include "host/geom/point3.h"

namespace vantor {

/// Empty until something is added.
struct Box3 {
  static constexpr float kFar = std::numeric_limits<float>::max();
  static constexpr int kCorners = 8;

  Point3 min{kFar, kFar, kFar};
  Point3 max{-kFar, -kFar, -kFar};

  constexpr bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  constexpr Point3 Center() const { return (min + max) / 2; }
  constexpr Point3 Size() const { return IsEmpty() ? Point3{} : max - min; }

  /// Bits 0, 1 and 2 of `index` choose the high side in x, y and z.
  constexpr Point3 Corner(int index) const {
    return {(index & 1 ? max : min).x, (index & 2 ? max : min).y, (index & 4 ? max : min).z};
  }

  constexpr Box3& operator+=(Point3 p) { return *this += Box3{p, p}; }
  constexpr Box3& operator+=(const Box3& other) {
    for (int axis = 0; axis < 3; ++axis) {
      min[axis] = std::min(min[axis], other.min[axis]);
      max[axis] = std::max(max[axis], other.max[axis]);
    }
    return *this;
  }

  friend constexpr bool operator==(const Box3&, const Box3&) = default;
};

/// The box around the transformed box.
constexpr Box3 operator*(const Box3& box, const Matrix3& m) {
  Box3 result;
  if (box.IsEmpty()) return result;
  for (int i = 0; i < Box3::kCorners; ++i) result += box.Corner(i) * m;
  return result;
}

}  // namespace vantor
