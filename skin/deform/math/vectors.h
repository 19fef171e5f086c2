// What the skin needs of a vector beyond the host's Point3, whose own constructors and operators
// already set, add, subtract, scale and multiply it.

#pragma once

#include <cmath>

#include "host/geom/point3.h"
#include "skin/deform/math/lanes.h"

namespace vantor::carnelle {

/// `v` scaled to length 1 with one division in place of three; the zero vector stays zero. It may
/// round otherwise than the host's Normalize. Of one vector or four side by side.
template <typename Vector>
Vector UnitVector(const Vector& v) {
  const auto length = Length(v);
  return Select(length > 0.0f, v * (1.0f / length), Vector{});
}

/// The unit vector along coordinate axis 0, 1 or 2.
inline Point3 CoordinateAxis(int axis) {
  return {axis == 0 ? 1.0f : 0.0f, axis == 1 ? 1.0f : 0.0f, axis == 2 ? 1.0f : 0.0f};
}

/// Index of the largest absolute component; ties go to the lower index.
inline int DominantAxis(const Point3& v) {
  const int first = std::abs(v.y) > std::abs(v.x) ? 1 : 0;
  return std::abs(v.z) > std::abs(v[first]) ? 2 : first;
}

/// The two axes that complete the dominant one to a right-handed frame.
inline int NextAxis(const Point3& v) { return (DominantAxis(v) + 1) % 3; }
inline int PreviousAxis(const Point3& v) { return (DominantAxis(v) + 2) % 3; }

}  // namespace vantor::carnelle
