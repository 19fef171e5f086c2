/*
 * Works on three-component vectors by widening them to Vec4 and dropping w at the end. A result is
 * complete before `out` is written, so an output may be an input.
 */
#include "tav/motion/math/extras/vector_forms.h"

#include <cmath>
#include <cstdio>

#include "tav/motion/math/affine.h"
#include "tav/motion/math/constants.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/math/mat4.h"

namespace vantor::tav {

void mth_cross_vec(const Vector3& a, const Vector3& b, Vector3& out) {
  out = Cross(Vec4{a}, Vec4{b}).Xyz();
}

float mth_angle_between_vec(const Vector3& a, const Vector3& b) {
  return mth_angle_between_vec(Vec4{a}, Vec4{b});
}

Vector3& mth_lerp_vec(const Vector3& a, const Vector3& b, float t, Vector3& out) {
  return out = Lerp(Vec4{a}, Vec4{b}, t).Xyz();
}

Vector3& mth_ease_vec(const Vector3& a, const Vector3& b, float t, Vector3& out) {
  return out = Lerp(Vec4{a}, Vec4{b}, CosineEase(t)).Xyz();
}

Vector3& HeadingVector(float angle, Vector3& out) { return out = RotationY(angle)[0].Xyz(); }

// Dropping y shortens a vector, so both are made unit again before the angle is taken.
float mth_angle_between_xz(const Vector3& a, const Vector3& b) {
  return mth_angle_between_vec(Normalized(OnGround(Vec4{a})), Normalized(OnGround(Vec4{b})));
}

float mth_point_line_distance(const Vector3& p, const Vector3& q, const Vector3& direction) {
  Vector3 along = direction;
  mth_normalize_vec(along, along);
  // From q, the projection of p - q leads to the foot of the perpendicular: p (3, 4, 0), q zero
  // and direction (2, 0, 0) give (3, 0, 0), distance 4.
  return mth_length_vec(q + along * mth_dot_vec(p - q, along) - p);
}

void mth_print_vec(const Vector3& v) { std::printf("%f %f %f\n", v.x, v.y, v.z); }

float& mth_cos_ease(float t, float a, float b, float& out) {
  // t is not clamped: 0.5 gives the midpoint, 2 is back at a.
  return out = static_cast<float>(a + (double{b} - a) * (0.5 - 0.5 * std::cos(kPi * t)));
}

}  // namespace vantor::tav
