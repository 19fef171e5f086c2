// The times of a track's keys, and the curve that turns a time into a spline parameter.
//
// A key holds no time of its own: key i of a track belongs to point i of the track's graph. The
// track's spline is parameterised by u, and between two points the graph runs from one u to the
// next along a cubic Bezier curve, so that motion does not jerk where the spacing of keys changes.
// u is the key's index on every track but the horizontal path, where it is arc length.
//
// Inserting or deleting a point renumbers every u and moves every handle. The graph only notes that
// this is due and derives both from the frames when they are asked for, so that building a track
// key by key stays linear.
#pragma once

#include <vector>

#include "host/geom/interval.h"
#include "tav/motion/tracks/watched_vector.h"

namespace vantor::tav {

/// What a leg key's time is tied to.
enum class AnchorKind : int { kInContact = 0, kInGap = 1, kBeforeFirst = 2, kAfterLast = 3 };

/// What the track view and the footstep editor note about a key. None of it shapes the curve.
struct KeyMarks {
  bool selected = false;
  bool locked = false;  ///< Bound to a footstep: key editing must not delete it.

  // The anchor, by which a key keeps its place in the gait when footsteps are retimed.
  float stepFraction = 0;  ///< How far through its anchoring span the key lies.
  int stepIndex = 0;       ///< The span: a contact for leg keys, else a gait transition.
  AnchorKind anchorKind = AnchorKind::kInContact;  ///< Leg keys only.
  TimeValue anchorBase = 0;                        ///< Leg keys only: start of the span.
  TimeValue anchorOffset = 0;  ///< Leg keys only: the span's length, or time past the last contact.

  bool operator==(const KeyMarks&) const = default;
};

/// A Bezier control point: x in ticks, y in u.
struct GraphHandle {
  float x = 0;
  float y = 0;

  bool operator==(const GraphHandle&) const = default;
};

struct GraphPoint : KeyMarks {
  TimeValue frame = 0;  ///< The key's time, in ticks.
  float u = 0;
  GraphHandle prv;  ///< Incoming handle.
  GraphHandle nxt;  ///< Outgoing handle.

  bool operator==(const GraphPoint&) const = default;
};

/// Points in time order. Snapping to frames can leave two on one frame.
class TimingGraph {
 public:
  int Count() const { return static_cast<int>(points_.size()); }
  bool Empty() const { return points_.empty(); }

  TimeValue Frame(int i) const { return points_[i].frame; }
  float U(int i) const { return renumbered_ ? static_cast<float>(i) : points_[i].u; }
  const KeyMarks& Marks(int i) const { return points_[i]; }
  KeyMarks& Marks(int i) {
    edits_.Note(i);
    return points_[i];
  }

  /// The whole of point i, handles included.
  GraphPoint Point(int i) const;

  /// The points, to change frames, u or handles. Costs a pass over the graph after it was
  /// renumbered; the reference is good until the next insertion, deletion or renumbering.
  std::vector<GraphPoint>& EditPoints();

  /// The same, for a caller that keeps u and handles of its own and sets them for every point from
  /// FirstEdited() on: what a renumbering would have put there is not worked out first, and the
  /// points before it keep what that caller stored when it last called ForgetEdits.
  std::vector<GraphPoint>& RewritePoints();

  /// The first point that may have changed since ForgetEdits: one inserted or deleted, and those
  /// that moved up or down for it, one reached through the writable Marks, or any through
  /// EditPoints. A renumbering changes no stored point. A copied graph counts as changed
  /// throughout.
  int FirstEdited() const { return edits_.First(Count()); }
  void ForgetEdits() { edits_.Clear(); }

  /// What the last search by time found, for the next one to try first (graph_search.cpp). Only a
  /// guess, checked against the frames, so no change of the points needs to touch it.
  int SearchHint() const { return searchHint_; }
  void SetSearchHint(int count) const { searchHint_ = count; }

 private:
  friend void InitTimingGraph(TimingGraph&);
  friend void RenumberGraph(TimingGraph&);
  friend void ComputeGraphHandles(TimingGraph&);
  friend void InsertGraphPoint(TimingGraph&, int, TimeValue);
  friend void DeleteGraphPoint(TimingGraph&, int);

