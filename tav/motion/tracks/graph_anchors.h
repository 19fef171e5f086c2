// Named access to the anchor of a timing graph's point. KeyMarks says what each field means.
#pragma once

#include "host/geom/interval.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

// No accessor here checks `i`; it goes to Marks as given, so the caller keeps it within the
// graph's points.
inline float GraphPointStepFraction(const TimingGraph& graph, int i) {
  return graph.Marks(i).stepFraction;
}
inline int GraphPointStepIndex(const TimingGraph& graph, int i) { return graph.Marks(i).stepIndex; }
inline AnchorKind GraphPointAnchorKind(const TimingGraph& graph, int i) {
  return graph.Marks(i).anchorKind;
}
inline TimeValue GraphPointAnchorBase(const TimingGraph& graph, int i) {
  return graph.Marks(i).anchorBase;
}
inline TimeValue GraphPointAnchorOffset(const TimingGraph& graph, int i) {
  return graph.Marks(i).anchorOffset;
}

// Writes through what Marks returns, so the graph itself changes, and the point's other marks stay
// as they were.
inline void SetGraphPointStepFraction(TimingGraph& graph, int i, float fraction) {
  graph.Marks(i).stepFraction = fraction;
}
inline void SetGraphPointStepIndex(TimingGraph& graph, int i, int index) {
  graph.Marks(i).stepIndex = index;
}
// Changes the kind alone. The base and the offset keep their old values, so a caller that switches
// kinds sets them separately.
inline void SetGraphPointAnchorKind(TimingGraph& graph, int i, AnchorKind kind) {
  graph.Marks(i).anchorKind = kind;
}
// Writes the anchor's base, the same field that GraphPointAnchorBase reads.
inline void SetGraphPointAnchorAux(TimingGraph& graph, int i, TimeValue base) {
  graph.Marks(i).anchorBase = base;
}
inline void SetGraphPointAnchorOffset(TimingGraph& graph, int i, TimeValue offset) {
  graph.Marks(i).anchorOffset = offset;
}

}  // namespace vantor::tav
