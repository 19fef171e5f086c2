// Finding, adding and deleting the keys of a slave controller's track.

#include <algorithm>
#include <ranges>

#include "host/geom/assertion.h"
#include "tav/controllers/slave_controller.h"
#include "tav/master/figure_master.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

/// Whether the part's keys move the body, and so every other part.
bool MovesWholeFigure(BodyPart part) {
  return IsLegPart(part) || IsBodyTrack(part) || part == BodyPart::kSpine ||
         part == BodyPart::kPelvis;
}

}  // namespace

// Null while the controller has no figure. Callers that go on to use master_ or the keys test this
// first, or test KeyIndexAtTime, which is -1 in that case.
TimingGraph* SlaveTrackController::Graph() const {
  return HasFigure() ? master_->Figure().TrackGraph(part_) : nullptr;
}

// The number of keys before the span is also the index of the first key in it. With one key before
// the start and three up to the end, the range is 1, 2.
std::ranges::iota_view<int, int> SlaveTrackController::KeysWithin(const TimingGraph& graph,
                                                                  Interval span) {
  const int first = GraphCountBefore(graph, span.start);
  // An iota range must not end before it begins, so a span that ends before its start gives an
  // empty range instead.
  return std::views::iota(first, std::max(first, GraphCountUpTo(graph, span.end)));
}

// The links of a part share one track, so at most its first link answers for it. IsAnimated is the
// opposite of this.
bool SlaveTrackController::SecondaryTrack() const {
  return !IsTrack(part_) || link_ > 0 || IsDigitPart(part_) || part_ == BodyPart::kHead;
}

int SlaveTrackController::KeyCount() const {
  const TimingGraph* graph = Graph();
  return graph ? graph->Count() : kNoKeys;
}

// Gives -1 both without a graph and when no key lies exactly at t. AddKeyAtTime and DeleteKeyAt go
// by the sign.
int SlaveTrackController::KeyIndexAtTime(TimeValue t) const {
  const TimingGraph* graph = Graph();
  return graph && GraphHasFrame(*graph, t) ? GraphKeyIndexAtFrame(*graph, t) : -1;
}

std::optional<TimeValue> SlaveTrackController::NextKeyTime(TimeValue t,
                                                           KeyDirection direction) const {
  const TimingGraph* graph = Graph();
  // An empty graph has no key whose frame could be asked for below.
  if (!graph || graph->Empty()) return std::nullopt;
  const bool next = direction == KeyDirection::kNext;
  return graph->Frame(next ? GraphNextKeyIndex(*graph, t) : GraphPrevKeyIndex(*graph, t));
}

// Appends to the times already there. The result is not how many were added but how many keys come
// before the span, which is the track index of the first one added.
int SlaveTrackController::CollectKeyTimes(std::vector<TimeValue>& times, Interval span) const {
  const TimingGraph* graph = Graph();
  if (!graph) return 0;
  for (const int key : KeysWithin(*graph, span)) times.push_back(graph->Frame(key));
  return GraphCountBefore(*graph, span.start);
}

int SlaveTrackController::SelectedKeyCount() const {
  const TimingGraph* graph = Graph();
  // A controller without a graph answers 1 here, not 0.
  if (!graph) return 1;
  int count = 0;
  for (int key = 0; key < graph->Count(); ++key) count += graph->Marks(key).selected;
  return count;
}

// An index at or past the key count leaves the current key as it was.
void SlaveTrackController::SetCurrentKey(int index) {
  if (Graph() && assert1(index < KeyCount())) currentKey_ = index;
}

// Keys at t the posture that the figure has at source. With source 10, t 40 and the display at 25,
// the figure is evaluated at 10, keyed at 40, and evaluated at 25 again so that the display time
// is kept.
void SlaveTrackController::KeyPostureOf(TimeValue source, TimeValue t) {
  master_->PutUndoRecord(UndoScope::kMotion);
  const TimeValue shown = master_->evalTime;
  master_->EvaluateAt(source);
  // The last argument tells SetKey to delete. It is false here and true in DeleteKeyAt and
  // DeleteKeys.
  master_->Figure().SetKey(part_, t, false);
  master_->EvaluateAt(shown);
}

// Unlike AddKeyAtTime, this goes ahead where a key already stands at t, and it tells every
// dependent of the master, whatever the part.
void SlaveTrackController::AddKey(TimeValue source, TimeValue t) {
  if (!Graph() || !master_->CanKeyAt(t, true)) return;
  KeyPostureOf(source, t);
  master_->UpdateDeleteKeyButton();
  master_->InvalidateEvalCache();
  master_->NotifyDependents();
}

void SlaveTrackController::AddKeyAtTime(TimeValue t) {
  if (!Graph() || KeyIndexAtTime(t) >= 0 || !master_->CanKeyAt(t, false)) return;
  KeyPostureOf(t, t);
  KeyCountChanged();
}

// Shows the warning itself, so callers simply give up on false. It reads master_, so they make
// sure of a graph first.
bool SlaveTrackController::CanDeleteKeys() const {
  if (!FootAnyUnkeyed(master_->Figure().steps)) return true;
  ShowResWarning(StringId::kDeleteKeyWithUnkeyedSteps);
  return false;
}

void SlaveTrackController::DeleteKeyAt(TimeValue t) {
  const int key = KeyIndexAtTime(t);
  // The order matters: a key index of 0 or more proves that there is a graph to read the marks
  // from, and the warning comes up only for a key that could otherwise go.
  if (key < 0 || Graph()->Marks(key).locked || !CanDeleteKeys()) return;
  master_->PutUndoRecord(UndoScope::kMotion);
  master_->Figure().SetKey(part_, t, true);
  KeyCountChanged();
}

void SlaveTrackController::DeleteKeys(KeyScope scope) {
  const TimingGraph* graph = Graph();
  if (!graph || !CanDeleteKeys()) return;
  master_->PutUndoRecord(UndoScope::kMotion);
  // Times are gathered before anything is deleted, since each deletion would shift the indices of
  // later keys. A time still names its key.
  std::vector<TimeValue> doomed;
  for (int key = graph->Count() - 1; key >= 0; --key) {
    const KeyMarks& marks = graph->Marks(key);
    // A locked key stays even when the scope is kAll.
    if (!marks.locked && (marks.selected || scope == KeyScope::kAll))
      doomed.push_back(graph->Frame(key));
  }
  for (const TimeValue t : doomed) master_->Figure().SetKey(part_, t, true);
  AniCompactTrack(master_->Figure(), part_);
  KeyCountChanged();
}

void SlaveTrackController::KeyCountChanged() {
  master_->UpdateDeleteKeyButton();
  master_->UpdateFootstepRange();
  KeysChanged();
}

// A track is shared by all links of its part, so the news starts at the first of them.
void SlaveTrackController::KeysChanged() {
  // The cache goes before the news does, so that whoever evaluates in answer to it gets the new
  // motion.
  master_->InvalidateEvalCache();
  if (MovesWholeFigure(part_)) return master_->NotifyDependents();
  // Leg parts have left through the line above, so a limb part that gets here belongs to an arm.
  master_->NotifyNode(IsLimbPart(part_)          ? WholeLimbOf(part_)
                      : part_ == BodyPart::kHead ? BodyPart::kNeck
                                                 : part_);
}

}  // namespace vantor::tav
