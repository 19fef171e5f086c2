// Where things stand in the track view: names at the left, the ruler along the top, and the keys
// in the rest. Controllers paint and hit-test in these same pixels.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "host/app/trackview/track_rows.h"
#include "host/geom/interval.h"
#include "host/geom/pixels.h"
#include "host/scene/track.h"

namespace vantor::app {

struct PlacedRow : TrackRow {
  Rect keys;  ///< Its band of the key area; it may be scrolled out of sight.

  Rect NameRect() const { return {0, keys.top, keys.left, keys.bottom}; }
  /// The arrow that collapses it.
  Rect ExpanderRect() const;
};

class TrackLayout {
 public:
  static constexpr int kNamesWidth = 210;
  static constexpr int kRulerHeight = 20;
  static constexpr int kRowHeight = 20;

  Rect Names() const { return {0, kRulerHeight, kNamesWidth, size.y}; }
  Rect Ruler() const { return {kNamesWidth, 0, size.x, kRulerHeight}; }
  Rect Keys() const { return {kNamesWidth, kRulerHeight, size.x, size.y}; }

  /// The visible ones, from the top down.
  std::vector<PlacedRow> Place(std::span<const TrackRow> rows) const;
  /// Fills the key area's height with `values`, leaving a margin.
  ValueAxis AxisFor(ValueRange values) const;

  /// Fills its width with `span` likewise.
  void Fit(Interval span);
  /// The time at pixel `x` stays there.
  void Zoom(int x, float factor);

  IPoint2 size;
  TimeAxis time;
  int scrollY = 0;
};

/// The nearest whole frame, in ticks.
TimeValue NearestFrame(double ticks);

}  // namespace vantor::app
