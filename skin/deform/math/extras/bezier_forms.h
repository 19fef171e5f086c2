// A curve form that nothing calls at present: the value and the derivative of a cubic Bezier
// from its four control values. A link's curve gives both from its ends and handles instead
// (`LinkCurve::At`), which keeps short handles from vanishing.
//
// The derivative is three times the difference of the last two interpolations of de Casteljau's
// scheme, which the value is taken between.

#pragma once

#include "skin/deform/math/bezier.h"

namespace vantor::carnelle {

/// Value and derivative at `t`.
template <typename T>
CurveSample<T> BezierSample(const Cubic<T>& p, float t) {
  const T middle = Lerp(p[1], p[2], t);
  const T before = Lerp(Lerp(p[0], p[1], t), middle, t);
  const T after = Lerp(middle, Lerp(p[2], p[3], t), t);
  return {Lerp(before, after, t), (after - before) * 3.0f};
}

}  // namespace vantor::carnelle
