// Trying the copied footsteps and their motion on a figure, in place of its own, and putting its
// own back.

#include "host/scene/hold.h"
#include "tav/master/figure_master.h"
#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/editing/key_anchors.h"
#include "tav/motion/figure/construction.h"
#include "tav/motion/figure/pivot_building.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/synthesis/body_dynamics.h"
#include "tav/motion/tracks/body_heading.h"
#include "tav/panels/motion_page.h"
#include "tav/panels/page_table.h"
#include "tav/panels/panels.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

/// Structure, posture and motion. The foot keys follow from the footsteps, so they are derived
/// again rather than trusted to the copy.
void CopyFigureWithMotion(FigureRecord& to, const FigureRecord& from) {
  AniCopyFigure(to, from);
  AniCopyTracks(to, from);
  FootComputeGait(to.steps);
}

/// What the motion of another figure needs to fit this one.
void RebuildDerivedMotion(FigureRecord& figure) {
  FootComputeGait(figure.steps);
  FootSetEndFrame(figure.steps, figure);
  AniAnchorKeys(figure);
  RebuildHorizontalPath(figure.path);
  FixBodyRotQuatSigns(figure.rotPath);
  MarkHorizontalKeysForward(figure.path, figure.rotPath);
  AniBuildAirPeriods(figure);
  AniBuildPivotPaths(figure, 0, figure.endFrame);
}

void ShowSwapped(FigureMaster& master) {
  CheckButton(PageId::kMotion, kSwapMotionButton, master.IsMotionSwapped());
  master.UpdateFootstepCreateButtons();
  master.UpdateFootstepOpButtons();
  master.UpdateFootstepRange();
  master.UpdateModeControls();
  master.InvalidateEvalCache();
  master.NotifyAndRedraw();
}

}  // namespace

void RecordProportionsInSteps(FigureRecord& figure) {
  FootstepSequence& steps = figure.steps;
  steps.refHeight = AniFigureHeight(figure);
  steps.refLegLength = figure.MinLegLength();
  steps.refHipHalfWidth = figure.pelvisSize[kHipHalfWidth];
  steps.gravity = figure.gravity;
}

void FigureMaster::SwapInClipMotion() {
  FootstepEditState& state = theFootstepEditState;
  if (!figureRecord || state.MotionSwapped || StepClipFigure.steps.Empty() || InFigureMode()) {
    CheckButton(PageId::kMotion, kSwapMotionButton, IsMotionSwapped());
    return;
  }
  const ScopedHold hold(LoadResString(StringId::kUndoSwapMotionIn));
  PutUndoRecord(UndoScope::kMotion);
  FigureRecord& figure = Figure();
  CopyFigureWithMotion(SwapFigure, figure);
  const float footprintSize = figure.steps.footprintSize;

  AniCopyTracks(figure, StepClipFigure);
  RebuildDerivedMotion(figure);
  RecordProportionsInSteps(figure);
  figure.steps.footprintSize = footprintSize;
  FootUpdateStepMatrices(figure.steps);

  state.MotionSwapped = this;
  ShowSwapped(*this);
}

void FigureMaster::SwapOutClipMotion() {
  CheckButton(PageId::kMotion, kSwapMotionButton, false);
  if (!IsMotionSwapped()) return;
  const ScopedHold hold(LoadResString(StringId::kUndoSwapMotionOut));
  PutUndoRecord(UndoScope::kMotion);
  // The copied motion goes back to the clipboard with whatever was done to it meanwhile.
  CopyFigureWithMotion(StepClipFigure, Figure());
  CopyFigureWithMotion(Figure(), SwapFigure);
  theFootstepEditState.MotionSwapped = nullptr;
  ShowSwapped(*this);
}

}  // namespace vantor::tav
