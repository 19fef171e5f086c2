// What an axis constraint leaves free. Axes are numbered 0, 1 and 2 for x, y and z.

#pragma once

#include "host/ui/transform_settings.h"

namespace vantor::app {

constexpr bool IsPlane(AxisConstraint constraint) { return constraint < AxisConstraint::kX; }

/// The constraint's one axis, or the normal of its plane.
constexpr int AxisOf(AxisConstraint constraint) { return static_cast<int>(constraint) % 3; }

constexpr bool Frees(AxisConstraint constraint, int axis) {
  return (AxisOf(constraint) == axis) != IsPlane(constraint);
}

constexpr AxisConstraint AlongAxis(int axis) { return static_cast<AxisConstraint>(axis + 3); }
constexpr AxisConstraint AcrossAxis(int axis) { return static_cast<AxisConstraint>(axis); }

}  // namespace vantor::app
