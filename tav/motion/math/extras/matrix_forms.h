// Further forms of the matrix operations: copies, transposes, column vectors, Mat3 and printing.
//
// The figure itself needs none of what is in this folder; it completes the library for other
// callers. An output may be one of the inputs.
#pragma once

#include <span>

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

inline void Mat4Transpose(const Mat4& src, Mat4& dst) { dst = Transposed(src); }
inline void Mat4TransposeTo(const Mat4& src, Mat4& dst) { dst = Transposed(src); }
inline void Mat4TransposeCopy(const Mat4& src, Mat4& dst) { dst = Transposed(src); }
inline void mth_transpose_mtx(const Mat4& m, Mat4& out) { out = Transposed(m); }
inline void mth_invert_rigid_mtx(const Mat4& m, Mat4& out) { out = RigidInverse(m); }
constexpr void Mat4CopyRows3(Mat4& dst, const Mat4& src) { dst.SetRotation(src); }

/// `src` with one axis reversed, and with it that coordinate of the origin.
void Mat4NegateRowY(Mat4& dst, const Mat4& src);
void Mat4NegateRowZ(Mat4& dst, const Mat4& src);

/// Every element, row by row.
constexpr void mth_set_mtx(Mat4& m, auto... elements) requires(sizeof...(elements) == 16) {
  m = Mat4{static_cast<float>(elements)...};
}
constexpr void mth_set_mtx3(Mat3& m, auto... elements) requires(sizeof...(elements) == 9) {
  m = Mat3{{static_cast<float>(elements)...}};
}

constexpr void mth_identity_mtx3(Mat3& m) { mth_set_mtx3(m, 1, 0, 0, 0, 1, 0, 0, 0, 1); }
constexpr void mth_copy_mtx3(Mat3& dst, const Mat3& src) { dst = src; }
inline void mth_transpose_mtx3(const Mat3& m, Mat3& out) { out = Transposed(m); }

/// a, then b.
void mth_mult_mtx3(const Mat3& a, const Mat3& b, Mat3& out);

/// The matrix times a COLUMN vector; a point's translation is then the fourth column.
inline void Mat4TransformColumn(const Mat4& m, const Vec4& v, Vec4& out) {
  out = v * Transposed(m);
}
Vector3& mth_transform_point_col(const Vector3& p, const Mat4& m, Vector3& out);
Vector3& mth_transform_vec_col3(const Vector3& v, const Mat3& m, Vector3& out);

/// These transform the first `n` items and return `n`.
int mth_transform_points(int n, std::span<const Vector3> in, const Mat4& m, std::span<Vector3> out);
int mth_transform_points_col(int n, std::span<const Vector3> in, const Mat4& m,
                             std::span<Vector3> out);
int mth_transform_vecs_col3(int n, std::span<const Vector3> in, const Mat3& m,
                            std::span<Vector3> out);
int mth_transform_vecs_mat3(int n, std::span<const Vector3> in, const Mat3& m,
                            std::span<Vector3> out);

/// The turn by +`angle` about the line from p through q. If the two all but coincide it warns on
/// standard output and takes their difference as it is.
void mth_axis_rotation_mtx(Mat4& m, float px, float py, float pz, float qx, float qy, float qz,
                           float angle);

/// A row a line, on standard output.
void mth_print_mtx(const Mat4& m);
void mth_print_mtx3(const Mat3& m);

}  // namespace vantor::tav
