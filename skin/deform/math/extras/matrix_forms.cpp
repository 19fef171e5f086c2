/*
 * Builds turns by handing each form on to a more general one, from coordinate axis to free axis to
 * quaternion, and maps points through projective frames.
 */
#include "skin/deform/math/extras/matrix_forms.h"

#include "host/geom/quat.h"
#include "skin/deform/math/vectors.h"

namespace vantor::carnelle {

Matrix44 Matrix44::FromQuaternion(const Quaternion& q) {
  return FromMatrix3(Quat{q.x, q.y, q.z, q.w}.MakeMatrix());
}

Matrix44 Matrix44::AxisAngle(const Point3& axis, float degrees) {
  return FromQuaternion(Quaternion::FromAxisAngle(axis.x, axis.y, axis.z, degrees));
}

Matrix44 Matrix44::RotationAboutAxis(int axis, float degrees) {
  return AxisAngle(CoordinateAxis(axis), degrees);
}

Point3 TransformProjective(const Point3& p, const Matrix44& frame) {
  const auto& m = frame.m;
  // With a last column of (0, 0, 0, 1) the divisor is 1 and the result equals `TransformAffine`.
  return TransformAffine(p, frame) / (p.x * m[0][3] + p.y * m[1][3] + p.z * m[2][3] + m[3][3]);
}

}  // namespace vantor::carnelle
