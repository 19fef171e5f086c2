// The `mth_` operations on affine transforms and three-component vectors.
//
// They never read the fourth column of a matrix or the w of a vector. Where a Vec4 stands in for a
// Vector3, the w of the output stays as it was. An output may be one of the inputs.
#pragma once

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

constexpr void mth_identity_mtx(Mat4& m) { m = {}; }
constexpr void mth_copy_mtx(Mat4& dst, const Mat4& src) { dst = src; }
constexpr Mat4& mth_translation_mtx(Mat4& m, float x, float y, float z) {
  return m = Translation(x, y, z);
}
constexpr Mat4& mth_scale_mtx(Mat4& m, float x, float y, float z) { return m = Scaling(x, y, z); }
inline Mat4& mth_x_rotation_mtx(Mat4& m, float angle) { return m = RotationX(angle); }
inline Mat4& mth_y_rotation_mtx(Mat4& m, float angle) { return m = RotationY(angle); }
inline Mat4& mth_z_rotation_mtx(Mat4& m, float angle) { return m = RotationZ(angle); }

/// a, then b (the opposite of `Mat4Mult`). The same as a * b when both are affine.
void mth_mult_mtx(const Mat4& a, const Mat4& b, Mat4& out);

void mth_transform_point(const Vector3& p, const Mat4& m, Vector3& out);
inline void mth_transform_point(const Vec4& p, const Mat4& m, Vec4& out) {
  out.SetXyz(TransformPoint(p, m));
}

void mth_transform_vec_mat3(const Vector3& v, const Mat3& m, Vector3& out);

float mth_length_vec(const Vector3& v);
inline float mth_length_vec(const Vec4& v) { return Vec4Length(v); }

/// Returns the length of `v`. If that is `kZeroTolerance` or less, `out` is not written.
float mth_normalize_vec(const Vector3& v, Vector3& out);
float mth_normalize_vec(const Vec4& v, Vec4& out);

constexpr void mth_cross_vec(const Vec4& a, const Vec4& b, Vec4& out) { Vec4Cross(a, b, out); }

/// The angle in [0, π] between two UNIT vectors.
float mth_angle_between_vec(const Vec4& a, const Vec4& b);

}  // namespace vantor::tav
