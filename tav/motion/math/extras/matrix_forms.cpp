/*
 * Adapts the library's row-vector operations to other conventions. The column-vector forms
 * transpose the matrix and hand it to the row form, and the array forms work through their items
 * one by one. In matrix products the left factor acts first.
 */
#include "tav/motion/math/extras/matrix_forms.h"

#include <cstdio>

#include "tav/motion/math/affine.h"
#include "tav/motion/math/constants.h"

namespace vantor::tav {
namespace {

Mat4 WithAxisReversed(Mat4 m, int axis) {
  for (int column = 0; column < 4; ++column) m[axis][column] = -m[axis][column];
  // The origin lies in row 3, so with axis 1 an origin of (1, 2, 3) becomes (1, -2, 3).
  m[3][axis] = -m[3][axis];
  return m;
}

}  // namespace

void Mat4NegateRowY(Mat4& dst, const Mat4& src) { dst = WithAxisReversed(src, 1); }

void Mat4NegateRowZ(Mat4& dst, const Mat4& src) { dst = WithAxisReversed(src, 2); }

void mth_mult_mtx3(const Mat3& a, const Mat3& b, Mat3& out) {
  // Built apart because `out` may be `a` or `b`, whose elements are still being read.
  Mat3 product;
  for (int i = 0; i < 3; ++i) {
    const Vec4 row = Vec4{a[i][0], a[i][1], a[i][2]} * b;
    product[i] = {row.x, row.y, row.z};
  }
  out = product;
}

Vector3& mth_transform_point_col(const Vector3& p, const Mat4& m, Vector3& out) {
  mth_transform_point(p, Transposed(m), out);
  return out;
}

Vector3& mth_transform_vec_col3(const Vector3& v, const Mat3& m, Vector3& out) {
  mth_transform_vec_mat3(v, Transposed(m), out);
  return out;
}

int mth_transform_points(int n, std::span<const Vector3> in, const Mat4& m,
                         std::span<Vector3> out) {
  // Each item is written before the next is read, so `out` may be `in` itself, but not the same
  // array shifted forward. Both spans must hold at least n items.
  for (int i = 0; i < n; ++i) mth_transform_point(in[i], m, out[i]);
  return n;
}

int mth_transform_points_col(int n, std::span<const Vector3> in, const Mat4& m,
                             std::span<Vector3> out) {
  return mth_transform_points(n, in, Transposed(m), out);
}

int mth_transform_vecs_col3(int n, std::span<const Vector3> in, const Mat3& m,
                            std::span<Vector3> out) {
  return mth_transform_vecs_mat3(n, in, Transposed(m), out);
}

int mth_transform_vecs_mat3(int n, std::span<const Vector3> in, const Mat3& m,
                            std::span<Vector3> out) {
  for (int i = 0; i < n; ++i) mth_transform_vec_mat3(in[i], m, out[i]);
  return n;
}

void mth_axis_rotation_mtx(Mat4& m, float px, float py, float pz, float qx, float qy, float qz,
                           float angle) {
  const Vec4 p{px, py, pz};
  Vec4 axis = Vec4{qx, qy, qz} - p;
  if (mth_normalize_vec(axis, axis) <= kZeroTolerance) {
    std::printf("Warning (mth_axis_rotation_mtx): Vector too small to normalize\n");
  }
  // p moves to the origin, the turn is made there, and p moves back, so points on the line stay
  // where they are.
  m = Translation(-p) * AxisRotation(axis, angle) * Translation(p);
}

void mth_print_mtx(const Mat4& m) {
  for (const Vec4& row : m.rows) std::printf("%f %f %f %f\n", row.x, row.y, row.z, row.w);
}

void mth_print_mtx3(const Mat3& m) {
  for (const auto& [x, y, z] : m.rows) std::printf("%f %f %f\n", x, y, z);
}

}  // namespace vantor::tav
