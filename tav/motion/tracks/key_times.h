// Small questions that every pass over a track asks about time.

#pragma once

#include <algorithm>
#include <ranges>

#include "host/geom/interval.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

/// The indices of the keys in the ticks [a, b], to loop over while none is added or removed.
inline auto KeysWithin(const TimingGraph& graph, TimeValue a, TimeValue b) {
  const int first = GraphCountBefore(graph, a);
  return std::views::iota(first, std::max(first, GraphCountUpTo(graph, b)));
}

/// How far `time` lies from `start` (0) to `end` (1); 0 when the two coincide.
constexpr double TimeFraction(TimeValue time, TimeValue start, TimeValue end) {
  const double origin = start;
  return start == end ? 0 : (time - origin) / (end - origin);
}

/// `part` as a fraction of `whole`; 0 when that is no time at all, as between two keys that were
/// snapped to one frame.
constexpr float TickFraction(TimeValue part, TimeValue whole) {
  return static_cast<float>(TimeFraction(part, 0, whole));
}

}  // namespace vantor::tav
