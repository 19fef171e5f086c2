// The timing graph's curve and its edits. Searching is in graph_search.cpp.

#include "tav/motion/tracks/timing_graph.h"

#include <algorithm>
#include <cmath>

#include "tav/motion/tracks/bezier.h"
#include "tav/motion/tracks/key_times.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

// Stands in for the slope at a point whose neighbours share a frame.
constexpr double kSlopeWithoutGap = 0.1;

struct Handles {
  GraphHandle prv;
  GraphHandle nxt;
};

// A third of the way along the chord from point `i` to point `j`.
GraphHandle ChordHandle(const TimingGraph& graph, int i, int j) {
  const double x = graph.Frame(i), u = graph.U(i);
  return {static_cast<float>(x + (graph.Frame(j) - x) / 3),
          static_cast<float>(u + (graph.U(j) - u) / 3)};
}

// The handle of inner point `i` toward its neighbour `j`. One that would pass the neighbour's u is
// drawn back along the tangent, so that the curve never runs backward.
GraphHandle TangentHandle(const TimingGraph& graph, int i, int j, double slope) {
  // Example with u as arc length: frames 0, 100, 200 and u 0, 10, 11 give slope 0.055. The
  // outgoing handle of the middle point would reach u 11.83, past 11, so it is set to u 11 at x
  // 100 + 1 / 0.055, about 118.2.
  const double x = graph.Frame(i), u = graph.U(i);
  GraphHandle handle = ChordHandle(graph, i, j);
  handle.y = static_cast<float>(u + (handle.x - x) * slope);
  const float limit = graph.U(j);
  if (j < i ? handle.y < limit : handle.y > limit) {
    handle.y = limit;
    if (slope != 0) handle.x = static_cast<float>(x + (limit - u) / slope);
  }
  return handle;
}

// An end point has no neighbour on one side, so `before` or `after` is clamped to `i` itself. That
// handle then falls on the point, and the other lies on the chord to the single neighbour.
Handles DeriveHandles(const TimingGraph& graph, int i) {
  const int before = std::max(i - 1, 0);
  const int after = std::min(i + 1, graph.Count() - 1);
  if (before == i || after == i) {
    return {ChordHandle(graph, i, before), ChordHandle(graph, i, after)};
  }
  const double gap = static_cast<double>(graph.Frame(after)) - graph.Frame(before);
  const double slope =
      gap > 0 ? (static_cast<double>(graph.U(after)) - graph.U(before)) / gap : kSlopeWithoutGap;
  return {TangentHandle(graph, i, before, slope), TangentHandle(graph, i, after, slope)};
}

}  // namespace

GraphPoint TimingGraph::Point(int i) const {
  GraphPoint point = points_[i];
  point.u = U(i);
  // While a renumbering is pending, the stored handles are stale, so they are worked out here from
  // the frames and nothing is written back. A lone point has no neighbour to derive from and keeps
  // its stored handles.
  if (renumbered_ && Count() > 1) {
    const Handles handles = DeriveHandles(*this, i);
    point.prv = handles.prv;
    point.nxt = handles.nxt;
  }
  return point;
}

std::vector<GraphPoint>& TimingGraph::EditPoints() {
  // The caller may write to any point through the reference, so the whole graph counts as edited.
  edits_.Note(0);
  if (renumbered_) {
    // Point() derives its values only while the flag is set, so the flag is cleared after the
    // loop. Overwriting in place is harmless, since frames and indices decide the result, not the
    // handles already replaced.
    for (int i = 0; i < Count(); ++i) points_[i] = Point(i);
    renumbered_ = false;
  }
  return points_;
}

// Notes no edit, so FirstEdited() still tells the caller where to start rewriting.
std::vector<GraphPoint>& TimingGraph::RewritePoints() {
  renumbered_ = false;
  return points_;
}

void SetGraphPointFrame(TimingGraph& graph, int i, TimeValue frame) {
  // An unchanged frame returns early, which avoids marking the graph as edited. Otherwise
  // EditPoints() settles any pending handles from the old frames before the new one is stored.
  if (0 <= i && i < graph.Count() && graph.Frame(i) != frame) graph.EditPoints()[i].frame = frame;
}

