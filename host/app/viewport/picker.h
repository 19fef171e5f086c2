// Tests points, lines and triangles on the screen against a hit region, and keeps the best hit.

#pragma once

#include <optional>
#include <span>

#include "host/app/viewport/view_camera.h"
#include "host/ui/hit_region.h"

namespace vantor::app {

class Picker {
 public:
  struct Touch {
    float pixels = 0;  ///< From a point region; 0 in a rectangle.
    float nearness = 0;
  };

  void SetRegion(const HitRegion& region) { region_ = region; }
  /// Forgets what has been tested.
  void Clear();

  /// A point is a line with the same two ends.
  void Line(ScreenPoint a, ScreenPoint b);
  void Triangle(ScreenPoint a, ScreenPoint b, ScreenPoint c);
  /// A click inside an outline hits it too, though less well than one on any line.
  void InsideOf(std::span<const ScreenPoint> outline);

  bool IsHit() const { return best_ && (region_.crossing || !strays_); }
  Touch Best() const { return best_.value_or(Touch{}); }

 private:
  void Offer(Touch touch);

  HitRegion region_;
  std::optional<Touch> best_;
  bool strays_ = false;  // Something lies outside the rectangle.
};

}  // namespace vantor::app
