// Cutting a span out of a timing graph, and joining one graph onto another, without their keys.
//
// The key lists do both for a graph and its keys together (ExtractKeys, SpliceKeysAt); these are
// the same edits on a graph alone. The points that arrive are numbered afresh from their new index,
// and the handles are worked out again from the frames.
#pragma once

#include "host/geom/interval.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

/// `dst` becomes the points of `src` in [a, b], moved by -a.
void ExtractGraphRange(const TimingGraph& src, TimingGraph& dst, TimeValue a, TimeValue b);

/// `dst` keeps its points before `time` and takes all of `src`, moved by `time`.
void SpliceGraphAt(const TimingGraph& src, TimingGraph& dst, TimeValue time);

}  // namespace vantor::tav
