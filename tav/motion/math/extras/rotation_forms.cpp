/*
 * Converts between quaternions, angle triples and matrices by way of rotation matrices, in whose
 * products the left factor acts first.
 */
#include "tav/motion/math/extras/rotation_forms.h"

#include "tav/motion/math/affine.h"
#include "tav/motion/math/euler.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {

void quat_to_mtx(const Vec4& q, Mat4& m) {
  const Mat4 rotation = QuatMatrix(q);
  for (int row = 0; row < 3; ++row) m[row].SetXyz(rotation[row]);
}

void Mat4RotateByQuat(const Mat4& m, const Vec4& q, Vec4& out) { out = QuatOf(m * QuatMatrix(q)); }

void Mat4FromAnglesXZY(float aboutY, float aboutZ, float aboutX, Mat4& m) {
  m.SetRotation(RotationXZY(aboutY, aboutZ, aboutX));
}

// The triple's matrix has no translation and stands on the left, so the origin of `m` stays as it
// is.
void mtx_rotate_euler(Mat4& m, const Vec4& angles) { mth_mult_mtx(TripleRotation(angles), m, m); }

void quat_to_euler(const Vec4& q, Vec4& angles) {
  mtx_to_euler(angles.y, angles.z, angles.x, QuatMatrix(q));
}

void euler_to_quat(const Vec4& angles, Vec4& q) { q = QuatOf(TripleRotation(angles)); }

}  // namespace vantor::tav
