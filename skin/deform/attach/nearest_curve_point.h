// The point of a cubic Bezier curve that lies nearest to a given point.
//
// Where the distance is least, (C(u) - P) . C'(u) is zero. That product is a quintic, written in
// Bezier form so that its control values bound its roots: an interval holds no more roots than they
// have changes of sign (P. J. Schneider, "Solving the nearest-point-on-curve problem").

#pragma once

#include "host/geom/point3.h"
#include "skin/deform/math/bezier.h"

namespace vantor::carnelle {

/// The parameter, 0 to 1, of the nearest point; the lowest one of several equally near.
float NearestCurveParameter(const Point3& p, const Cubic<Point3>& curve);

}  // namespace vantor::carnelle