  std::vector<GraphPoint> points_;
  bool renumbered_ = false;  // The stored u and handles are out of date; the frames decide them.
  EditedFrom edits_;
  mutable int searchHint_ = 0;
};

// --- Points. Indices are not checked unless a declaration says so. ---

inline TimeValue GraphPointFrame(const TimingGraph& graph, int i) { return graph.Frame(i); }
inline float GraphPointU(const TimingGraph& graph, int i) { return graph.U(i); }

/// The time of the first or last point; 0 for an empty graph.
TimeValue GraphFirstFrame(const TimingGraph& graph);
TimeValue GraphLastFrame(const TimingGraph& graph);

/// Moves a point and leaves the handles. An index outside the graph is ignored.
void SetGraphPointFrame(TimingGraph& graph, int i, TimeValue frame);

// --- Searching, in logarithmic time. ---

bool GraphHasFrame(const TimingGraph& graph, TimeValue time);

/// The key in force: the last at or before `time`; 0 before the first; -1 for an empty graph.
int GraphKeyIndexAtFrame(const TimingGraph& graph, TimeValue time);

/// The first key after `time`, where a new key would go. Exactly on the last key it is that key.
int GraphIndexAfterFrame(const TimingGraph& graph, TimeValue time);

/// The last key before `time`; 0 when there is none.
int GraphIndexBeforeFrame(const TimingGraph& graph, TimeValue time);

/// How many keys lie before `time`: the index of the first at or after it.
int GraphCountBefore(const TimingGraph& graph, TimeValue time);

/// How many keys lie at or before `time`: the index of the first after it.
int GraphCountUpTo(const TimingGraph& graph, TimeValue time);

/// The first key after, or the last before, `time`; both wrap round at the ends.
int GraphNextKeyIndex(const TimingGraph& graph, TimeValue time);
int GraphPrevKeyIndex(const TimingGraph& graph, TimeValue time);

/// The first key at or after `a`, and the key in force at `b`.
void GraphKeyRange(const TimingGraph& graph, TimeValue a, TimeValue b, int& first, int& last);

/// [a, b] widened to the keys one, or two, beyond those within it; [a, b] for an empty graph.
void GraphFrameSpan1(const TimingGraph& graph, TimeValue a, TimeValue b, TimeValue& from,
                     TimeValue& to);
void GraphFrameSpan2(const TimingGraph& graph, TimeValue a, TimeValue b, TimeValue& from,
                     TimeValue& to);

/// Whether no frame is negative and each is later than the one before.
bool GraphFramesIncreasing(const TimingGraph& graph);

/// Whether every frame lies in [a, b].
bool GraphFramesWithin(const TimingGraph& graph, TimeValue a, TimeValue b);

// --- The curve. ---

/// The curve's time `x` and key parameter `y`, `s` segments on from point `start`.
void EvalGraphSegment(const TimingGraph& graph, float s, float& x, float& y, int start = 0);

/// The key parameter at `time`: 0 before the first point or with fewer than two, the last point's
/// from there on.
float GraphUAtFrame(const TimingGraph& graph, TimeValue time);

/// Sets each point's handles along the slope between its neighbours, a third of the way to each.
void ComputeGraphHandles(TimingGraph& graph);

/// Makes u the index of every point, with handles to match.
void RenumberGraph(TimingGraph& graph);

/// Rounds every frame to a whole frame and leaves the handles.
void SnapGraphFrames(TimingGraph& graph);

// --- Adding and removing points. A key list does this for its own graph. ---

/// Empties the graph.
void InitTimingGraph(TimingGraph& graph);

/// Inserts an unlocked point and renumbers. It inherits the selection and anchor of the point that
/// it displaces.
void InsertGraphPoint(TimingGraph& graph, int index, TimeValue time);

/// Removes a point and renumbers.
void DeleteGraphPoint(TimingGraph& graph, int index);

/// Copies point `j` of `src` to point `i` of `dst`, which grows to hold it.
void CopyGraphPoint(TimingGraph& dst, const TimingGraph& src, int i, int j);

inline void CopyTimingGraph(TimingGraph& dst, const TimingGraph& src) { dst = src; }

/// `dst` keeps its first `keep` points and takes points [first, end) of `src`, moved by `shift`
/// ticks. Their u is their new index; the kept points' u stays.
void JoinGraphs(TimingGraph& dst, int keep, const TimingGraph& src, int first, int end,
                TimeValue shift);

}  // namespace vantor::tav
