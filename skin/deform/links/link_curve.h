// The cubic curve along a bone, which the skin is wrapped around.
//
// It is kept as its two ends and the handles that leave them, not as four control points: at the
// least tension a handle is a millionth of the bone, which would vanish when added to a position,
// and with it the tangent at the joint.

#pragma once

#include "host/geom/point3.h"
#include "skin/deform/math/bezier.h"
#include "skin/deform/math/lanes.h"

namespace vantor::carnelle {

struct LinkCurve {
  Point3 start;
  Point3 end;
  Point3 startHandle;  ///< From `start` to the second control point.
  Point3 endHandle;    ///< From `end` to the third.

  Cubic<Point3> ControlPoints() const { return {start, start + startHandle, end + endHandle, end}; }

  /// The point at `u` and the derivative there, in the curve's space; or at four places at once.
  template <typename Real>
  CurveSample<Vector3Of<Real>> At(Real u) const {
    const Real v = 1.0f - u;
    const Real uv = u * v;
    const Point3 bone = end - start;
    const Vector3Of<Real> offset = bone * (u * (u * u + 3.0f * uv)) +
                                   startHandle * (3.0f * uv * v) + endHandle * (3.0f * uv * u);
    const Vector3Of<Real> derivative = bone * (6.0f * uv) +
                                       startHandle * (3.0f * (v * v - 2.0f * uv)) +
                                       endHandle * (3.0f * (2.0f * uv - u * u));
    return {start + offset, derivative};
  }
};

}  // namespace vantor::carnelle
