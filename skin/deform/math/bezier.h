// Linear interpolation and cubic Bezier curves, for floats and for points.
//
// Curves are evaluated by de Casteljau's repeated interpolation, which reproduces a constant
// exactly: a profile of equal values never ripples.

#pragma once

#include <array>

#include "host/geom/point3.h"
#include "skin/deform/math/lanes.h"

namespace vantor::carnelle {

/// The four control values of a cubic Bezier curve.
template <typename T>
using Cubic = std::array<T, 4>;

/// A curve's value and its derivative at one parameter.
template <typename T>
struct CurveSample {
  T value;
  T derivative;
};

/// `a` at t = 0 and `b` at t = 1; not clamped. Of one number or of several side by side
/// (`Float4`, skin/deform/math/lanes.h), where the ends may be the same for all.
template <typename Value, typename Real>
auto Lerp(const Value& a, const Value& b, Real t) {
  return a + (b - a) * t;
}

/// Where `x` lies between `a` (0) and `b` (1); 0 when they coincide.
inline float InverseLerp(float a, float b, float x) { return a == b ? 0.0f : (x - a) / (b - a); }
inline Float4 InverseLerp(Float4 a, Float4 b, Float4 x) {
  return Select(a == b, Broadcast(0.0f), (x - a) / (b - a));
}

/// The curve's blossom: the three levels of interpolation each take their own parameter.
template <typename T, typename Real>
auto BezierBlossom(const Cubic<T>& p, Real t0, Real t1, Real t2) {
  const auto middle = Lerp(p[1], p[2], t0);
  return Lerp(Lerp(Lerp(p[0], p[1], t0), middle, t1), Lerp(middle, Lerp(p[2], p[3], t0), t1), t2);
}

/// Value at `t`.
inline float BezierFloat(const Cubic<float>& p, float t) { return BezierBlossom(p, t, t, t); }

/// The same side by side, where the controls may be the same for all or differ too.
template <typename Control, typename Real>
Real BezierFloat(const Cubic<Control>& p, Real t) {
  return BezierBlossom(p, t, t, t);
}
inline Point3 BezierPoint3(const Cubic<Point3>& p, float t) { return BezierBlossom(p, t, t, t); }

}  // namespace vantor::carnelle
