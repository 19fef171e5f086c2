// Figure mode, in which the figure's build and rest pose are edited in place of its animation.

#include "host/scene/hold.h"
#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/motion/files/figure_pose.h"
#include "tav/motion/footsteps/motion_fitting.h"
#include "tav/motion/footsteps/path_shaping.h"
#include "tav/motion/synthesis/upper_body.h"
#include "tav/panels/edit_panels.h"
#include "tav/panels/keyframing_page.h"
#include "tav/panels/motion_page.h"
#include "tav/panels/page_table.h"
#include "tav/panels/selection_page.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

/// Whether the figure had a tail when figure mode began; one that grew one gets it swinging.
bool TailAtFigureModeStart = false;

/// The copied motion is shown by one figure at a time, which alone can put its own back.
bool CanSwapMotion(const FigureMaster& master) {
  const FootstepEditState& state = theFootstepEditState;
  if (state.MotionSwapped) return state.MotionSwapped == &master;
  return state.footstepsCopied && !StepClipFigure.steps.Empty() && !master.footstepPaste &&
         !master.InFigureMode();
}

bool CanToggleFigureMode(const FigureMaster& master) {
  if (master.InFigureMode()) return true;
  return !master.IsMotionSwapped() && !master.footstepPaste &&
         FigureMaster::SelectionKind() != PageKind::kFootsteps;
}

void ShowModeOnMotionPage(const FigureMaster& master) {
  Dialog* page = FindPage(PageId::kMotion, master);
  if (!page) return;
  const bool figureMode = master.InFigureMode();
  page->Button(kFigureModeButton).SetChecked(figureMode);
  page->Button(kFigureModeButton).Enable(CanToggleFigureMode(master));
  page->Button(kMoveOptionButton).SetChecked(figureMode && theEditOptions.MoveOption);
  page->Button(kPlayButton).Enable(!figureMode);
  page->Spinner(kGravitySpinner).Enable(!figureMode);
  page->Button(kSwapMotionButton).Enable(CanSwapMotion(master));
  page->Button(kSwapMotionButton).SetChecked(master.IsMotionSwapped());
}

}  // namespace

void FigureMaster::UpdateModeControls() {
  if (!PanelsOpen() || !figureRecord) return;
  const bool figureMode = InFigureMode();
  ShowModeOnMotionPage(*this);
  EnableButton(PageId::kSelection, kEditFootstepsButton, !figureMode);
  if (!figureMode) {
    UpdateSetKeyButton();
    UpdateDeleteKeyButton();
  } else if (Dialog* keyframing = FindPage(PageId::kKeyframing)) {
    keyframing->EnableButtons({kSetKeyButton, kDeleteKeyButton}, false);
    keyframing->EnableSpinners({kCrouchSpinner, kGravityBlendSpinner}, false);
  }
  if (Dialog* structure = FindPage(PageId::kFigureStructure, *this))
    SetFigureStructureEnabled(*structure, figureMode);
  ComputeAxisPermissions();
  SyncAxisConstraints();
  UpdateMoveOptionButton();
}

void FigureMaster::EnterFigureMode() {
  if (!figureRecord || InFigureMode()) return;
  if (FootstepsNode() && FootstepsNode()->Selected()) SelectFigureNode(kSelectBodyButton);
  {
    const ScopedHold hold(LoadResString(StringId::kUndoEnterFigureMode));
    PutUndoRecord(UndoScope::kMotion);
    FigureRecord& figure = Figure();
    figure.mode = true;
    FreezeFootsteps(*this, true);
    refitPending = false;
    regeneratePending = false;
    AniSnapshotSteps(figure);
    ApplyFigurePose(figure);
    figure.UpdateTransforms();
    NotifyAndRedraw();
    TailAtFigureModeStart = figure.hasTail;
    UpdateModeControls();
  }
}

void FigureMaster::LeaveFigureMode() {
  if (!InFigureMode()) return;
  const WaitCursor waiting;
  const ScopedHold hold(LoadResString(StringId::kUndoLeaveFigureMode));
  PutUndoRecord(UndoScope::kMotion);
  FigureRecord& figure = Figure();
  figure.mode = false;
  bool bodyMoved = false;
  StoreFigurePose(figure, bodyMoved);
  // The swing is appended, so a tail that was there before keeps the keys it has.
  if (!TailAtFigureModeStart && figure.hasTail && figure.tail.path.Empty())
    AutoSwingSecondChain(figure);

  if (std::exchange(refitPending, false)) {
    RefitMotionToLegs();
  } else if (!figure.steps.Empty() && (regeneratePending || bodyMoved)) {
    figure.figureScale = theCreationSettings.balance;
    figure.RegenerateSteps(kAllSteps, kAllSteps, true);
  }
  regeneratePending = false;
  figure.steps.footprintSize = AniFootprintSize(figure);

  EvaluateAt(Host().GetTime());
  NotifyAndRedraw();
  UpdateModeControls();
}

}  // namespace vantor::tav
