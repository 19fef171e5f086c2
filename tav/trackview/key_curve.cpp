/*
 * Maps frames to fractional key indices and reads from a timing graph the values of u that its
 * percentages are measured by.
 */
#include "tav/trackview/key_curve.h"

#include <algorithm>

namespace vantor::tav {
namespace {

constexpr int kLeastCurveKeys = 2;

}  // namespace

float FractionalKeyIndex(const TimingGraph& graph, TimeValue frame) {
  const int next = GraphCountBefore(graph, frame);
  if (next <= 0) return 0;
  if (next >= graph.Count()) return static_cast<float>(graph.Count() - 1);
  const double span = double(graph.Frame(next)) - graph.Frame(next - 1);
  // With keys at frames 100 and 200, frame 130 gives next = 1 and back = 0.7, hence index 0.3.
  const double back = span == 0 ? 0 : (double(graph.Frame(next)) - frame) / span;
  return static_cast<float>(next - back);
}

std::optional<CurveScale> CurveScaleOf(const TimingGraph& graph) {
  if (graph.Count() < kLeastCurveKeys) return std::nullopt;
  const CurveScale scale{GraphUAtFrame(graph, 0), GraphUAtFrame(graph, GraphLastFrame(graph)),
                         graph.U(graph.Count() - 1)};
  // CurvePercent divides by the curve's height and KeyPercent by keyTop, so neither may be zero.
  if (scale.curveTop == scale.curveBase || scale.keyTop == 0) return std::nullopt;
  return scale;
}

IndexRange CurveIndexRange(const TimingGraph& graph, Interval frames) {
  return {FractionalKeyIndex(graph, std::max(frames.start, 0)),
          FractionalKeyIndex(graph, frames.end)};
}

}  // namespace vantor::tav
