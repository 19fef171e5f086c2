// The stages of deriving the body's route from its keys, each from a given key on.
//
// RebuildHorizontalPath runs them in order, and from the first key that an edit reaches; they are
// here for a caller that wants one stage over the whole route. Between the stages the graph's u of
// each point is its distance along the route.
#pragma once

#include <vector>

#include "tav/motion/tracks/horizontal_path.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

/// The tangents of the keys from `first` on, in x and z only. Nothing with fewer than two keys.
void HorizontalTangentsFrom(HorizontalPath& path, int first);

/// The handles of graph points from `first` on, from their frames and distances: at rest at both
/// ends of the route, slowed at kinks, and even across a flight.
void HorizontalHandlesFrom(const HorizontalPath& path, std::vector<GraphPoint>& points, int first);

/// Locks the inner points from `first` on that bound a flight, and unlocks the other ones.
void MarkHorizontalInnerLocks(const HorizontalPath& path, std::vector<GraphPoint>& points,
                              int first);

}  // namespace vantor::tav
