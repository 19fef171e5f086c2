// What lets `IsNear` compare the motion library's vectors and matrices.
#pragma once

#include <cmath>
#include <ostream>

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"
#include "tests/support/near.h"

namespace vantor::tav {

inline void PrintTo(const Vec4& v, std::ostream* out) {
  *out << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}

inline void PrintTo(const Mat4& m, std::ostream* out) { *out << testing::PrintToString(m.rows); }

/// Over all four components, so it serves for quaternions too.
inline float Distance(const Vec4& a, const Vec4& b) {
  return std::hypot(Vec4Distance(a, b), a.w - b.w);
}

/// Over all sixteen elements.
inline float Distance(const Mat4& a, const Mat4& b) {
  float distance = 0;
  for (int row = 0; row < 4; ++row) distance = std::hypot(distance, Distance(a[row], b[row]));
  return distance;
}

}  // namespace vantor::tav
