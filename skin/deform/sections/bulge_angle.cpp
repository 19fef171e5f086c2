/*
 * Turns the dot product of two pose quaternions into a weight, using the values that `SetAngle`
 * prepares.
 */
#include "skin/deform/sections/bulge_angle.h"

#include <cmath>

#include "skin/deform/math/angles.h"

namespace vantor::carnelle {

void BulgeAngle::SetAngle(float degrees) {
  angle = degrees;
  cosHalf = std::cos(degrees * kRadiansPerDegree / 2.0f);
  inverse = cosHalf < 1.0f ? 1.0f / (1.0f - cosHalf) : 0.0f;
}

float BulgeAngle::WeightAt(float poseDot) const {
  // A quaternion and its negative are the same rotation, hence the absolute value. At 120 degrees
  // a dot of 0.75 gives 0.25 * 2 = 0.5 before the exponent.
  const float nearness = std::abs(poseDot) - cosHalf;
  return nearness < 0.0f ? 0.0f : std::pow(nearness * inverse, exponent) * strength;
}

}  // namespace vantor::carnelle
