// Retiming footsteps with the track view's tools. The footsteps alone change here; the motion
// follows when the edit ends (`CommitEdit`), which also takes back a retiming that does not work.

#include <cmath>

#include "host/scene/time_settings.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/master/figure_master.h"
#include "tav/motion/footsteps/footstep_editing.h"
#include "tav/motion/footsteps/freeform_spans.h"

namespace vantor::tav {
namespace {

// Which footsteps the pass looks at. With `kSelected` a selected one may still change places with
// an unselected neighbour.
enum class Resort { kAll, kSelected };

TimeValue Rounded(double ticks) { return static_cast<TimeValue>(std::lround(ticks)); }

/// One pass that swaps each footstep with a neighbour in the sequence that it has overtaken.
void ResortSteps(FootstepSequence& steps, Resort which) {
  const auto start = [&](int step) { return steps.Contact(step).time; };
  // A footstep swapped forward is met again at its new place, so it can travel on in the same
  // pass: starts of 30, 10, 20 become 10, 30, 20 and then 10, 20, 30. Equal starts stay as they
  // are.
  for (int step = 0; step < steps.Count(); ++step) {
    if (which == Resort::kSelected && !steps.Selected(step)) continue;
    if (step > 0 && start(step) < start(step - 1)) {
      FootSwapSteps(steps, step - 1, step);
    } else if (step + 1 < steps.Count() && start(step) > start(step + 1)) {
      FootSwapSteps(steps, step, step + 1);
    }
  }
}

/// A footstep keeps its length and moves to the time of its touch-down; or one end moves alone.
/// Returns how far the mapped time moved.
TimeValue MapSelectedEnds(FootstepInterval& contact, bool start, bool end, const TimeMap& map,
                          TimeValue frame) {
  if (start && end) {
    const TimeValue to = map(contact.time);
    const TimeValue offset = to - contact.time;
    contact.time = to;
    return offset;
  }
  if (start) {
    // The lift-off is read before the time changes, because `End()` follows from the time. A
    // contact of 100 to 180 whose start maps to 120 keeps its end and shrinks to 60.
    const TimeValue lift = contact.End();
    const TimeValue to = map(contact.time);
    const TimeValue offset = to - contact.time;
    contact.time = to;
    contact.dur = lift - to;
    return offset;
  }
  // The end is mapped by the contact's last frame, not by the tick after it. With frames of 10
  // ticks, a contact at 100 lasting 80 has its last frame at 170; if that maps to 190, the length
  // becomes 100. The caller must see to it that at least one end is selected, since neither would
  // land here too.
  const TimeValue last = contact.End() - frame;
  const TimeValue to = map(last);
  contact.dur = to + frame - contact.time;
  return to - last;
}

}  // namespace

// Applies a drag's time map to all footsteps, or to the selected ends with an optional slide of
// the others. The undo record goes in before anything changes. The sequence is put back in order
// and the figure's range updated only after every contact has its new time.
void FootstepTrackController::MapKeys(const TimeMap& map, Flags<MapFlag> flags) {
  if (!HasFigure() || trackOptions.spanMode) return;
  master_->PutUndoRecord(UndoScope::kMotion);
  // The end of the drag explains why nothing moved.
  if (!master_->NoKeysWithFootsteps()) return MarkRetimed(std::nullopt);
  FootstepSequence& steps = Steps();
  const TimeValue frame = GetTicksPerFrame();
  std::optional<StepRange> mapped;
  if (flags.Has(MapFlag::kAll)) {
    for (int step = 0; step < steps.Count(); ++step) {
      FootstepInterval& contact = steps.Contact(step);
      // Both ends are mapped from the old contact before either is written. When the map doubles
      // times and a frame is 10 ticks, a contact at 100 lasting 80 goes to 200 and lasts 340 + 10
      // - 200 = 150.
      const TimeValue start = map(contact.time);
      const TimeValue end = map(contact.End() - frame);
      contact.time = start;
      contact.dur = end + frame - start;
    }
    if (!steps.Empty()) mapped = StepRange{0, steps.Count() - 1};
  } else if (flags.Has(MapFlag::kSelected)) {
    const bool backwards = flags.Has(MapFlag::kBackwards);
    // An unselected footstep slides by the offset of the selected one met last. Those met before
    // the first selected one stay, as the offset is still zero. Walking backwards therefore slides
    // the earlier footsteps instead of the later ones.
    TimeValue offset = 0;
    for (int i = 0; i < steps.Count(); ++i) {
      const int step = backwards ? steps.Count() - 1 - i : i;
      const bool start = steps.startSelected[step], end = steps.endSelected[step];
      FootstepInterval& contact = steps.Contact(step);
      if (start || end) {
        offset = MapSelectedEnds(contact, start, end, map, frame);
        mapped = mapped ? StepRange{std::min(mapped->first, step), std::max(mapped->last, step)}
                        : StepRange{step, step};
      } else if (flags.Has(MapFlag::kSlide)) {
        contact.time += offset;
      }
    }
  }
  // This stands before the return below, so an overridden range is mapped even when no footstep
  // was.
  if (flags.Has(MapFlag::kRangeToo) && master_->footstepRangeOverridden) {
    master_->footstepRange = {map(master_->footstepRange.start), map(master_->footstepRange.end)};
  }
  if (!mapped) return;
  MarkRetimed(mapped);
  ResortSteps(steps, Resort::kSelected);
  FootRevalidateFreeform(steps);
  master_->UpdateFootstepRange();
  NotifyDependents();
}

// Footsteps wholly inside the span scale about its start, and those that begin after it shift by
// its change in length. One that straddles either edge keeps its time and length. For a span of
// 100 to 200 and a factor of 2, a contact from 120 with its last tick at 160 becomes 140 to 220,
// and one at 250 moves to 350.
void FootstepTrackController::ScaleTimeSpan(Interval span, float factor) {
  if (!HasFigure() || trackOptions.spanMode || span.IsEmpty()) return;
  master_->PutUndoRecord(UndoScope::kMotion);
  FootstepSequence& steps = Steps();
  if (steps.Empty()) return;
  // Taken in double, so that the ends of a very long span cannot overflow the subtraction.
  const double length = double(span.end) - span.start;
  const auto scaled = [&](TimeValue t) { return Rounded((t - span.start) * factor + span.start); };
  for (int step = 0; step < steps.Count(); ++step) {
    FootstepInterval& contact = steps.Contact(step);
    const TimeValue last = contact.End() - 1;
    if (contact.time >= span.start && last <= span.end) {
      contact.time = scaled(contact.time);
      contact.dur = scaled(last) - contact.time + 1;
    } else if (contact.time > span.end) {
      contact.time += Rounded(length * factor - length);
    }
  }
  MarkRetimed(StepRange{0, steps.Count() - 1});
  ResortSteps(steps, Resort::kAll);
  FootUpdateFreeformSpans(steps);
  master_->UpdateFootstepRange();
  NotifyDependents();
}

// Opens a gap by shifting every footstep that starts at or after `at`. One already under way at
// that time keeps its touch-down and its length: for `at` = 100 and `amount` = 40, a start of 100
// becomes 140 and a start of 90 stays.
void FootstepTrackController::InsertTimeSpan(TimeValue at, TimeValue amount) {
  if (!HasFigure() || trackOptions.spanMode) return;
  master_->PutUndoRecord(UndoScope::kMotion);
  FootstepSequence& steps = Steps();
  std::optional<StepRange> moved;
  for (int step = 0; step < steps.Count(); ++step) {
    FootstepInterval& contact = steps.Contact(step);
    if (contact.time < at) continue;
    contact.time += amount;
    // The steps come in rising order, so the first one found stays the range's start and each
    // later one becomes its end.
    moved = moved ? StepRange{moved->first, step} : StepRange{step, step};
  }
  if (!moved) return;
  MarkRetimed(moved);
  ResortSteps(steps, Resort::kAll);
  FootUpdateFreeformSpans(steps);
  master_->UpdateFootstepRange();
  master_->NotifyDependents();
}

}  // namespace vantor::tav
