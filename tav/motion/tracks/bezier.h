// The cubic Bezier curve that timing graphs and the body's route are both made of.
#pragma once

namespace vantor::tav {

/// By de Casteljau's repeated interpolation, which meets p0 and p3 exactly at f = 0 and 1.
template <class Real>
constexpr Real CubicBezier(Real p0, Real p1, Real p2, Real p3, Real f) {
  const auto blend = [f](Real a, Real b) { return (1 - f) * a + f * b; };
  const Real a = blend(p0, p1), b = blend(p1, p2), c = blend(p2, p3);
  return blend(blend(a, b), blend(b, c));
}

}  // namespace vantor::tav
