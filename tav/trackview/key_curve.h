// The curve of a track's timing graph, as the function-curve view shows it.
//
// The curve is the key parameter u over time, in per cent of its range, so that tracks whose u
// counts keys and tracks whose u is arc length can be compared. Its stretch in sight is found as a
// range of fractional key indices, which the graph's own segments are evaluated over.
#pragma once

#include <optional>

#include "host/geom/interval.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

/// Segments of the drawn curve, whatever the width of the view.
inline constexpr int kCurveSegments = 80;

/// Where a time falls among the keys: the index of the first key at or after it, less the part of
/// the way back to the key before that it lies. Clamped to the first and the last key.
float FractionalKeyIndex(const TimingGraph& graph, TimeValue frame);

struct CurveScale {
  float curveBase = 0;  ///< u at frame 0: the curve's 0 per cent.
  float curveTop = 0;   ///< u at the last key: its 100 per cent.
  float keyTop = 0;     ///< u of the last key, which the keys and handles are measured against.

  float CurvePercent(float u) const { return (u - curveBase) / (curveTop - curveBase) * 100; }
  float KeyPercent(float u) const { return u / keyTop * 100; }
  float KeyU(float percent) const { return percent / 100 * keyTop; }
};

/// Nothing for a graph whose curve has no height, or of fewer than two keys.
std::optional<CurveScale> CurveScaleOf(const TimingGraph& graph);

/// The stretch of the curve over `frames`, as fractional key indices; the earliest frame shown is
/// 0.
struct IndexRange {
  float first = 0;
  float last = 0;

  bool Holds(int key) const { return key >= first && key <= last; }
};
IndexRange CurveIndexRange(const TimingGraph& graph, Interval frames);

}  // namespace vantor::tav
