/*
 * Ties the display toolbar's toggle buttons to a figure in both directions. A click finds its
 * button in a table of setter pointers, applies the new state and redraws the views. Filling reads
 * the state back from the figure record and the master. Both directions cover the same button ids,
 * so a new switch needs a table entry and a line in the fill.
 */
#include "tav/panels/display_page.h"

#include <array>

#include "tav/master/figure_master.h"

namespace vantor::tav {
namespace {

struct DisplaySwitch {
  int button;
  void (FigureMaster::*apply)(bool on);
};

constexpr int kBonesButton = 2000;
constexpr int kShapesButton = 2001;
constexpr int kFootstepsButton = 2002;
constexpr int kFootstepNumbersButton = 2043;
constexpr int kFingersButton = 2003;
constexpr int kToesButton = 2007;

constexpr auto kSwitches = std::to_array<DisplaySwitch>({
    {kBonesButton, &FigureMaster::SetDisplayFlag1},
    {kShapesButton, &FigureMaster::SetDisplayFlag2},
    {kFootstepsButton, &FigureMaster::SetShowFootsteps},
    {kFootstepNumbersButton, &FigureMaster::SetFootstepOption},
    {kFingersButton, &FigureMaster::SetFingerDisplay},
    {kToesButton, &FigureMaster::SetToeDisplay},
});

}  // namespace

bool DisplayToolbarProc(FigureMaster& master, Dialog&, const DialogEvent& event) {
  return Dispatch(event, [&](const Command& command) {
    for (const DisplaySwitch& display : kSwitches) {
      if (display.button != command.id) continue;
      (master.*display.apply)(command.checked);
      Host().RedrawViews(Redraw::kEnd);
      return true;
    }
    // An id that is not in the table changes nothing and causes no redraw.
    return false;
  });
}

void FillDisplayToolbar(FigureMaster& master) {
  Dialog* page = FindPage(PageId::kDisplay, master);
  if (!page || !master.HasFigureRecord()) return;
  const FigureRecord& figure = master.Figure();
  // The master's own copy is brought in line with the record first, and the button then shows that
  // copy. The footstep numbers below are different: they come from the master alone.
  master.showFootsteps = AniTestFigureFlag(figure, FIGF_FOOTSTEPS);
  page->Button(kFootstepsButton).SetChecked(master.showFootsteps);
  page->Button(kFootstepNumbersButton).SetChecked(master.footstepDisplay);
  page->Button(kBonesButton).SetChecked(AniTestFigureFlag(figure, FIGF_DISPLAY1));
  page->Button(kShapesButton).SetChecked(AniTestFigureFlag(figure, FIGF_DISPLAY2));
  page->Button(kFingersButton).SetChecked(AniTestFigureFlag(figure, FIGF_FINGERS));
  page->Button(kToesButton).SetChecked(AniTestFigureFlag(figure, FIGF_TOES));
}

}  // namespace vantor::tav
