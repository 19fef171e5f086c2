/*
 * Translates what the model wants enabled, checked or refilled into operations on particular pages
 * and buttons. Callers name a control by its meaning, and the switch here turns that into a page
 * id and a button id, which the page table resolves. Callers need not test whether a page is
 * shown: the button functions accept an absent page, and the one direct lookup tests for null.
 */
#include "tav/panels/panels.h"

#include "tav/master/figure_master.h"
#include "tav/panels/display_page.h"
#include "tav/panels/footstep_pages.h"
#include "tav/panels/keyframing_page.h"
#include "tav/panels/motion_page.h"
#include "tav/panels/page_table.h"
#include "tav/panels/structure_pages.h"

namespace vantor::tav {

void EnablePanelControl(PanelControl control, bool enable) {
  // There is no default case: a new PanelControl without a case of its own would fall through the
  // switch and change nothing.
  switch (control) {
    case PanelControl::kSetKey:
      return EnableButton(PageId::kKeyframing, kSetKeyButton, enable);
    case PanelControl::kDeleteKey:
      return EnableButton(PageId::kKeyframing, kDeleteKeyButton, enable);
    case PanelControl::kPastePosture:
      EnableButton(PageId::kKeyframing, kPastePostureButton, enable);
      return EnableButton(PageId::kKeyframing, kPasteOppositeButton, enable);
    case PanelControl::kMoveOption:
      return EnableButton(PageId::kMotion, kMoveOptionButton, enable);
    case PanelControl::kAppendFootsteps:
      return EnableButton(PageId::kFootstepCreation, kAppendFootstepsButton, enable);
    case PanelControl::kInsertFootsteps:
      return EnableButton(PageId::kFootstepCreation, kInsertFootstepsButton, enable);
    case PanelControl::kMultipleFootsteps:
      return EnableButton(PageId::kFootstepCreation, kMultipleFootstepsButton, enable);
    case PanelControl::kKeyFootsteps:
      return EnableButton(PageId::kFootstepOperations, kKeyFootstepsButton, enable);
    case PanelControl::kUnkeyFootsteps:
      return EnableButton(PageId::kFootstepOperations, kUnkeyFootstepsButton, enable);
    case PanelControl::kDeleteFootsteps:
      return EnableButton(PageId::kFootstepOperations, kDeleteFootstepsButton, enable);
    case PanelControl::kCopyFootsteps:
      return EnableButton(PageId::kFootstepOperations, kCopyFootstepsButton, enable);
    case PanelControl::kPasteFootsteps:
      return EnableButton(PageId::kFootstepOperations, kPasteFootstepsButton, enable);
    // Spinners have no helper like EnableButton, so the page is looked up here and may be null.
    case PanelControl::kBendAndScale:
      if (Dialog* page = FindPage(PageId::kFootstepOperations))
        page->EnableSpinners({kBendSpinner, kStrideScaleSpinner}, enable);
  }
}

bool CreationPageShown() { return FindPage(PageId::kStructure) != nullptr; }

// With the creation page absent both buttons count as unchecked, so the answer is false.
bool PlacingFootsteps() {
  return IsButtonChecked(PageId::kFootstepCreation, kAppendFootstepsButton) ||
         IsButtonChecked(PageId::kFootstepCreation, kInsertFootstepsButton);
}

// Refills values in place; pages are neither added nor removed here, so it suits a change within
// the figure already shown.
void RefillPages(FigureMaster& master) {
  master.FillStructureRollup();
  master.FillFigureStructureRollup();
  FillDisplayToolbar(master);
  FillMotionRollup(master);
  FillKeyframingRollup(master);
  RefillFootstepPages(master);
}

}  // namespace vantor::tav
