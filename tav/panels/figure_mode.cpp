// Figure mode, in which the figure's build and rest pose are edited in place of its animation.

#include "host/scene/hold.h"
#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/motion/files/figure_pose.h"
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

constexpr float kFootprintPerSole = 1.33f;  ///< A footprint leaves room for the toes.

constexpr int kGravitySpinner = 1072;
// On the keyframing page: the two values of the Body's vertical key.
constexpr int kFirstVerticalSpinner = 1073;
constexpr int kSecondVerticalSpinner = 1075;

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

/// The spinners of another page, which may not have them.
void EnableSpinnerIfThere(PageId page, int spinner, bool enable) {
  if (Dialog* shown = FindPage(page)) {
    if (SpinnerControl* control = shown->FindSpinner(spinner)) control->Enable(enable);
  }
}

void EnableButtonIfThere(PageId page, int button, bool enable) {
  if (Dialog* shown = FindPage(page)) {
    if (ButtonControl* control = shown->FindButton(button)) control->Enable(enable);
  }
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
  EnableButtonIfThere(PageId::kSelection, kEditFootstepsButton, !figureMode);
  if (figureMode) {
    EnableButtonIfThere(PageId::kKeyframing, kSetKeyButton, false);
    EnableButtonIfThere(PageId::kKeyframing, kDeleteKeyButton, false);
  } else {
    UpdateSetKeyButton();
    UpdateDeleteKeyButton();
  }
  for (const int spinner : {kFirstVerticalSpinner, kSecondVerticalSpinner}) {
    if (figureMode) EnableSpinnerIfThere(PageId::kKeyframing, spinner, false);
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
  const LimbEnd& foot = figure.leg[kRight].end;
  figure.steps.footprintSize = foot.sizes[kEndLength] * kFootprintPerSole + foot.sizes[kEndHeel];

  EvaluateAt(Host().GetTime());
  NotifyAndRedraw();
  UpdateModeControls();
}

}  // namespace vantor::tav
