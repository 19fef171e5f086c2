// The two splines that every key path is made of: Catmull-Rom for numbers and points, squad for
// rotations.
//
// Key i lies at parameter u = i. The span from key i to key i + 1 is shaped by the four keys i - 1
// to i + 2, with the end keys standing in for those that a list lacks. So u runs over [0, count),
// and past the last key the curve still swings a little.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/squad_controls.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// Takes a row of four control values to the coefficients of f³, f², f and 1.
inline constexpr Mat4 CatmullRomBasis{
    {-0.5f, 1, -0.5f, 0}, {1.5f, -2.5f, 0, 1}, {-1.5f, 2, 0.5f, 0}, {0.5f, -0.5f, 0, 0}};

/// The cubic from k1 (f = 0) to k2 (f = 1) with the tangents (k2 - k0)/2 and (k3 - k1)/2.
constexpr float CatmullRom(float k0, float k1, float k2, float k3, float f) {
  const double t = f;
  return Vec4Dot(RoundedVec4(t * t * t, t * t, t, 1), Vec4{k0, k1, k2, k3} * CatmullRomBasis);
}

/// The same on x, y and z; the result has the w of k1.
Vec4 CatmullRom(const Vec4& k0, const Vec4& k1, const Vec4& k2, const Vec4& k3, float f);

/// The squad from q1 (f = 0) to q2 (f = 1); exactly q1 if the two are equal. The four must already
/// be sign-continuous.
Vec4 QuatSpline(const Vec4& q0, const Vec4& q1, const Vec4& q2, const Vec4& q3, float f);

/// The same, with the control points of q1 and q2 kept in `kept` as those of keys `from` and `to`.
Vec4 QuatSpline(const Vec4& q0, const Vec4& q1, const Vec4& q2, const Vec4& q3, float f,
                const SquadControls& kept, int from, int to);

/// `QuatSpline` at `u` over the first `count` keys. False, with `out` unwritten, unless the span
/// has a key before it and a key after it.
bool quat_spline(std::span<const Vec4> keys, int count, float u, Vec4& out);

/// Where a parameter falls in a list of keys.
struct SplineSpan {
  std::array<int, 4> controls;  ///< Keys i - 1 to i + 2, clamped to the list.
  float fraction;               ///< In [0, 1), from key i toward key i + 1.
};

/// The span of `u` among `count` keys, or nothing if u is outside [0, count) or is not a number.
std::optional<SplineSpan> FindSplineSpan(float u, int count);

/// The same, and on failure prints "Index in <name> 5 > numkeys = 4" or "Index in <name> -1 < 0"
/// on standard output; `name` is for example "floatpath spline".
std::optional<SplineSpan> FindSplineSpan(float u, int count, std::string_view name);

/// Prints that message for an `index` below 0, or else above `limit`.
void ReportSplineIndex(std::string_view name, double index, int limit);

}  // namespace vantor::tav
