// The range of the numbers that a scene holds.

#pragma once

#include <algorithm>
#include <cmath>

#include "host/geom/matrix3.h"
#include "host/geom/point3.h"

namespace vantor {

/// No scene holds a number near this: its lengths are those of figures and their surroundings, its
/// angles are degrees, its factors are small and its times stay below 2^28 ticks. Any three such
/// numbers can then be multiplied, and many such products summed, without leaving the floats. A
/// file that holds a number beyond it is refused.
inline constexpr double kLargestSceneNumber = 1e12;

/// Whether a scene may hold `number`; NaN it may not.
inline bool IsSceneNumber(double number) { return std::abs(number) <= kLargestSceneNumber; }

/// The same for every coordinate of a point, and every entry of a transform.
inline bool IsSceneNumber(const Point3& p) {
  return IsSceneNumber(p.x) && IsSceneNumber(p.y) && IsSceneNumber(p.z);
}
inline bool IsSceneNumber(const Matrix3& m) {
  return std::ranges::all_of(m.rows, [](const Point3& row) { return IsSceneNumber(row); });
}

/// Whether a transform and its inverse, which takes points back through it, both hold only a
/// scene's numbers. A turn that is flattened along an axis has no such inverse: one of 1.2e-38
/// sent a skin's points back into its object at infinity.
inline bool IsInvertibleInScene(const Matrix3& m) {
  return IsSceneNumber(m) && Determinant(m) != 0 && IsSceneNumber(Inverse(m));
}

}  // namespace vantor
