// Making, releasing, deleting, copying and shaping the motion of selected footsteps.

#include <optional>

#include "host/scene/hold.h"
#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/editing/key_anchors.h"
#include "tav/motion/editing/motion_splice.h"
#include "tav/motion/editing/regeneration.h"
#include "tav/motion/editing/step_clip.h"
#include "tav/motion/figure/construction.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/footsteps/path_shaping.h"
#include "tav/motion/math/angles.h"
#include "tav/panels/footstep_page_state.h"
#include "tav/panels/footstep_pages.h"
#include "tav/panels/step_runs.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

/// The footstep whose keyed bit is clear first, and the first keyed one after it or the last.
std::optional<StepRange> UnkeyedSpan(const FootstepSequence& steps) {
  // The search stops at the last footstep without testing it, so the check after it decides
  // whether anything is unkeyed at all. The sequence must not be empty, which KeyUnkeyedFootsteps
  // makes sure of.
  int first = 0;
  while (first < steps.Count() - 1 && steps.keyed[first]) ++first;
  if (steps.keyed[first]) return std::nullopt;
  int end = first + 1;
  while (end < steps.Count() - 1 && !steps.keyed[end]) ++end;
  // When the last footstep is the first unkeyed one, end starts one past the sequence and is
  // brought back here. Of five footsteps with 1 and 2 unkeyed this gives 1 to 3; with only 4
  // unkeyed it gives 4 to 4.
  return StepRange{first, std::min(end, steps.Count() - 1)};
}

void MarkKeyed(FootstepSequence& steps, int first, int last) {
  for (int step = first; step <= last; ++step) steps.keyed.Set(step, true);
}

}  // namespace

// Only the reference measures of the clip change, not its footsteps. StartFootstepPaste later
// reads height, leg length, hip width and gravity from here, so a clip must pass through this
// before it is pasted.
void TakeProportions(FootstepSequence& clip, const FigureRecord& figure) {
  clip.footprintSize = figure.steps.footprintSize;
  clip.refHeight = AniFigureHeight(figure);
  clip.refLegLength = figure.MinLegLength();
  clip.refHipHalfWidth = figure.pelvisSize[kHipHalfWidth];
  clip.gravity = figure.gravity;
}

// An empty sequence counts as keyed, so a caller that needs footsteps has to test for them as
// well.
bool AllFootstepsKeyed(const FootstepSequence& steps) {
  for (int step = 0; step < steps.Count(); ++step) {
    if (!steps.keyed[step]) return false;
  }
  return true;
}

// Makes motion for one unkeyed span. A span that reaches the last footstep is appended as a tail;
// one with later footsteps behind it is spliced between the motion on both sides.
void FigureMaster::KeyUnkeyedFootsteps() {
  FigureRecord& figure = Figure();
  FootstepSequence& steps = figure.steps;
  if (steps.Empty()) return;
  const std::optional<StepRange> span = UnkeyedSpan(steps);
  if (!span) return;
  const auto [first, end] = *span;
  const WaitCursor waiting;
  FootSnapToFrames(steps);
  TimeValue start = 0, stop = 0;
  if (end == steps.Count() - 1) {
    FootSetEndFrame(steps, figure);
    AniStepSpliceFrames(steps, figure, first, steps.Count() - 1, start, stop);
    // The motion is read from a copy, since the figure itself is being written.
    AniCopyFigure(WorkFigure, figure);
    AniAppendStepMotion(figure, WorkFigure, start);
  } else {
    // Here end is the keyed footstep after the span, so the span itself stops one before it.
    const int last = end - 1;
    AniStepSpliceFrames(steps, figure, first, last, start, stop);
    // The splice replaces keys under the ranges of its result, which is copied from the figure: a
    // range left there by an earlier edit would let it replace the animator's keys there too.
    ClearRangeSet(figure.spliceRange);
    // Runs from the touchdown of the first unkeyed footstep to the end of the last one's contact.
    // It is set before the copies below so that SpliceFigure carries the same range.
    AddRangeToSet(figure.spliceRange, steps.Contact(first).time, steps.Contact(last).End());
    AniCopyFigure(WorkFigure, figure);
    AniCopyFigure(SpliceFigure, figure);
    AniSpliceStepMotion(figure, WorkFigure, SpliceFigure);
    // The splice builds its result in SpliceFigure, and only the tracks come back from there; the
    // footsteps of the figure stay its own.
    AniCopyTracks(figure, SpliceFigure);
    MarkKeyed(steps, first, steps.Count() - 1);
    FootComputeGait(steps);
    AniAnchorKeys(figure);
    figure.RegenerateSteps(first, last, true);
  }
  // Both ends are included: end is either a footstep that was keyed already or the last of the
  // sequence. For an appended span this is where the bits get set.
  MarkKeyed(steps, first, end);
  NotifyDependents();
}

