/*
 * Evaluates points and quaternions along arrays of keys and derives upright orientations from
 * directions. The whole part of the parameter picks a span and the fraction a place in it, and
 * four neighbouring keys shape the curve. The orientation along a path comes from a chord between
 * two of its points, not from a derivative; a horizontal side vector and a cross product then
 * complete the axes.
 */
#include "tav/motion/math/extras/path_splines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "tav/motion/math/affine.h"
#include "tav/motion/math/constants.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

constexpr double kTiny = 1e-6;

/// Keys i - 1 to i + 2, kept within first..last.
std::array<Vec4, 4> Controls(std::span<const Vec4> keys, int i, int first, int last) {
  // At the ends the nearest key is repeated: i = 0 within 0..3 gives keys 0, 0, 1, 2. `first` must
  // not exceed `last`.
  const auto key = [&](int index) { return keys[std::clamp(index, first, last)]; };
  return {key(i - 1), key(i), key(i + 1), key(i + 2)};
}

/// The horizontal unit vector at a right angle to `ahead`; +x if that is vertical.
Vec4 Sideways(const Vec4& ahead, double tolerance) {
  const float reach = Vec4Length(OnGround(ahead));
  // (3, 0, 4) has reach 5 and gives (0.8, 0, -0.6).
  return reach > tolerance ? Vec4{ahead.z, 0, -ahead.x} / reach : kUnitX;
}

/// The way from the path's point at `u` to the first one, in steps of `step`, that lies apart.
std::optional<Vec4> FirstChord(std::span<const Vec4> keys, int count, double u, double step,
                               double shortest) {
  Vector3 from, to;
  if (!path_spline_point(keys, count, u, from)) return std::nullopt;
  // Each chord starts at `from`, not at the previous point, so slow movement adds up until it is
  // long enough.
  for (double v = u + step; v >= 0 && v < count; v += step) {
    path_spline_point(keys, count, v, to);
    if (mth_length_vec(to - from) >= shortest) return Vec4{to - from};
  }
  return std::nullopt;
}

Vec4 Tangent(std::span<const Vec4> keys, int count, double u) {
  constexpr double kStep = 0.05;
  if (const auto ahead = FirstChord(keys, count, u, kStep, kTiny)) return *ahead;
  // A chord found backwards points against the travel, hence the minus.
  if (const auto behind = FirstChord(keys, count, u, -kStep, 10 * kTiny)) return -*behind;
  std::printf("ERROR: IN spline_orient: THERE IS NO TANGENT TO SPLINE\n");
  return {};
}

}  // namespace

bool VectorKeySpline(std::span<const Vec4> keys, float u, int count, Vector3& out) {
  const auto span = FindSplineSpan(u, count, "VectorKeySpline spline");
  if (!span) return false;
  const auto [k0, k1, k2, k3] = span->controls;
  out = CatmullRom(keys[k0], keys[k1], keys[k2], keys[k3], span->fraction).Xyz();
  return true;
}

bool path_spline_point(std::span<const Vec4> keys, int count, double u, Vector3& out) {
  // Truncation goes toward zero, so u = -0.5 gives index -0, which passes the check, and f = -0.5
  // extends the first span backwards.
  const double index = std::trunc(u), f = u - index;
  if (!(index >= 0 && index < count)) {
    std::printf("Quat Orient: ");
    ReportSplineIndex("path spline", index, count);
    return false;
  }
  const auto k = Controls(keys, static_cast<int>(index), 0, count - 1);
  const auto along = [&](int axis) {
    double value = 0;  // Horner's rule, from the coefficient of f³ down.
    for (const Vec4& row : OrientSplineBasis.rows) {
      value *= f;
      for (int i = 0; i < 4; ++i) value += double{row[i]} * k[i][axis];
    }
    return value;
  };
  // In the last span both middle controls are the last key, so from u = count - 1 up to count the
  // point stays there.
  out = (k[1].Xyz() == k[2].Xyz() ? k[1] : RoundedVec4(along(0), along(1), along(2))).Xyz();
  return true;
}

bool quat_path_spline(std::span<const Vec4> keys, int numkeys, float u, Vec4& out, int first,
                      int last) {
  const float whole = std::trunc(u), index = first + whole;
  if (!(index >= 0 && index <= numkeys)) {
    ReportSplineIndex("path spline", index, numkeys);
    return false;
  }
  // With first = 2, last = 4 and u = 1.25, index 3 takes keys 2, 3, 4, 4 at fraction 0.25.
  const auto [q0, q1, q2, q3] = Controls(keys, static_cast<int>(index), first, last);
  out = QuatSpline(q0, q1, q2, q3, u - whole);
  return true;
}

void quat_from_direction(const Vector3& direction, Vec4& q, Mat4& rows) {
  // The direction is used at its given length, so it has to be a unit vector for the rows to form
  // a rotation.
  const Vec4 ahead{direction}, side = Sideways(ahead, kZeroTolerance);
  rows[0].SetXyz(side);
  rows[1].SetXyz(Cross(ahead, side));
  rows[2].SetXyz(ahead);
  q = QuatOf(rows);
}

void spline_orient(std::span<const Vec4> keys, int count, double u, Vec4& q) {
  const Vec4 tangent = Tangent(keys, count, u);
  // The side is taken from the raw chord, so `kTiny` is held against the chord's real horizontal
  // length.
  const Vec4 ahead = Normalized(tangent), side = Sideways(tangent, kTiny);
  q = QuatOf({side, Cross(ahead, side), ahead, {}});
}

int quat_align_pairs(std::span<std::array<Vec4, 2>> pairs, int count) {
  // With a count of 0 nothing is aligned and the result is -1.
  for (int i = 0; i < count - 1; ++i) quat_align(pairs[i][0], pairs[i][1]);
  return count - 1;
}

}  // namespace vantor::tav
