// Which of the pages' commands make sense for the figure as it now is.

#include <algorithm>

#include "host/ui/command_mode.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/panels/panels.h"

namespace vantor::tav {
namespace {

// Gives only the two ends of the unkeyed footsteps, which describes them fully because they form
// one run. Empty when every footstep has its motion.
std::optional<StepRange> UnkeyedSteps(const FootstepSequence& steps) {
  StepRange range;
  if (!FootUnkeyedRange(steps, range.first, range.last)) return std::nullopt;
  return range;
}

/// The footsteps without motion must stay one run, so more can only be added at its ends.
bool ExtendsRun(StepRange added, StepRange run) {
  // The 1 on either side lets neighbours count as touching. With a run of 4 to 6, adding 7 to 8
  // passes, since 7 <= 7, but 8 to 9 would leave a gap at 7 and fails.
  const bool touches = added.last >= run.first - 1 && added.first <= run.last + 1;
  // Something new must be added as well: 5 to 6 lies inside a run of 4 to 6 and is refused, while
  // 3 to 5 overlaps it and still extends it.
  return touches && (added.first < run.first || added.last > run.last);
}

// The Body node always qualifies. Of the other parts only whole limbs do, and there neither the
// end link nor the clavicle.
bool CanStretch(const FigureMaster& master, PartLink at) {
  if (at.part == kBodyNodePart) return true;
  if (!IsWholeLimb(at.part)) return false;
  const LinkRole role = LimbLinkRole(master.Figure(), at.part, at.link);
  return role != LinkRole::kEnd && role != LinkRole::kClavicle;
}

}  // namespace

void FigureMaster::RefreshRollups() {
  if (!PanelsOpen()) return;
  RefillPages(*this);
  UpdateFootstepOpButtons();
  UpdateFootstepCreateButtons();
  UpdateModeControls();
}

void FigureMaster::UpdateSetKeyButton() const {
  // Passing false keeps CanKeyNow from explaining a refusal, which would be out of place in a mere
  // refresh of a button.
  if (PanelsOpen() && figureRecord) EnablePanelControl(PanelControl::kSetKey, CanKeyNow(false));
}

void FigureMaster::UpdateDeleteKeyButton() const {
  if (!PanelsOpen()) return;
  EnablePanelControl(PanelControl::kDeleteKey,
                     !InFigureMode() && SelectionHasKeyAt(Host().GetTime()));
}

void FigureMaster::UpdateMoveOptionButton() const {
  if (!PanelsOpen()) return;
  const bool moving = InFigureMode() && Host().GetCommandMode().ModeClass() == CommandClass::kMove;
  EnablePanelControl(PanelControl::kMoveOption,
                     moving && std::ranges::any_of(nodes.Filled(), [&](PartLink at) {
                       // One suitable node is enough, even if other selected nodes cannot be
                       // stretched.
                       return nodes[at]->Selected() && CanStretch(*this, at);
                     }));
}

void FigureMaster::UpdateFootstepOpButtons() const {
  if (!figureRecord) return;
  const FootstepSequence& steps = Figure().steps;
  const std::optional<StepRange> selected = SelectedSteps(steps);
  const std::optional<StepRange> unkeyed = UnkeyedSteps(steps);
  const bool oneRun = IsSelectionContiguous(steps) && !footstepPaste;
  // The clipboard is shared, so a swap in any figure blocks copying in this one too.
  const bool clipboardBusy = theFootstepEditState.MotionSwapped != nullptr;
  // An unkeyed footstep anywhere in the figure forbids copying, even if it is not among the
  // selected ones.
  EnablePanelControl(PanelControl::kCopyFootsteps, oneRun && !unkeyed && !clipboardBusy);
  // Unlike copying, deleting accepts a selection with gaps.
  EnablePanelControl(PanelControl::kDeleteFootsteps, selected && !unkeyed && !footstepPaste);
  EnablePanelControl(PanelControl::kUnkeyFootsteps,
                     oneRun && (!unkeyed || ExtendsRun(*selected, *unkeyed)));
  EnablePanelControl(PanelControl::kBendAndScale, selected.has_value());
}

void FigureMaster::UpdateFootstepCreateButtons() const {
  if (!figureRecord) return;
  const FootstepSequence& steps = Figure().steps;
  const std::optional<StepRange> unkeyed = UnkeyedSteps(steps);
  const bool clipReady = theFootstepEditState.footstepsCopied &&
                         !theFootstepEditState.MotionSwapped && !StepClipFigure.steps.Empty();
  // Appending must not start a second unkeyed run. With ten footsteps, 0 to 9, an unkeyed run of 7
  // to 9 reaches the end and may grow, but one of 4 to 6 blocks appending. There must also be a
  // footstep to append to.
  const bool endIsOpen = !steps.Empty() && (!unkeyed || unkeyed->last == steps.Count() - 1);
  EnablePanelControl(PanelControl::kKeyFootsteps, unkeyed.has_value());
  EnablePanelControl(PanelControl::kPasteFootsteps,
                     clipReady && !steps.Empty() && !unkeyed && !PlacingFootsteps());
  EnablePanelControl(PanelControl::kAppendFootsteps, endIsOpen && !footstepPaste);
  // Inserting needs no existing footsteps, so it can start the sequence of a figure that has none.
  EnablePanelControl(PanelControl::kInsertFootsteps, !footstepPaste);
  EnablePanelControl(PanelControl::kMultipleFootsteps, !footstepPaste);
}

}  // namespace vantor::tav
