/*
 * Gives the structure, display and motion pages bodies that do nothing, so that code calling them
 * links and runs: the event procedures return false whatever the event, and the fill and show
 * functions leave the panel as it is.
 */
#include "tav/master/figure_master.h"
#include "tav/panels/display_page.h"
#include "tav/panels/motion_page.h"
#include "tav/panels/panels.h"
#include "tav/panels/structure_pages.h"

namespace vantor::tav {

bool StructureRollupProc(FigureMaster&, Dialog&, const DialogEvent&) { return false; }
bool FigureStructureRollupProc(FigureMaster&, Dialog&, const DialogEvent&) { return false; }
bool DisplayToolbarProc(FigureMaster&, Dialog&, const DialogEvent&) { return false; }
bool MotionRollupProc(FigureMaster&, Dialog&, const DialogEvent&) { return false; }
void FillDisplayToolbar(FigureMaster&) {}
void FillMotionRollup(const FigureMaster&) {}
void ShowCreationHeight(float) {}
void ShowFigureName(const FigureMaster&) {}
void ShowGravity(const FigureMaster&) {}
void FigureMaster::FillStructureRollup() {}
void FigureMaster::FillFigureStructureRollup() {}
// Touches no page itself; the axis permissions are computed first, then the constraints are
// synchronised.
void FigureMaster::UpdateModeControls() {
  ComputeAxisPermissions();
  SyncAxisConstraints();
}

}  // namespace vantor::tav
