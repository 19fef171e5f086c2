// A body part's keys in the track view: a row of dots, which the user selects and moves in time.
//
// While some footstep has no motion yet, the keys are shown pale and cannot be edited: the next
// regeneration would replace them.

#include <algorithm>

#include "host/ui/canvas.h"
#include "tav/controllers/slave_controller.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/trackview/key_dots.h"

namespace vantor::tav {

bool SlaveTrackController::PaintTrack(Canvas& canvas, const Rect& track, const Rect& paint,
                                      const TimeAxis& time, Flags<TrackPaintFlag> flags) {
  const TimingGraph* graph = Graph();
  if (!graph) return false;
  const KeyDotLook look = KeyDotLookFor(FootAnyUnkeyed(master_->Figure().steps));
  const Interval window = PaintedTimes(time, paint, kDotReach);
  const int y = track.Center().y;
  for (int key = 0; key < graph->Count(); ++key) {
    const TimeValue frame = graph->Frame(key);
    if (frame > window.end) break;
    if (frame <= window.start) continue;
    const KeyMarks& marks = graph->Marks(key);
    const bool selected = flags.Has(TrackPaintFlag::kShowSelection) && marks.selected;
    PaintKeyDot(canvas, {time.X(frame), y}, look, selected, marks.locked);
  }
  return true;
}

void SlaveTrackController::HitTestTrack(TrackHits& hits, const Rect& hit, const Rect& track,
                                        const TimeAxis& time, Flags<TrackHitFlag> flags) {
  const TimingGraph* graph = Graph();
  if (!graph || FootAnyUnkeyed(master_->Figure().steps)) return;
  const Interval window = HitTimes(time, track);
  const int y = track.Center().y;
  for (int key = 0; key < graph->Count(); ++key) {
    const TimeValue frame = graph->Frame(key);
    if (frame > window.end) break;
    const bool selected = graph->Marks(key).selected;
    if (flags.Has(TrackHitFlag::kSelectedOnly) && !selected) continue;
    if (flags.Has(TrackHitFlag::kUnselectedOnly) && selected) continue;
    if (!hit.Contains(IPoint2{time.X(frame), y})) continue;
    hits.push_back({key, 0});
    if (flags.Has(TrackHitFlag::kFirstHit)) return;
  }
}

void SlaveTrackController::SelectKeys(std::span<const TrackHit> hits, Flags<KeySelectFlag> flags) {
  TimingGraph* graph = Graph();
  if (!graph) return;
  master_->PutUndoRecord(UndoScope::kKeySelection);
  if (flags.Has(KeySelectFlag::kClearFirst)) {
    for (int key = 0; key < graph->Count(); ++key) graph->Marks(key).selected = false;
  }
  for (const TrackHit& hit : hits) {
    if (hit.index < 0 || hit.index >= graph->Count()) continue;
    if (flags.Has(KeySelectFlag::kDeselect)) graph->Marks(hit.index).selected = false;
    if (flags.Has(KeySelectFlag::kSelect)) graph->Marks(hit.index).selected = true;
  }
  if (part_ == BodyPart::kTail) master_->EnableChainKeySpinners();
}

CommonKeyTime SlaveTrackController::SelectedKeysTime() const {
  const TimingGraph* graph = Graph();
  CommonKeyTime common;
  if (!graph) return common;
  for (int key = 0; key < graph->Count(); ++key) {
    if (!graph->Marks(key).selected) continue;
    if (common.kind == CommonKeyTime::kCommon && common.time != graph->Frame(key)) {
      return {CommonKeyTime::kMixed};
    }
    common = {CommonKeyTime::kCommon, graph->Frame(key)};
  }
  return common;
}

// Keys bound to footsteps keep their times; the footsteps' own track moves those.
void SlaveTrackController::MapKeys(const TimeMap& map, Flags<MapFlag> flags) {
  TimingGraph* graph = Graph();
  if (!graph) return;
  if (SelectedSteps(master_->Figure().steps)) {
    thePanelState.KeysMovedPending = true;  // The end of the drag explains the refusal.
    return;
  }
  if (FootAnyUnkeyed(master_->Figure().steps)) return;
  master_->PutUndoRecord(UndoScope::kMotion);
  if (!flags.Has(MapFlag::kSelected)) return;
  const bool backwards = flags.Has(MapFlag::kBackwards);
  TimeValue offset = 0;
  bool mapped = false;
  for (int i = 0; i < graph->Count(); ++i) {
    const int key = backwards ? graph->Count() - 1 - i : i;
    const KeyMarks& marks = graph->Marks(key);
    if (marks.locked) continue;
    const TimeValue frame = graph->Frame(key);
    if (marks.selected) {
      const TimeValue to = map(frame);
      offset = to - frame;
      SetGraphPointFrame(*graph, key, to);
      mapped = true;
    } else if (flags.Has(MapFlag::kSlide)) {
      SetGraphPointFrame(*graph, key, frame + offset);
    }
  }
  if (!mapped) return;
  ComputeGraphHandles(*graph);  // The curve's handles stand at the thirds of the new gaps.
  master_->MarkKeysMoved(part_);
  KeysChanged();
}

// Unlike a time map, this moves locked keys too; the end of the drag takes back any disorder.
void SlaveTrackController::MoveSelectedKeys(TimeValue t) {
  TimingGraph* graph = Graph();
  if (!graph || FootAnyUnkeyed(master_->Figure().steps)) return;
  master_->PutUndoRecord(UndoScope::kMotion);
  for (int key = 0; key < graph->Count(); ++key) {
    if (graph->Marks(key).selected) SetGraphPointFrame(*graph, key, t);
  }
  ComputeGraphHandles(*graph);
  master_->MarkKeysMoved(part_);
  KeysChanged();
}

}  // namespace vantor::tav
