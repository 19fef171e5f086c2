/*
 * Evaluates splines through keys and finds which four keys a parameter needs. `FindSplineSpan`
 * gives clamped indices and a fraction, the inputs that the four-key forms of `CatmullRom` and
 * `QuatSpline` take. `quat_spline` does its own lookup and does not clamp.
 */
#include "tav/motion/math/spline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "tav/motion/math/quaternion.h"

namespace vantor::tav {

Vec4 CatmullRom(const Vec4& k0, const Vec4& k1, const Vec4& k2, const Vec4& k3, float f) {
  const auto along = [&](int axis) {
    return CatmullRom(k0[axis], k1[axis], k2[axis], k3[axis], f);
  };
  return {along(0), along(1), along(2), k1.w};
}

Vec4 QuatSpline(const Vec4& q0, const Vec4& q1, const Vec4& q2, const Vec4& q3, float f) {
  static const SquadControls kNoneKept;
  return QuatSpline(q0, q1, q2, q3, f, kNoneKept, SquadControls::kNoKey, SquadControls::kNoKey);
}

Vec4 QuatSpline(const Vec4& q0, const Vec4& q1, const Vec4& q2, const Vec4& q3, float f,
                const SquadControls& kept, int from, int to) {
  if (q1 == q2) return q1;  // A held pose must not wobble toward its neighbours.
  // Each control point takes its key, then the next, then the previous one, so q0 and q3 come last
  // and in the middle.
  return Squad(q1, kept.Control(from, q1, q2, q0), kept.Control(to, q2, q3, q1), q2, f);
}

bool quat_spline(std::span<const Vec4> keys, int count, float u, Vec4& out) {
  // Written as a negated test so that NaN fails too. With 5 keys u must be in [1, 3); 2.5 reads
  // keys 1 to 4. `count` must not exceed the size of `keys`.
  if (!(u >= 1 && u < count - 2)) return false;
  const int i = static_cast<int>(u);
  out = QuatSpline(keys[i - 1], keys[i], keys[i + 1], keys[i + 2], u - i);
  return true;
}

std::optional<SplineSpan> FindSplineSpan(float u, int count) {
  if (!(u >= 0 && u < count)) return std::nullopt;
  const int i = static_cast<int>(u), last = count - 1;
  // Of 4 keys, u = 3.25 gives controls 2, 3, 3, 3 and fraction 0.25.
  return SplineSpan{{std::max(i - 1, 0), i, std::min(i + 1, last), std::min(i + 2, last)}, u - i};
}

std::optional<SplineSpan> FindSplineSpan(float u, int count, std::string_view name) {
  const std::optional<SplineSpan> span = FindSplineSpan(u, count);
  // Rounding down makes -0.5 print as -1, where truncation would give 0.
  if (!span) ReportSplineIndex(name, std::floor(u), count - 1);
  return span;
}

// The index is printed as a float because it may be one that no int can hold.
void ReportSplineIndex(std::string_view name, double index, int limit) {
  const int length = static_cast<int>(name.size());
  if (index < 0) {
    std::printf("Index in %.*s %.0f < 0\n", length, name.data(), index);
  } else {
    std::printf("Index in %.*s %.0f > numkeys = %d\n", length, name.data(), index, limit);
  }
}

}  // namespace vantor::tav
