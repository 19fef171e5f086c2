// Radial scale and bulge weight along a link.
//
// Each link has one value of either, which holds at its middle. From there to the middle of its
// child the value follows a cubic, which the parent keeps. So the first half of a link is the
// second half of its parent's blend, and its second half the first half of its own.

#pragma once

#include <array>

#include "skin/deform/math/bezier.h"
#include "skin/deform/math/lanes.h"

namespace vantor::carnelle {

struct Link;

class JointBlend {
 public:
  static JointBlend OfScale(const Link& link);
  static JointBlend OfWeight(const Link& link);

  /// The value at `u`, or at four places at once.
  template <typename Real>
  Real At(Real u) const {
    if (uniform_) return Splat<Real>(halves_[0][0]);
    const auto pastMiddle = u >= 0.5f;
    Cubic<Real> half;
    for (int k = 0; k < 4; ++k) half[k] = Select(pastMiddle, halves_[1][k], halves_[0][k]);
    return BezierFloat(half, u + Select(pastMiddle, -0.5f, 0.5f));
  }

 private:
  JointBlend(const Cubic<float>& parents, const Cubic<float>& own);

  std::array<Cubic<float>, 2> halves_;
  bool uniform_;
};

}  // namespace vantor::carnelle
