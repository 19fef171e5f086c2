// Finding keys by time in a timing graph.

#include <algorithm>

#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {
namespace {

// The halving step has no branch to mispredict, which matters in the dozen searches of every
// evaluated pose.
template <class Test>
int CountByHalves(const TimingGraph& graph, Test test) {
  if (graph.Empty()) return 0;
  int first = 0;
  for (int length = graph.Count(); length > 1;) {
    const int half = length / 2;
    first += test(graph.Frame(first + half)) ? half : 0;
    length -= half;
  }
  return test(graph.Frame(first)) ? first + 1 : first;
}

// The number of leading points whose frame passes `test`, which holds for a first part of them.
//
// A pose asks the same graph about the same time several times, and a long track's points lie
// far apart in memory; so the count that the last search found is tried first. For points in time
// order it is the answer exactly when the point before it passes and the point at it does not.
template <class Test>
int CountLeading(const TimingGraph& graph, Test test) {
  const int hint = graph.SearchHint();
  if (hint <= graph.Count() && (hint == 0 || test(graph.Frame(hint - 1))) &&
      (hint == graph.Count() || !test(graph.Frame(hint)))) {
    return hint;
  }
  const int count = CountByHalves(graph, test);
  graph.SetSearchHint(count);
  return count;
}

void WidenSpan(const TimingGraph& graph, TimeValue a, TimeValue b, int keys, TimeValue& from,
               TimeValue& to) {
  int first = 0, last = 0;
  GraphKeyRange(graph, a, b, first, last);
  from = graph.Empty() ? a : graph.Frame(std::max(first - keys, 0));
  to = graph.Empty() ? b : graph.Frame(std::min(last + keys, graph.Count() - 1));
}

}  // namespace

TimeValue GraphFirstFrame(const TimingGraph& graph) { return graph.Empty() ? 0 : graph.Frame(0); }

TimeValue GraphLastFrame(const TimingGraph& graph) {
  return graph.Empty() ? 0 : graph.Frame(graph.Count() - 1);
}

int GraphCountBefore(const TimingGraph& graph, TimeValue time) {
  return CountLeading(graph, [time](TimeValue frame) { return frame < time; });
}

int GraphCountUpTo(const TimingGraph& graph, TimeValue time) {
  return CountLeading(graph, [time](TimeValue frame) { return frame <= time; });
}

bool GraphHasFrame(const TimingGraph& graph, TimeValue time) {
  const int count = GraphCountUpTo(graph, time);
  return count > 0 && graph.Frame(count - 1) == time;
}

int GraphKeyIndexAtFrame(const TimingGraph& graph, TimeValue time) {
  return graph.Empty() ? -1 : std::max(GraphCountUpTo(graph, time) - 1, 0);
}

int GraphIndexAfterFrame(const TimingGraph& graph, TimeValue time) {
  const bool onLastKey = !graph.Empty() && time == GraphLastFrame(graph);
  return onLastKey ? graph.Count() - 1 : GraphCountUpTo(graph, time);
}

int GraphIndexBeforeFrame(const TimingGraph& graph, TimeValue time) {
  return std::max(GraphCountBefore(graph, time) - 1, 0);
}

int GraphNextKeyIndex(const TimingGraph& graph, TimeValue time) {
  const int next = GraphCountUpTo(graph, time);
  return next < graph.Count() ? next : 0;
}

int GraphPrevKeyIndex(const TimingGraph& graph, TimeValue time) {
  const int before = GraphCountBefore(graph, time);
  return (before > 0 ? before : graph.Count()) - 1;
}

void GraphKeyRange(const TimingGraph& graph, TimeValue a, TimeValue b, int& first, int& last) {
  first = GraphHasFrame(graph, a) ? GraphKeyIndexAtFrame(graph, a) : GraphIndexAfterFrame(graph, a);
  last = GraphKeyIndexAtFrame(graph, b);
}

void GraphFrameSpan1(const TimingGraph& graph, TimeValue a, TimeValue b, TimeValue& from,
                     TimeValue& to) {
  WidenSpan(graph, a, b, 1, from, to);
}

void GraphFrameSpan2(const TimingGraph& graph, TimeValue a, TimeValue b, TimeValue& from,
                     TimeValue& to) {
  WidenSpan(graph, a, b, 2, from, to);
}

bool GraphFramesIncreasing(const TimingGraph& graph) {
  for (int i = 0; i < graph.Count(); ++i) {
    if (graph.Frame(i) <= (i > 0 ? graph.Frame(i - 1) : -1)) return false;
  }
  return true;
}

bool GraphFramesWithin(const TimingGraph& graph, TimeValue a, TimeValue b) {
  for (int i = 0; i < graph.Count(); ++i) {
    if (graph.Frame(i) < a || graph.Frame(i) > b) return false;
  }
  return true;
}

}  // namespace vantor::tav
