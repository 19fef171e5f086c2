#include "tav/motion/math/angles.h"

#include <algorithm>
#include <cmath>

#include "host/geom/assertion.h"

namespace vantor::tav {

float mth_acos(float x) { return static_cast<float>(std::acos(std::clamp<double>(x, -1, 1))); }

float mth_asin(float x) { return static_cast<float>(std::asin(std::clamp<double>(x, -1, 1))); }

float mth_atan2(float y, float x) {
  return x == 0 && y == 0 ? 0 : static_cast<float>(std::atan2(double{y}, double{x}));
}

// Each turn is rounded to a float, and the one nearest `kTwoPi` lies above it: so an angle a hair
// below 0 goes up, comes down again, and ends a hair above 0.
float NormalizedAngle(float angle) {
  constexpr int kMostTurns = 100;
  int turns = 0;
  for (; angle < 0 && turns <= kMostTurns; ++turns) angle = static_cast<float>(angle + kTwoPi);
  for (; angle > kTwoPi && turns <= 2 * kMostTurns; ++turns)
    angle = static_cast<float>(angle - kTwoPi);
  assert1(turns < kMostTurns);
  return angle;
}

float AngleDifference(float a, float b) {
  const double direct = double{NormalizedAngle(a)} - NormalizedAngle(b);
  const double around = direct - std::copysign(kTwoPi, direct);
  return static_cast<float>(std::abs(around) < std::abs(direct) ? around : direct);
}

float mth_lerp_angle(float a, float b, float t) {
  return static_cast<float>(a + double{t} * AngleDifference(b, a));
}

}  // namespace vantor::tav
