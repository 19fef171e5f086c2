// A vector form that nothing calls at present: the deformation scales to length 1 alone, with
// `UnitVector` or the host's `Normalize`.

#pragma once

#include "host/geom/point3.h"

namespace vantor::carnelle {

/// `v` scaled to the given length; the zero vector stays zero.
inline Point3 SetLength(const Point3& v, float length) {
  const float present = Length(v);
  return present > 0.0f ? v * (length / present) : v;
}

}  // namespace vantor::carnelle
