/*
 * Brings body heights, pivots, air periods and leg keys back in line with footsteps that have
 * changed, over the frames those footsteps affect. An edit enters through `UpdateEditedSteps`,
 * which either retimes the keys or splices in generated motion, and ends in `RegenerateSteps`.
 * `AniGenerateStepMotion` runs similar passes but first makes new body keys. The passes build on
 * one another: body keys, heights, pivots, quaternion signs, air periods, and the legs last.
 * Splicing uses the shared `WorkFigure` and `SpliceFigure`, so whatever they held is lost.
 */
#include "tav/motion/editing/regeneration.h"

#include <algorithm>

#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/editing/key_anchors.h"
#include "tav/motion/editing/motion_splice.h"
#include "tav/motion/figure/construction.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/figure/pivot_building.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/synthesis/body_dynamics.h"
#include "tav/motion/synthesis/body_height.h"
#include "tav/motion/synthesis/body_keys.h"
#include "tav/motion/synthesis/body_lean.h"
#include "tav/motion/synthesis/motion_synthesis.h"
#include "tav/motion/tracks/motion_options.h"

namespace vantor::tav {
namespace {

// Accepts the pair in either order. With 5 footsteps (0, 4) passes, while (0, 5) and (-1, -1) fail
// and make the callers take the whole motion.
bool AreSteps(const FootstepSequence& steps, int first, int last) {
  return std::min(first, last) >= 0 && std::max(first, last) < steps.Count();
}

// Brings the end frame and the headings up to date, and gives the frames to regenerate.
IntPair BeginRegeneration(FigureRecord& figure, int first, int last) {
  // The end frame must be current before the span is computed, because a span over the whole
  // motion ends there.
  FootSetEndFrame(figure.steps, figure);
  FootWrapHeadings(figure.steps);
  IntPair span;
  AniStepRegenFrames(figure.steps, figure, first, last, span.first, span.second);
  return span;
}

void RebuildPivotsOfSteps(FigureRecord& figure, int first, int last) {
  const FootstepSequence& steps = figure.steps;
  // With 6 footsteps, (2, 3) gives steps 2 and 3, and (-1, -1) gives 0 to 5. A `last` beyond the
  // sequence is cut to its end.
  const int end = last < 0 ? steps.Count() : std::min(last + 1, steps.Count());
  for (int step = std::max(first, 0); step < end; ++step) {
    AniRebuildStepPivots(figure, steps[step].leg, steps[step].contact);
  }
}

void RefitHeights(FigureRecord& figure, IntPair span) {
  if (!theMotionOptions.KeepVerticalKeys) AutoHeightPass(figure, span.first, span.second);
}

// A changed body key bends its spline beyond the span, so the legs are refitted farther out.
void RefitLegs(FigureRecord& figure, IntPair span) {
  TimeValue from = 0, to = 0;
  AutoRegenFrameSpan(figure, span.first, span.second, from, to);
  AniFinishGeneratedMotion(figure, /*whole=*/false, from, to);
}

// For footsteps whose phases no longer match their keys: those keys give way to generated ones.
void ReplaceMotionOfSteps(FigureRecord& figure, int first, int last) {
  IntPair span;
  AniStepSpliceFrames(figure.steps, figure, first, last, span.first, span.second);
  // Three records are needed at once: the figure stays readable as the base, `SpliceFigure`
  // receives the generated motion and `WorkFigure` the result. The figure's tracks are replaced
  // after the merge is complete.
  AniCopyFigure(WorkFigure, figure);
  AniCopyFigure(SpliceFigure, figure);
  WorkFigure.spliceRange.ranges = {span};
  AniSpliceStepMotion(figure, SpliceFigure, WorkFigure);
  AniCopyTracks(figure, WorkFigure);
  // Footsteps and merged keys go to whole frames before the gait and the anchors are computed from
  // their times.
  FootSnapToFrames(figure.steps);
  AniSnapKeysToFrames(figure);
  FootComputeGait(figure.steps);
  AniAnchorKeys(figure);
}

}  // namespace

void AniStepRegenFrames(const FootstepSequence& steps, const FigureRecord& figure, int first,
                        int last, TimeValue& start, TimeValue& end) {
  start = 0;
  end = figure.endFrame;
  if (!AreSteps(steps, first, last)) return;
  start = steps.Contact(first).time;
  // The step before counts if this leg has an earlier contact, that is, if the footstep is not the
  // leg's first.
  if (first > 0 && steps[first].contact > 0) start = std::min(start, steps.Contact(first - 1).time);
  end = steps.Contact(last).End();
  // Contacts can overlap, so the later end wins: if the last footstep ends at 90 and the next runs
  // from 60 to 80, the span still ends at 90.
  if (last + 1 < steps.Count()) end = std::max(end, steps.Contact(last + 1).End());
}

void AniStepSpliceFrames(const FootstepSequence& steps, const FigureRecord& figure, int first,
                         int last, TimeValue& start, TimeValue& end) {
  if (!AreSteps(steps, first, last)) {
    FootTimeRange(steps, start, end);
    return;
  }
  start = steps.Contact(first).time;
  // If the leg's previous contact ends at 40 and this one starts at 70, the range starts at 40 to
  // take in the swing. If the tick before touch-down is in a freeform span, it starts at 70 and
  // leaves that span's motion alone.
  if (steps[first].contact > 0 && !FootInFreeformSpan(steps, start - 1)) {
    start = steps.score[steps[first].leg][steps[first].contact - 1].End();
  }
  const LegScore& score = steps.score[steps[last].leg];
  // Looks for the next contact of the same leg, not the next footstep, which usually belongs to
  // the other one.
  const std::size_t next = steps[last].contact + 1;
  end = next < score.size() ? score[next].time : figure.endFrame;
}

void FigureRecord::RegenerateSteps(int first, int last, bool wholePivots) {
  // A single footstep without keys stops the whole pass, so callers that have just made or pasted
  // motion mark the footsteps keyed first.
  if (steps.Empty() || FootAnyUnkeyed(steps)) return;
  FootSnapToFrames(steps);
  AniSnapKeysToFrames(*this);
  const IntPair span = BeginRegeneration(*this, first, last);
  // The body keys follow their footsteps before heights and legs are fitted, as both of those
  // depend on where the body is.
  ApplyBodyKeyOffsets();
  RefitHeights(*this, span);
  if (wholePivots) {
    AniBuildPivotPaths(*this, FootStartFrame(steps), endFrame);
  } else {
    RebuildPivotsOfSteps(*this, first, last);
  }
  AniFixAllQuatSigns(*this);
  AniBuildAirPeriods(*this);
  RefitLegs(*this, span);
}

void AniGenerateStepMotion(FigureRecord& figure, int first, int last, bool wholePivots) {
  if (figure.steps.Empty()) return;
  if (theMotionOptions.KeepTurningKeys) return figure.RegenerateSteps(first, last, wholePivots);
  // Copied by value, because `AniBodyKeysInRange` writes new turning keys into the figure and the
  // merge below needs the earlier ones beside them.
  const BodyRotPath animatorsTurning = figure.rotPath;
  const IntPair span = BeginRegeneration(figure, first, last);
  AniBodyKeysInRange(figure.steps, figure, span.first, span.second);
  ReplaceBodyRotKeepYaw(figure.rotPath, animatorsTurning, span.first, span.second);
  RefitHeights(figure, span);
  if (wholePivots) {
    AniBuildPivotPaths(figure, 0, figure.endFrame);
  } else {
    RebuildPivotsOfSteps(figure, first, last);
  }
  AniFixAllQuatSigns(figure);
  AniBuildAirPeriods(figure);
  // Leaning changes the body keys, so it has to come before the legs are refitted to the body.
  AutoLeanBodyKeys(figure, span.first, span.second);
  RefitLegs(figure, span);
}

void FigureRecord::UpdateEditedSteps(int first, int last) {
  if (steps.Empty()) return;
  FootSnapToFrames(steps);
  FootSetEndFrame(steps, *this);
  // Keeps the transitions as they were before the gait is computed again. Swapping these two calls
  // would compare the new gait with itself.
  FootSaveTransitions(steps);
  FootComputeGait(steps);
  if (FootTransitionsUnchanged(steps)) {
    AniRetimeKeys(*this);
    AniSnapKeysToFrames(*this);
  } else {
    // After the last of 5 footsteps is deleted, index 4 becomes 3. An index of -1 passes through
    // and still means all footsteps.
    first = std::min(first, steps.Count() - 1);
    last = std::min(last, steps.Count() - 1);
    ReplaceMotionOfSteps(*this, first, last);
  }
  RegenerateSteps(first, last, /*wholePivots=*/true);
}

void FigureRecord::RebuildFromFootsteps() {
  FootSetEndFrame(steps, *this);
  AniClearTracks(*this);
  AniRecomputeFromFootsteps(*this);
  // `RegenerateSteps` below would return at once if a footstep were left unkeyed.
  steps.keyed.SetAll();
  // Generation reads every footstep at the ground's height; this lifts the keys onto them.
  RegenerateSteps(kAllSteps, kAllSteps, /*wholePivots=*/true);
}

void AniInitScratchFigures() {
  if (SwapFigure.reference) return;  // The last thing that this sets up.
  // `SwapFigure` has to stay last in this list: its reference, made at the end of its turn, tells
  // later calls that the others are ready too.
  for (FigureRecord* figure : {&WorkFigure, &SpliceFigure, &RecomputeBackupFigure, &TrackClipFigure,
                               &StepClipFigure, &StepTailFigure, &StepPasteFigure, &SwapFigure}) {
    AniSetDefaultLimbCounts(*figure);
    AniBuildFigure(*figure, 1, FigureStructure{});
    AniInitNewFigure(*figure);
    AniEnsureReference(*figure);
  }
}

}  // namespace vantor::tav
