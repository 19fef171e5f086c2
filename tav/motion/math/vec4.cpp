#include "tav/motion/math/vec4.h"

#include <cmath>

#include "tav/motion/math/angles.h"
#include "tav/motion/math/mat4.h"

namespace vantor::tav {

float Vec4Length(const Vec4& v) {
  const double x = v.x, y = v.y, z = v.z;
  return static_cast<float>(std::sqrt(x * x + y * y + z * z));
}

float Vec4Distance(const Vec4& a, const Vec4& b) { return Vec4Length(a - b); }

Vec4 Normalized(const Vec4& v) {
  const float length = Vec4Length(v);
  return length > 0 ? v / length : v;
}

Vec4 RotatedAboutAxis(const Vec4& v, const Vec4& axis, float angle) {
  // A column-form matrix applied to a row: this is where the sense of the turn flips.
  Mat3 turn;
  Mat3AxisRotation(Normalized(axis), angle, turn);
  return v * turn;
}

void Vec4FromAngles(float down, float around, Vec4& out) {
  const double a = down, b = around;
  out = RoundedVec4(std::sin(b) * std::cos(a), -std::sin(a), std::cos(a) * std::cos(b));
}

void Vec4ToAngles(float& down, float& around, const Vec4& v) {
  const Vec4 direction = v;  // The outputs may be components of `v`.
  down = -mth_asin(direction.y);
  around = static_cast<float>(std::atan2(double{direction.x}, double{direction.z}));
}

}  // namespace vantor::tav
