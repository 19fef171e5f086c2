// Matrix forms that nothing calls at present. The skin's frames are rigid, so a point goes through
// one by `TransformAffine`; the skin turns vectors by quaternions, never by a matrix made from one;
// and a link's twist is added to a point's own angle about the bone rather than turned about a
// coordinate axis.
//
// The turns `Matrix44::FromQuaternion`, `Matrix44::AxisAngle` and `Matrix44::RotationAboutAxis`,
// declared with the matrix, are defined here too.

#pragma once

#include "host/geom/point3.h"
#include "skin/deform/math/matrix44.h"

namespace vantor::carnelle {

/// (p, 1) M divided by its fourth component: the point of a projective frame.
Point3 TransformProjective(const Point3& p, const Matrix44& frame);

}  // namespace vantor::carnelle
