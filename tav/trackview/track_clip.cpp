// Copying a stretch of a body part's keys, and pasting it into a flight that the animator keys.
//
// A paste replaces the keys in its target and makes room for the whole clip, moving the later
// keys of the same flight; keys beyond the flight belong to the footsteps and stay.

#include "tav/trackview/track_clip.h"

#include <vector>

#include "tav/controllers/slave_controller.h"
#include "tav/master/figure_master.h"
#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/editing/key_setting.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/motion/footsteps/freeform_spans.h"

namespace vantor::tav {
namespace {

/// Moves the keys from `first` on by `shift`, as long as they lie in a freeform flight.
void ShiftKeysInFlight(const FigureRecord& figure, TimingGraph& graph, int first, TimeValue shift) {
  for (int key = first; key < graph.Count(); ++key) {
    if (!AniInFreeformSpan(figure, graph.Frame(key))) break;
    SetGraphPointFrame(graph, key, graph.Frame(key) + shift);
  }
}

}  // namespace

bool CanTakeKeysOf(BodyPart target, BodyPart source) {
  return target == source || (IsArmPart(target) && IsArmPart(source)) ||
         (IsLegPart(target) && IsLegPart(source));
}

Interval PasteTarget(Interval span, Flags<PasteFlag> flags) {
  if (span.IsEmpty()) return kNever;
  const Interval target{span.start + (flags.Has(PasteFlag::kIncludeStart) ? 0 : 1),
                        span.end - (flags.Has(PasteFlag::kIncludeEnd) ? 0 : 1)};
  return target.IsEmpty() ? kNever : target;
}

std::unique_ptr<TrackClipBase> SlaveTrackController::CopyTrack(Interval span) {
  if (!HasFigure()) return nullptr;
  AniCopyFigure(TrackClipFigure, master_->Figure());
  AniCopyTracks(TrackClipFigure, master_->Figure());
  return std::make_unique<TrackClip>(span, ClassID(), SuperClassID(), part_);
}

bool SlaveTrackController::CanPasteTrack(const TrackClipBase& clip, Interval span) const {
  const auto* copied = dynamic_cast<const TrackClip*>(&clip);
  if (!copied || copied->ClassID() != ClassID() || !Graph() || span.IsEmpty()) return false;
  const TimeValue clipEnd = span.start + SpanLength(clip.span) - 1;
  const TimeValue end = SpanLength(span) < SpanLength(clip.span) ? clipEnd : span.end;
  if (!FootRangeInFreeformSpan(master_->Figure().steps, span.start, end)) return false;
  return CanTakeKeysOf(part_, copied->Part());
}

void SlaveTrackController::PasteTrack(const TrackClipBase& clip, Interval span,
                                      Flags<PasteFlag> flags) {
  TimingGraph* graph = Graph();
  const auto* copied = dynamic_cast<const TrackClip*>(&clip);
  if (!graph || !copied || span.IsEmpty()) return;
  const TimingGraph* source = TrackClipFigure.TrackGraph(copied->Part());
  FigureRecord& figure = master_->Figure();
  if (!source || FootAnyUnkeyed(figure.steps)) return;
  master_->PutUndoRecord(UndoScope::kMotion);

  const Interval target = PasteTarget(span, flags);
  const TimeValue targetLength = target.IsEmpty() ? 0 : std::max(SpanLength(target) - 1, 0);
  const TimeValue clipLength = SpanLength(clip.span) - 1;
  if (targetLength > 0) {
    // Keys bound to footsteps survive the removal, so the times are gathered first.
    std::vector<TimeValue> doomed;
    for (int key = GraphCountBefore(*graph, target.start);
         key < graph->Count() && graph->Frame(key) <= target.end; ++key) {
      doomed.push_back(graph->Frame(key));
    }
    for (const TimeValue t : doomed) figure.SetKey(part_, t, true);
    if (!flags.Has(PasteFlag::kNoClosingUp)) {
      ShiftKeysInFlight(figure, *graph, GraphCountUpTo(*graph, target.end), -targetLength);
    }
  }
  ShiftKeysInFlight(figure, *graph, GraphCountBefore(*graph, span.start), clipLength);

  int at = GraphCountBefore(*graph, span.start);
  for (int key = 0; key < source->Count(); ++key) {
    const TimeValue t = source->Frame(key);
    if (!clip.span.Contains(t)) continue;
    AniPasteKey(figure, TrackClipFigure, copied->Part(), part_, key, at++,
                span.start + t - clip.span.start);
  }
  ComputeGraphHandles(*graph);    // Keys that only moved keep no handles of their old gaps.
  master_->MarkKeysMoved(part_);  // A paste that puts keys out of order is taken back.
  KeyCountChanged();
}

}  // namespace vantor::tav
