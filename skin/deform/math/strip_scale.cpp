#include "skin/deform/math/strip_scale.h"

#include "host/geom/affine_parts.h"

namespace vantor::carnelle {

float StripScaleNorm(Matrix3& transform) {
  const AffineParts parts = decomp_affine(transform);
  transform = parts.rotation.MakeMatrix();
  transform.SetTranslation(parts.translation);
  return Length(parts.scale);
}

Matrix3 StripScaleLength(const Matrix3& transform, float& scaleLength) {
  Matrix3 rigid = transform;
  scaleLength = StripScaleNorm(rigid);
  return rigid;
}

Matrix3 StripScale(const Matrix3& transform) {
  float scaleLength = 0.0f;
  return StripScaleLength(transform, scaleLength);
}

Matrix3 RelativeRotation(const Matrix3& a, const Matrix3& b) {
  // Both stand at the same position, which cancels; leaving it out leaves no rounding behind.
  return WithoutTranslation(b) * Inverse(WithoutTranslation(a));
}

}  // namespace vantor::carnelle
