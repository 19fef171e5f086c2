#include "tav/motion/math/ease.h"

#include <cmath>

#include "tav/motion/math/constants.h"

namespace vantor::tav {

double CosineEase(float t) { return (std::sin((270 - 180.0 * t) * kRadiansPerDegree) + 1) / 2; }

float mth_sin_ease(float a, float b, float t) {
  return static_cast<float>(a + (double{b} - a) * CosineEase(t));
}

// The speed follows a quarter sine wave up, holds, and follows a quarter wave down. A quarter wave
// covers 2/π of what full speed would.
float EaseInOut(float t, float easeIn, float easeOut) {
  const double in = easeIn, out = easeOut, slowingFrom = 1 - out;
  const double speed = 1 / (2 * (in + out) / kPi + (1 - in - out));
  const double coveredIn = 2 * speed * in / kPi, coveredOut = 2 * speed * out / kPi;
  if (in > 0 && t < in) return static_cast<float>((1 - std::cos(t * kHalfPi / in)) * coveredIn);
  if (out > 0 && t > slowingFrom) {
    return static_cast<float>(1 + (std::sin((t - slowingFrom) * kHalfPi / out) - 1) * coveredOut);
  }
  return static_cast<float>(coveredIn + speed * (t - in));
}

}  // namespace vantor::tav
