// Further forms of the rotation conversions: a quaternion into part of a matrix, the turn of a
// matrix followed by a quaternion's, and the order x, z, y as a matrix builder.
//
// Triples of angles are those of euler.h: (x, y, z) in a vector, taken in the order y, z, x.
#pragma once

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// Writes the 3x3 part of `m` with the rotation of `q` (of any length but zero), and nothing else.
void quat_to_mtx(const Vec4& q, Mat4& m);

/// The rotation of `m`, then that of `q`; the sign of the result does not follow that of `q`.
void Mat4RotateByQuat(const Mat4& m, const Vec4& q, Vec4& out);

/// Replaces the rotation of `m` by `RotationXZY` and keeps its origin.
void Mat4FromAnglesXZY(float aboutY, float aboutZ, float aboutX, Mat4& m);

/// Puts the rotation of the triple `angles` BEFORE that of `m`, which is taken as affine.
void mtx_rotate_euler(Mat4& m, const Vec4& angles);

/// Between a quaternion and a triple, whose w is left alone.
void quat_to_euler(const Vec4& q, Vec4& angles);
void euler_to_quat(const Vec4& angles, Vec4& q);

}  // namespace vantor::tav
