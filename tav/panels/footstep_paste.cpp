// Pasting copied footsteps: the clip is dragged over the figure's footsteps and dropped onto one
// of the same foot, where it replaces the footsteps from there on.

#include <utility>

#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/master/undo_record.h"
#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/editing/step_clip.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/panels/footstep_page_state.h"
#include "tav/panels/footstep_pages.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

/// How far the clip first lies from where it was cut, in footprints, along both ground axes.
constexpr float kPasteOffsetFootprints = 2;

// Relies on endFrame being current, so FootSetEndFrame has to run before it.
void SetSpliceRangeToAll(FigureRecord& figure) {
  ClearRangeSet(figure.spliceRange);
  AddRangeToSet(figure.spliceRange, 0, figure.endFrame);
}

void ShowPaste(FigureMaster& master) {
  master.NotifyDependents();
  master.NotifyNode(BodyPart::kFootsteps);
  Host().RedrawViews();
}

}  // namespace

// Starts a paste from the copied clip. A clip with unkeyed footsteps is refused, and the flags and
// button are put back so that the toggle does not stay down without a paste.
void FigureMaster::BeginFootstepPaste(bool continues) {
  if (FootAnyUnkeyed(StepClipFigure.steps)) {
    ShowResInformation(StringId::kClipHasUnkeyedSteps);
    footstepPaste = false;
    theFootstepPageState.pasteFromToggle = false;
    CheckButton(PageId::kFootstepOperations, kPasteFootstepsButton, false);
    return;
  }
  // Only ever switched on here; passing false leaves an earlier setting in place.
  if (continues) theFootstepPageState.PasteContinues = true;
  StartFootstepPaste(StepClipFigure);
  UpdateFootstepOpButtons();
  UpdateFootstepCreateButtons();
  Host().EndCommandMode();
  ShowPaste(*this);
}

// Loads a clip into StepPasteFigure, which is then dragged and dropped, so the clip itself is not
// moved and can be pasted again. It is called for the copied clip and, after a drop that
// continues, for the cut-off tail.
void FigureMaster::StartFootstepPaste(const FigureRecord& clip) {
  if (&clip != &StepPasteFigure) CopyWholeFigure(StepPasteFigure, clip);
  FootstepSequence& pasted = StepPasteFigure.steps;
  const float footprint = Figure().steps.footprintSize;
  // The footprint size is the receiving figure's; the other measures are those that
  // TakeProportions stored in the clip.
  theFootstepPageState.pasteProportions = {.footprintSize = footprint,
                                           .height = pasted.refHeight,
                                           .legLength = pasted.refLegLength,
                                           .bodySize = pasted.refHipHalfWidth,
                                           .gravity = pasted.gravity};
  // With a footprint size of 10 the clip starts 20 units away along x and along z.
  const float offset = kPasteOffsetFootprints * footprint;
  for (Footstep& step : pasted.footsteps) {
    step.loc.x += offset;
    step.loc.z += offset;
  }
  FootUpdateStepMatrices(pasted);
  for (int step = 0; step < pasted.Count(); ++step) SelectStep(pasted, step, true);
  ClearStepSelection(Figure().steps);
  footstepPaste = true;
  // DropPastedFootsteps does nothing until a new target has been set.
  theFootstepEditState.PasteTargetStep.reset();
}

void FigureMaster::DropPastedFootsteps() {
  if (!footstepPaste || !theFootstepEditState.PasteTargetStep) return;
  FigureRecord& figure = Figure();
  FootstepSequence& steps = figure.steps;
  FootstepSequence& pasted = StepPasteFigure.steps;
  const int target = *theFootstepEditState.PasteTargetStep;
  if (target < 0 || target >= steps.Count() || pasted.Empty()) return;
  const WaitCursor waiting;
  FootSetEndFrame(steps, figure);
  SetSpliceRangeToAll(figure);

  // Moves the whole clip so that its first footstep lies on the target. With the target at x 50
  // and the first footstep at 20, dx is 30, and a footstep at 35 goes to 65; the spacing and the
  // height stay the same.
  const float dx = steps[target].loc.x - pasted[0].loc.x;
  const float dz = steps[target].loc.z - pasted[0].loc.z;
  for (Footstep& step : pasted.footsteps) {
    step.loc.x += dx;
    step.loc.z += dz;
  }
  FootstepPageState& state = theFootstepPageState;
  if (state.PasteContinues) {
    // A drop on the last footstep has none after it to take up, so the paste ends with this drop.
    if (target == steps.Count() - 1) {
      state.PasteContinues = false;
    } else {
      // The tail is saved before AniPasteStepClip replaces it. With eight footsteps and target 3
      // it holds 3 to 7. It is marked keyed and given its proportions just as a copied clip is.
      AniCopyFigure(StepTailFigure, figure);
      AniCopyStepClip(figure, StepTailFigure, target, steps.Count() - 1);
      StepTailFigure.steps.keyed.SetAll();
      TakeProportions(StepTailFigure.steps, figure);
    }
  }
  // On a refusal footstepPaste stays set, so the paste is still going on and another target can be
  // tried.
  if (!AniPasteStepClip(StepPasteFigure, figure, target)) {
    ShowResInformation(StringId::kPastedStepsDoNotFit);
    return;
  }
  FootUpdateStepMatrices(steps);
  // The flag is read and cleared together, so the tail is offered once: dropping it in turn ends
  // the paste, unless a new one has begun.
  if (std::exchange(state.PasteContinues, false)) {
    StartFootstepPaste(StepTailFigure);
  } else {
    EndFootstepPaste();
  }
  if (!figure.mode) EvaluateAt(Host().GetTime());
  ExtendAnimRange();
  NotifyDependents();
}

// Does nothing when no paste is going on. The state is cleared before the page is looked up,
// because a paste must end even when the page is not there.
void FigureMaster::EndFootstepPaste() {
  if (!footstepPaste) return;
  footstepPaste = false;
  theFootstepPageState.pasteFromToggle = false;
  theFootstepEditState.PasteBoundsPending = true;
  UpdateFootstepRange();
  if (!FindPage(PageId::kFootstepOperations)) return;
  CheckButton(PageId::kFootstepOperations, kPasteFootstepsButton, false);
  UpdateFootstepCreateButtons();
  UpdateFootstepOpButtons();
}

}  // namespace vantor::tav
