#include "skin/deform/math/extras/matrix_forms.h"

#include "skin/deform/math/vectors.h"

namespace vantor::carnelle {

Matrix44 Matrix44::RotationAboutAxis(int axis, float degrees) {
  return AxisAngle(CoordinateAxis(axis), degrees);
}

Point3 TransformProjective(const Point3& p, const Matrix44& frame) {
  const auto& m = frame.m;
  return TransformAffine(p, frame) / (p.x * m[0][3] + p.y * m[1][3] + p.z * m[2][3] + m[3][3]);
}

}  // namespace vantor::carnelle