void EvalGraphSegment(const TimingGraph& graph, float s, float& x, float& y, int start) {
  if (graph.Empty() || !std::isfinite(s)) return;
  const float last = static_cast<float>(graph.Count() - 1);
  const float whole = std::floor(s);
  // Clamped while still a float, because converting a float beyond the range of int is undefined.
  // With `start` 1 and `s` 2.25, the segment begins at point 3 and `f` is 0.25.
  const int i = static_cast<int>(std::clamp(static_cast<float>(start) + whole, 0.0f, last));
  const GraphPoint from = graph.Point(i);
  const GraphPoint to = graph.Point(std::min(i + 1, graph.Count() - 1));
  const float f = s - whole;
  x = CubicBezier<float>(from.frame, from.nxt.x, to.prv.x, to.frame, f);
  y = CubicBezier<float>(from.u, from.nxt.y, to.prv.y, to.u, f);
}

// Handles at the thirds of a segment make the curve's time linear in its parameter, so the
// parameter of a time needs no search.
float GraphUAtFrame(const TimingGraph& graph, TimeValue time) {
  if (graph.Count() < 2 || time < graph.Frame(0)) return 0;
  const int i = GraphKeyIndexAtFrame(graph, time);
  // The last point starts no segment, so reading frame `i + 1` would run past the end.
  if (i == graph.Count() - 1) return graph.U(i);
  const double s = i + TimeFraction(time, graph.Frame(i), graph.Frame(i + 1));
  float x = 0, u = 0;
  EvalGraphSegment(graph, static_cast<float>(s), x, u);
  return u;
}

void ComputeGraphHandles(TimingGraph& graph) {
  // After a renumbering, handles are derived on demand, so there is nothing to store.
  if (graph.renumbered_ || graph.Count() < 2) return;
  graph.edits_.Note(0);
  for (int i = 0; i < graph.Count(); ++i) {
    const Handles handles = DeriveHandles(graph, i);
    graph.points_[i].prv = handles.prv;
    graph.points_[i].nxt = handles.nxt;
  }
}

void RenumberGraph(TimingGraph& graph) { graph.renumbered_ = true; }

void SnapGraphFrames(TimingGraph& graph) {
  // At 160 ticks a frame, 239 becomes 160 and 240 becomes 320. Neighbouring points can therefore
  // end up on the same frame.
  for (GraphPoint& point : graph.EditPoints()) point.frame = SnapToFrame(point.frame);
}

void InitTimingGraph(TimingGraph& graph) {
  graph.edits_.Note(0);
  graph.points_.clear();
  graph.renumbered_ = false;
}

void InsertGraphPoint(TimingGraph& graph, int index, TimeValue time) {
  // Taken by value, since the insertion below may move the storage. An `index` equal to the count
  // appends a blank point; a larger one is not allowed.
  GraphPoint point = index < graph.Count() ? graph.points_[index] : GraphPoint{};
  point.frame = time;
  point.locked = false;
  graph.edits_.Note(index);
  graph.points_.insert(graph.points_.begin() + index, point);
  RenumberGraph(graph);
}

void DeleteGraphPoint(TimingGraph& graph, int index) {
  graph.edits_.Note(index);
  graph.points_.erase(graph.points_.begin() + index);
  RenumberGraph(graph);
}

void CopyGraphPoint(TimingGraph& dst, const TimingGraph& src, int i, int j) {
  // Copied before `dst` is touched, so both graphs may be the same one. The point keeps its u and
  // handles, as no renumbering follows.
  const GraphPoint point = src.Point(j);
  std::vector<GraphPoint>& points = dst.EditPoints();
  if (i >= dst.Count()) points.resize(i + 1);
  points[i] = point;
}

void JoinGraphs(TimingGraph& dst, int keep, const TimingGraph& src, int first, int end,
                TimeValue shift) {
  // Settles the kept points' u and clears the pending flag; otherwise ComputeGraphHandles would
  // return without doing anything. `src` must be another graph, as it is read after this one is
  // cut.
  std::vector<GraphPoint>& points = dst.EditPoints();
  points.resize(keep);
  for (int i = first; i < end; ++i) {
    GraphPoint point = src.Point(i);
    point.frame += shift;
    // With `keep` 2, `first` 1 and `end` 3, source points 1 and 2 become points 2 and 3, with u 2
    // and 3. Their copied handles still refer to unshifted times until they are recomputed below.
    point.u = static_cast<float>(points.size());
    points.push_back(point);
  }
  ComputeGraphHandles(dst);
}

}  // namespace vantor::tav
