// Rotations as three turns about the fixed axes, in the two orders that the figure uses.
//
// Whatever the order, the arguments are always the angle about y, then about z, then about x:
// for a figure facing +x these are its yaw, its lean and its roll. A "triple" holds the same three
// angles as a vector (x, y, z) and means the order y, z, x.
#pragma once

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// RotationY(aboutY) * RotationZ(aboutZ) * RotationX(aboutX).
Mat4 RotationYZX(float aboutY, float aboutZ, float aboutX);

/// RotationX(aboutX) * RotationZ(aboutZ) * RotationY(aboutY).
Mat4 RotationXZY(float aboutY, float aboutZ, float aboutX);

/// The rotation of a triple.
Mat4 TripleRotation(const Vec4& angles);

/// These two replace the rotation of `m` and keep its origin.
void Mat4FromAnglesYZX(float aboutY, float aboutZ, float aboutX, Mat4& m);
inline void euler_to_mtx(float aboutY, float aboutZ, float aboutX, Mat4& m) {
  Mat4FromAnglesYZX(aboutY, aboutZ, aboutX, m);
}

/// Angles from which `RotationXZY` rebuilds the rotation of `m`. Of the two solutions it gives the
/// one with |aboutX| <= π/2, so aboutY and aboutZ may exceed π. In gimbal lock aboutX is 0.
void Mat4ToAnglesXZY(float& aboutY, float& aboutZ, float& aboutX, const Mat4& m);

/// Angles from which `RotationYZX` rebuilds the rotation of `m`.
void Mat4ToAnglesYZX(float& aboutY, float& aboutZ, float& aboutX, const Mat4& m);

/// The same, choosing the solution whose aboutX lies nearest the value that it holds on entry.
void Mat4ToAnglesYZXNear(float& aboutY, float& aboutZ, float& aboutX, const Mat4& m);

/// As `Mat4ToAnglesYZX`, but a solution that spends two half turns gives way to the plain one.
void mtx_to_euler(float& aboutY, float& aboutZ, float& aboutX, const Mat4& m);

/// Puts the rotation of the triple `angles` BEFORE that of `q`. The sign of the resulting
/// quaternion does not follow that of `q`.
void quat_rotate_euler(Vec4& q, const Vec4& angles);

}  // namespace vantor::tav
