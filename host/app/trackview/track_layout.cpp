/*
 * Does the arithmetic between times, values and pixels for the track view. Painting and
 * hit-testing both go through the rows and axes set here, so a change moves the picture and the
 * mouse together.
 */
#include "host/app/trackview/track_layout.h"

#include <algorithm>
#include <cmath>

#include "host/scene/time_settings.h"

namespace vantor::app {
namespace {

constexpr int kIndent = 12;
constexpr int kExpanderWidth = 16;
constexpr int kFitMargin = 20;
constexpr float kLeastPixelsPerTick = 1e-5f;
constexpr float kMostPixelsPerTick = 2;

}  // namespace

Rect PlacedRow::ExpanderRect() const {
  return Rect::Sized(depth * kIndent, keys.top, kExpanderWidth, TrackLayout::kRowHeight);
}

std::vector<PlacedRow> TrackLayout::Place(std::span<const TrackRow> rows) const {
  std::vector<PlacedRow> placed;
  int top = kRulerHeight - scrollY;
  for (const TrackRow& row : rows) {
    if (!row.visible) continue;
    // A track that reports no height still gets one row, so it can be seen and clicked.
    const int bottom = top + std::max(row.track->TrackHeight(), 1) * kRowHeight;
    placed.push_back({row, {kNamesWidth, top, size.x, bottom}});
    top = bottom;
  }
  return placed;
}

ValueAxis TrackLayout::AxisFor(ValueRange values) const {
  const float pixels = std::max(Keys().Height() - 2 * kFitMargin, 1);
  // A flat curve has no height to divide by and gets a zoom of 1.
  const float zoom = values.max > values.min ? pixels / (values.max - values.min) : 1;
  return {size.y, zoom, kFitMargin - RoundToAxis(zoom * values.min)};
}

void TrackLayout::Fit(Interval span) {
  const double pixels = std::max(Keys().Width() - 2 * kFitMargin, 1);
  const double ticks = std::max(double(span.end) - span.start, 1.0);
  time.pixelsPerTick = std::clamp<float>(pixels / ticks, kLeastPixelsPerTick, kMostPixelsPerTick);
  // Puts the start of the span at x 230: the 210 of the names and a margin of 20.
  time.scroll = RoundToAxis(double(time.pixelsPerTick) * span.start) - kNamesWidth - kFitMargin;
}

void TrackLayout::Zoom(int x, float factor) {
  const TimeValue fixed = time.Time(x);
  time.pixelsPerTick =
      std::clamp(time.pixelsPerTick * factor, kLeastPixelsPerTick, kMostPixelsPerTick);
  // If the fixed time stood at x 400 and the new scale puts it at 430, scrolling 30 further brings
  // it back.
  time.scroll += time.X(fixed) - x;
}

TimeValue NearestFrame(double ticks) {
  return RoundToAxis(std::round(ticks / GetTicksPerFrame()) * GetTicksPerFrame());
}

}  // namespace vantor::app
