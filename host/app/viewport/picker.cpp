/*
 * Reduces shapes on the screen to touches, and keeps the best one. Triangle tests its edges
 * through Line and then its inside, and all hits end in Offer. For a rectangle, Line also notes
 * whether anything lay outside, which decides the hit when crossing is not enough. Clear must come
 * before a new test, as setting a region keeps the old result.
 */
#include "host/app/viewport/picker.h"

#include <algorithm>
#include <cmath>

#include "host/app/viewport/segment_clip.h"

namespace vantor::app {
namespace {

bool Contains(const HitRegion& region, ViewPoint p) {
  return p.x >= region.low.x && p.x <= region.high.x && p.y >= region.low.y && p.y <= region.high.y;
}

ScreenPoint NearestOnLine(ScreenPoint a, ScreenPoint b, ViewPoint to) {
  const ViewPoint step = b.at - a.at;
  const float lengthSquared = Dot(step, step);
  // Both ends coincide, so the nearer one is taken and the division by zero avoided.
  if (lengthSquared == 0) return a.nearness > b.nearness ? a : b;
  return Lerp(a, b, std::clamp(Dot(to - a.at, step) / lengthSquared, 0.f, 1.f));
}

}  // namespace

void Picker::Clear() {
  best_.reset();
  strays_ = false;
}

void Picker::Offer(Touch touch) {
  if (!best_ || touch.pixels < best_->pixels ||
      (touch.pixels == best_->pixels && touch.nearness > best_->nearness)) {
    best_ = touch;
  }
}

void Picker::Line(ScreenPoint a, ScreenPoint b) {
  if (region_.type == HitType::kPoint) {
    const ScreenPoint nearest = NearestOnLine(a, b, region_.low);
    const float pixels = Distance(nearest.at, region_.low);
    if (pixels <= region_.tolerance) Offer({pixels, nearest.nearness});
    return;
  }
  // Must precede ClipSegment, which moves the ends into the rectangle.
  strays_ |= !Contains(region_, a.at) || !Contains(region_, b.at);
  if (ClipSegment(a, b, region_.low, region_.high)) Offer({0, std::max(a.nearness, b.nearness)});
}

void Picker::Triangle(ScreenPoint a, ScreenPoint b, ScreenPoint c) {
  Line(a, b);
  Line(b, c);
  Line(c, a);
  // A region that no edge touches is wholly inside or wholly outside, so one corner decides.
  const float area = Cross(b.at - a.at, c.at - a.at);
  if (!std::isnormal(area)) return;
  // The corner is a + u (b - a) + v (c - a). For a (0, 0), b (10, 0), c (0, 10) and a corner at
  // (2, 3), u is 0.2 and v 0.3, so it lies inside.
  const float u = Cross(region_.low - a.at, c.at - a.at) / area;
  const float v = Cross(b.at - a.at, region_.low - a.at) / area;
  if (u >= 0 && v >= 0 && u + v <= 1) {
    Offer({0, a.nearness + u * (b.nearness - a.nearness) + v * (c.nearness - a.nearness)});
  }
}

void Picker::InsideOf(std::span<const ScreenPoint> outline) {
  if (region_.type != HitType::kPoint || outline.empty()) return;
  const ViewPoint p = region_.low;
  bool inside = false;
  ViewPoint from = outline.back().at;
  for (const ScreenPoint& corner : outline) {
    const ViewPoint to = corner.at;
    // A corner level with `p` counts as not below it, so two edges that meet there are not both
    // counted by mistake.
    const bool passes = (from.y > p.y) != (to.y > p.y);
    if (passes && (Cross(to - from, p - from) > 0) == (to.y > from.y)) inside = !inside;
    from = to;
  }
  // Offered at the full tolerance, so that any line closer than that wins.
  if (inside) Offer({region_.tolerance, outline.front().nearness});
}

}  // namespace vantor::app
