// Node transforms without their scale. Links are rigid frames: scaling a node moves the joints
// below it, but thickens the flesh only where a link asks for that.

#pragma once

#include "host/geom/matrix3.h"

namespace vantor::carnelle {

/// The rotation and translation of `transform`.
Matrix3 StripScale(const Matrix3& transform);

/// The same, with the length of the scale vector that was removed (the root of 3 for no scale).
Matrix3 StripScaleLength(const Matrix3& transform, float& scaleLength);

/// Strips `transform` in place and returns the length of the scale vector.
float StripScaleNorm(Matrix3& transform);

/// The offset that, applied before `a`, gives the orientation of `b` at the position of `a`.
Matrix3 RelativeRotation(const Matrix3& a, const Matrix3& b);

}  // namespace vantor::carnelle
