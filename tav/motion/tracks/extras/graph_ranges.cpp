/*
 * Expresses both edits as one `JoinGraphs` call: the points `dst` keeps, the run of `src` that
 * follows, and its shift.
 */
#include "tav/motion/tracks/extras/graph_ranges.h"

namespace vantor::tav {

void ExtractGraphRange(const TimingGraph& src, TimingGraph& dst, TimeValue a, TimeValue b) {
  JoinGraphs(dst, 0, src, GraphCountBefore(src, a), GraphCountUpTo(src, b), -a);
}

void SpliceGraphAt(const TimingGraph& src, TimingGraph& dst, TimeValue time) {
  JoinGraphs(dst, GraphCountBefore(dst, time), src, 0, src.Count(), time);
}

}  // namespace vantor::tav
