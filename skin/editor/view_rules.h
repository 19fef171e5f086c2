// What the drawing and the mouse of the editor's views agree on: where the profile's two lines
// are read, how near a pick must be, and the muscle ring's size.

#pragma once

#include <cstdlib>

#include "host/geom/pixels.h"
#include "skin/deform/math/angles.h"
#include "skin/deform/sections/cross_section.h"

namespace vantor::carnelle {

/// The ring angles that the section view shows straight below and above its centre before the
/// view is turned; the profile view draws the radii there below and above its centre line.
inline constexpr float kBelowAngle = 90.0f;
inline constexpr float kAboveAngle = 270.0f;

/// A pick hits within this many pixels on each axis.
inline constexpr int kPickReach = 3;

/// A press turns into a drag once the mouse has gone farther than this across, or this far down.
inline constexpr int kDragStartX = 4;
inline constexpr int kDragStartY = 5;

inline bool MovedEnough(IPoint2 from, IPoint2 to) {
  return std::abs(to.x - from.x) > kDragStartX || std::abs(to.y - from.y) >= kDragStartY;
}

/// Muscle sections are drawn and picked this far out from the link's own radius.
inline constexpr float kMuscleRingScale = 1.5f;

/// The angle at which a look-up, which truncates, surely finds point `point` of a ring of `count`:
/// the middle of its sector. The point's own angle may read back as the point before it.
inline float PointLookupAngle(int point, int count) { return RingAngle(2 * point + 1, 2 * count); }

/// A section's own radius at an angle, which may lie a turn outside 0 to 360.
inline float OwnRadius(const CrossSection& section, float degrees) {
  return section.RadiusAtAngle(WrapOnce(degrees));
}

}  // namespace vantor::carnelle
