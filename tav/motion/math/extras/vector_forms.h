// Further forms of the operations on three-component vectors and on scalars.
//
// An output may be one of the inputs, and is returned where that lets calls be chained.
#pragma once

#include <cstdint>

#include "tav/motion/math/vec4.h"

namespace vantor::tav {

inline void mth_set_vec(Vector3& v, float x, float y, float z) { v = {x, y, z}; }
inline void mth_copy_vec(const Vector3& src, Vector3& dst) { dst = src; }
inline float mth_dot_vec(const Vector3& a, const Vector3& b) { return Dot3(Vec4{a}, Vec4{b}); }
inline Vector3& mth_add_vec(const Vector3& a, const Vector3& b, Vector3& out) {
  return out = a + b;
}
inline Vector3& mth_sub_vec(const Vector3& a, const Vector3& b, Vector3& out) {
  return out = a - b;
}
inline Vector3& mth_scale_vec(const Vector3& v, float factor, Vector3& out) {
  return out = v * factor;
}
inline Vector3& mth_div_vec(const Vector3& v, float factor, Vector3& out) {
  return out = v / factor;
}

void mth_cross_vec(const Vector3& a, const Vector3& b, Vector3& out);

/// The angle in [0, π] between two UNIT vectors.
float mth_angle_between_vec(const Vector3& a, const Vector3& b);

/// From a (t = 0) to b (t = 1): evenly, and along `CosineEase`.
Vector3& mth_lerp_vec(const Vector3& a, const Vector3& b, float t, Vector3& out);
Vector3& mth_ease_vec(const Vector3& a, const Vector3& b, float t, Vector3& out);

/// The unit vector on the ground that +x becomes when turned by `angle` about y.
Vector3& HeadingVector(float angle, Vector3& out);

/// The angle between the two as seen from above; neither may be vertical.
float mth_angle_between_xz(const Vector3& a, const Vector3& b);

/// The distance of p from the line through q along `direction`.
float mth_point_line_distance(const Vector3& p, const Vector3& q, const Vector3& direction);

void mth_print_vec(const Vector3& v);

/// Both positive, both negative or both zero.
constexpr bool mth_same_sign(float a, float b) { return (a > 0) == (b > 0) && (a < 0) == (b < 0); }
constexpr bool mth_same_sign_short(std::int16_t a, std::int16_t b) { return mth_same_sign(a, b); }
constexpr int mth_abs_short(std::int16_t a) { return a < 0 ? -a : a; }

/// From a to b along half a cosine wave.
float& mth_cos_ease(float t, float a, float b, float& out);

}  // namespace vantor::tav
