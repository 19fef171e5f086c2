// The two keys of a track that a time lies between, and the state of a stride there.

#pragma once

#include <algorithm>

#include "host/geom/interval.h"
#include "tav/motion/tracks/foot_state.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

struct KeyPair {
  int current = 0;     ///< The key in force.
  int next = 0;        ///< The one after it; the last key is its own successor.
  bool onKey = false;  ///< The time is exactly that of `current`.
};

/// The graph must not be empty.
inline KeyPair KeyPairAt(const TimingGraph& graph, TimeValue time) {
  const int current = GraphKeyIndexAtFrame(graph, time);
  return {current, std::min(current + 1, graph.Count() - 1), graph.Frame(current) == time};
}

/// Touch and lift are instants: between two keys one is down if both of them are, else in transit.
constexpr FootState StateBetween(FootState a, FootState b) {
  return IsGrounded(a) && IsGrounded(b) ? FootState::kPlant : FootState::kTrans;
}

}  // namespace vantor::tav