// Removes the selected footsteps run by run and mends the motion where each run was. Both refusals
// come before the hold is opened, so leaving early has no hold to close.
void FigureMaster::DeleteSelectedFootsteps() {
  FigureRecord& figure = Figure();
  FootstepSequence& steps = figure.steps;
  if (footstepPaste) return ShowResInformation(StringId::kDeleteDuringPaste);
  if (FootAnyUnkeyed(steps)) return ShowResInformation(StringId::kDeleteWithUnkeyedSteps);
  const WaitCursor waiting;
  theHold.Begin();
  PutUndoRecord(UndoScope::kMotion);
  // Each run closes up behind it, so the next is looked for from where this one began.
  for (auto run = SelectedRunFrom(steps, 0); run; run = SelectedRunFrom(steps, run->first)) {
    for (int step = run->first; step <= run->last; ++step) {
      // The same index is deleted each time because the later footsteps move down: for a run of 2
      // to 4, index 2 is deleted three times.
      FootDeleteStep(steps, run->first);
      FootRebuildStepIndex(steps);
    }
    // With no footsteps left there is nothing to mend: the tracks are emptied, the end frame
    // becomes -1, and the steps below, which need a footstep, are skipped.
    if (steps.Empty()) {
      AniClearTracks(figure);
      figure.endFrame = -1;
      break;
    }
    FootUpdateStepMatrices(steps);
    // The footstep that now stands where the run began, or the last one if the run was the tail.
    // Deleting 2 and 3 of six leaves four and gives 2, so footsteps 1 and 2, now neighbours, are
    // updated; deleting 4 and 5 gives 3, so 2 and 3 are.
    const int after = std::min(run->first, steps.Count() - 1);
    figure.UpdateEditedSteps(std::max(after - 1, 0), std::max(after, 1));
    EvaluateAt(Host().GetTime());
  }
  UpdateFootstepOpButtons();
  UpdateFootstepCreateButtons();
  UpdateFootstepRange();
  AniCompactTrack(figure, BodyPart::kFootsteps);
  AcceptUndoById(StringId::kUndoDeleteFootsteps);
  InvalidateEvalCache();
  NotifyDependents();
  if (PanelsOpen()) {
    NotifyNode(BodyPart::kFootsteps);
    Host().RedrawViews();
  }
}

void FigureMaster::CopySelectedFootsteps() {
  FigureRecord& figure = Figure();
  const std::optional<StepRange> selected = SelectedSteps(figure.steps);
  if (!selected) return;
  // The whole figure is copied first and then cut down to the selected range. With nothing
  // selected the function has returned already, and the earlier clip stays.
  AniCopyFigure(StepClipFigure, figure);
  AniCopyStepClip(figure, StepClipFigure, selected->first, selected->last);
  FootstepSequence& clip = StepClipFigure.steps;
  // BeginFootstepPaste refuses a clip with unkeyed footsteps, so all of them are marked here.
  MarkKeyed(clip, 0, clip.Count() - 1);
  TakeProportions(clip, figure);
  theFootstepEditState.footstepsCopied = true;
  UpdateFootstepCreateButtons();
  UpdateModeControls();
}

// One factor is passed for both directions, and the two checks of the page go with it to choose
// between them. A factor of zero is ignored, as it would collapse the strides.
void FigureMaster::ScaleSelectedFootsteps(float factor) {
  if (mth_is_zero(factor)) return;
  const FootstepPageState& state = theFootstepPageState;
  // True only for the first run handed over. If it is still true after the loop there was no run,
  // and nothing needs redrawing.
  bool first = true;
  for (const StepRange run : ShapedRuns(Figure().steps)) {
    AniScaleSteps(Figure(), run.first, run.last, factor, factor, state.scaleLength,
                  state.scaleWidth, first, StepScaling::kByFactors);
    first = false;
  }
  if (first) return;
  FootBuildStepMatrices(Figure().steps);
  NotifyNode(BodyPart::kFootsteps);
  Host().RedrawViews();
}

// The angle is in radians. The flag works as in ScaleSelectedFootsteps, and the headings are
// wrapped before the matrices are built from the footsteps.
void FigureMaster::BendSelectedFootsteps(float angle) {
  bool first = true;
  for (const StepRange run : ShapedRuns(Figure().steps)) {
    AniBendSteps(Figure(), run.first, run.last, angle, first);
    first = false;
  }
  if (first) return;
  FootWrapHeadings(Figure().steps);
  FootBuildStepMatrices(Figure().steps);
  NotifyNode(BodyPart::kFootsteps);
  Host().RedrawViews();
}

// Closes the hold that the page opened, whichever way the edit went.
void FigureMaster::RegenerateAfterStepEdit(StringId undoName) {
  FigureRecord& figure = Figure();
  // Without a selection there was nothing to shape, so the open hold is cancelled and leaves no
  // undo step.
  if (!SelectedSteps(figure.steps)) {
    theHold.Cancel();
    return;
  }
  {
    const WaitCursor waiting;
    // Motion is made anew only when each footstep already has some. Unkeyed footsteps keep their
    // new shape and get motion later, through KeyUnkeyedFootsteps.
    if (!figure.steps.Empty() && AllFootstepsKeyed(figure.steps))
      figure.RegenerateSteps(kAllSteps, kAllSteps, false);
    EvaluateAt(Host().GetTime());
    if (!figure.mode) NotifyDependents();
  }
  Host().RedrawViews();
  AcceptUndoById(undoName);
}

}  // namespace vantor::tav
