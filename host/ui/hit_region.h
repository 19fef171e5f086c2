// The part of a viewport that the user points at: the spot of a click, or a dragged rectangle.

#pragma once

#include <algorithm>

#include "host/ui/view_point.h"

namespace vantor {

enum class HitType { kPoint = 1, kRectangle = 2 };

/// How far from a line or marker a click still hits it, in pixels.
inline constexpr float kHitTolerance = 4;

struct HitRegion {
  HitType type = HitType::kPoint;
  /// Whether touching a rectangle is enough; otherwise a thing must lie wholly inside it.
  bool crossing = true;
  /// The corners, both included. A point region has the same pixel in both.
  ViewPoint low, high;
  /// A point region's reach in each direction, in pixels.
  float tolerance = kHitTolerance;
};

inline HitRegion MakeHitRegion(ViewPoint pixel, float tolerance = kHitTolerance) {
  return {HitType::kPoint, true, pixel, pixel, tolerance};
}

/// The rectangle between two opposite corners, given in either order.
inline HitRegion MakeHitRegion(ViewPoint a, ViewPoint b, bool crossing) {
  return {HitType::kRectangle,
          crossing,
          {std::min(a.x, b.x), std::min(a.y, b.y)},
          {std::max(a.x, b.x), std::max(a.y, b.y)},
          0};
}

}  // namespace vantor
