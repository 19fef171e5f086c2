// Checking and laying the series of the multiple-footsteps dialog.

#include <cstdio>
#include <string>

#include "host/scene/hold.h"
#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/tracks/motion_services.h"
#include "tav/panels/footstep_series.h"
#include "tav/panels/gait_timing.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

// The result points into theGaitSettings and at `placing`, so both must outlive its use. The
// caller picks the placing state: the shared one to lay footsteps for good, a copy for a trial.
SeriesSetting SettingFor(FootstepEditState& placing) {
  const GaitType gait = theGaitSettings.CurrentGaitType;
  return {.gait = gait,
          .now = Host().GetTime(),
          .frame = TicksPerFrame(),
          .timing = &theGaitSettings.GaitTimings[gait],
          .endTiming = theGaitSettings.EndGaitTimings[gait],
          .placing = &placing};
}

/// "... The first that does not fit is number 7."
void ShowUnfitStep(int number) {
  // Ample for any int: a space, at most eleven characters, the full stop and the terminator.
  char text[32];
  std::snprintf(text, sizeof text, " %d.", number);
  if (Toolkit* toolkit = GetToolkit()) {
    toolkit->ShowMessage(MessageIcon::kInformation, LoadResString(StringId::kProductName),
                         LoadResString(StringId::kSeriesStepOverlaps) + text);
  }
}

/// The timings at the end of the series, as laying it will use them.
GaitTiming EndTimingOf(const GaitParams& series, GaitType gait, float leg) {
  // Without automatic timing the stored end timings apply; with it they are computed from the
  // length and period at the series' end.
  if (!series.automaticTiming) return theGaitSettings.EndGaitTimings[gait];
  return ComputeGaitTiming(gait, leg, series.end.length, series.end.period, TicksPerFrame());
}

// A walking footstep shares a transition with the other foot at both its ends, so it must last at
// least two of them: a footstep of 15 allows a transition of 7 (14), but not of 8 (16).
bool WalkTimingFits(const GaitTiming& timing) { return timing.footstep >= 2 * timing.transition; }

// Returns the first reason against the series, or nothing if there is none. The timing checks
// apply to any series, those after them only to one that starts at the current time.
std::optional<StringId> RefusalOf(FigureMaster& master, const GaitParams& series) {
  const FigureRecord& figure = master.Figure();
  const GaitType gait = theGaitSettings.CurrentGaitType;
  const GaitTiming start = theGaitSettings.GaitTimings[gait];
  // The end timings matter only when the series interpolates towards them.
  if (gait == GaitType::kWalk &&
      (!WalkTimingFits(start) ||
       (series.interpolate && !WalkTimingFits(EndTimingOf(series, gait, figure.MinLegLength())))))
    return StringId::kDoubleSupportTooLong;
  // A run that alternates from existing footsteps is exempt from the minimum airborne time of one
  // frame.
  const bool alternatesFromSteps = series.alternate && !figure.steps.Empty();
  if (gait == GaitType::kRun && start.transition < TicksPerFrame() && !alternatesFromSteps)
    return StringId::kAirborneTooShort;
  if (!series.startAtCurrentTime) return std::nullopt;
  if (Host().GetTime() < 0) return StringId::kStepBeforeFrameZero;
  // Has to run before StepInsertPosition is read, so that the position belongs to the current
  // time.
  master.FindStepInsertPosition();
  const int at = theFootstepEditState.StepInsertPosition;
  if (int first = 0, last = 0; FootUnkeyedRange(figure.steps, first, last)) {
    // The position may lie within the unkeyed footsteps or directly beside them: with 4 to 6
    // unkeyed, 3 to 7 are accepted.
    if (at < first - 1 || at > last + 1) return StringId::kAwayFromUnkeyedSteps;
  }
  return std::nullopt;
}

/// The first footstep that would end past the last tick, counted from 1; 0 when none would.
int StepPastTimeLimit(const FigureRecord& figure, const GaitParams& series) {
  const GaitType gait = theGaitSettings.CurrentGaitType;
  const TimeValue now = Host().GetTime();
  TimeValue start = now;
  // A series that does not start at the current time follows the existing footsteps; with none to
  // follow, it is measured from now.
  if (!series.startAtCurrentTime && !figure.steps.Empty()) start = FootEndFrame(figure.steps);
  return FirstStepPastTimeLimit(series, gait, start, theGaitSettings.GaitTimings[gait],
                                theGaitSettings.EndGaitTimings[gait], figure.MinLegLength(),
                                TicksPerFrame());
}

}  // namespace

// Call this once the footsteps are final: the animation range, the buttons and the footstep range
// are all refreshed from them.
void ShowNewFootsteps(FigureMaster& master) {
  master.NotifyNode(BodyPart::kFootsteps);
  Host().RedrawViews();
  master.ExtendAnimRange();
  master.UpdateFootstepOpButtons();
  master.UpdateFootstepCreateButtons();
  master.UpdateFootstepRange();
}

// Goes from the cheap checks to the costly one and shows one message at most. True means that the
// trial laid the whole series.
bool FigureMaster::CheckMultipleFootsteps(GaitParams& series) {
  if (const std::optional<StringId> refusal = RefusalOf(*this, series)) {
    ShowResInformation(*refusal);
    return false;
  }
  if (const int number = StepPastTimeLimit(Figure(), series)) {
    ShowUnfitStep(number);
    return false;
  }
  // A dry run on a copy, which leaves the settings as they were.
  FigureRecord trial(true);
  AniCopyFigure(trial, Figure());
  FootCopy(trial.steps, Figure().steps);
  // The trial works on this copy, so the shared placing state is not the one handed to it.
  FootstepEditState placing = theFootstepEditState;
  const GaitSettings settings = theGaitSettings;
  // LaySeries takes the series by reference and SettingFor points into theGaitSettings, so both
  // are saved before the trial and put back after it.
  const GaitParams kept = series;
  const int unfit = LaySeries(trial, series, SettingFor(placing), true);
  series = kept;
  theGaitSettings = settings;
  if (unfit) ShowUnfitStep(unfit);
  return unfit == 0;
}

void FigureMaster::CreateMultipleFootsteps(GaitParams& series) {
  // Returns before the hold begins, so an empty series leaves no undo step.
  if (series.stepCount < 1) return;
  theHold.Begin();
  // The figure must be recorded before laying alters it, or undo would have nothing to go back to.
  PutUndoRecord(UndoScope::kMotion);
  FootstepSequence& steps = Figure().steps;
  (void)LaySeries(Figure(), series, SettingFor(theFootstepEditState), false);
  // Matrices and end frame are derived from the footsteps, so they are renewed after laying and
  // before anything is shown.
  FootUpdateStepMatrices(steps);
  FootSetEndFrame(steps, Figure());
  AcceptUndoById(StringId::kUndoCreateFootsteps);
  ShowNewFootsteps(*this);
}

}  // namespace vantor::tav
