// Matchers for points and transforms that need only be close.

#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "host/geom/matrix3.h"
#include "host/geom/point3.h"

namespace vantor {

inline void PrintTo(const Point3& p, std::ostream* out) {
  *out << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

inline void PrintTo(const Matrix3& m, std::ostream* out) { *out << testing::PrintToString(m.rows); }

/// The farthest that corresponding rows lie apart; not a number if any of them is not.
inline float Distance(const Matrix3& a, const Matrix3& b) {
  float farthest = 0;
  for (int row = 0; row < 4; ++row) {
    const float distance = Distance(a[row], b[row]);
    if (std::isnan(distance) || distance > farthest) farthest = distance;
  }
  return farthest;
}

/// For any type with a `Distance(a, b)`.
MATCHER_P2(IsNear, expected, tolerance, "") {
  const auto distance = Distance(arg, expected);
  *result_listener << "which is " << distance << " away";
  return distance <= tolerance;
}

}  // namespace vantor
