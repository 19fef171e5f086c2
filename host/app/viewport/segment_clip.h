// Cutting a line on the screen down to a rectangle.

#pragma once

#include <algorithm>
#include <cmath>

#include "host/app/viewport/view_camera.h"

namespace vantor::app {

inline ScreenPoint Lerp(ScreenPoint a, ScreenPoint b, float t) {
  return {a.at + (b.at - a.at) * t, a.nearness + (b.nearness - a.nearness) * t};
}

/// Moves the ends into the rectangle. False if none of the line is in it, or it is not finite.
[[nodiscard]] inline bool ClipSegment(ScreenPoint& a, ScreenPoint& b, ViewPoint low,
                                      ViewPoint high) {
  const ViewPoint step = b.at - a.at;
  if (!std::isfinite(step.x + step.y)) return false;
  float enter = 0, leave = 1;
  const auto narrow = [&](float start, float change, float least, float most) {
    if (change == 0) return least <= start && start <= most;
    const float atLeast = (least - start) / change, atMost = (most - start) / change;
    enter = std::max(enter, std::min(atLeast, atMost));
    leave = std::min(leave, std::max(atLeast, atMost));
    return enter <= leave;
  };
  if (!narrow(a.at.x, step.x, low.x, high.x) || !narrow(a.at.y, step.y, low.y, high.y))
    return false;
  const ScreenPoint start = a;
  a = Lerp(start, b, enter);
  b = Lerp(start, b, leave);
  return true;
}

}  // namespace vantor::app
