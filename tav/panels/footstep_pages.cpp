/*
 * Gives empty bodies to the footstep page functions and to three FigureMaster methods: events are
 * reported as unhandled, and the other calls change nothing. Full definitions of most of them
 * exist elsewhere, and one program cannot link both.
 */
#include "tav/panels/footstep_pages.h"

#include "tav/master/figure_master.h"

namespace vantor::tav {

bool FootstepCreationRollupProc(FigureMaster&, Dialog&, const DialogEvent&) { return false; }
bool FootstepOperationsRollupProc(FigureMaster&, Dialog&, const DialogEvent&) { return false; }
void ResetFootstepPages(FigureMaster&) {}
void RefillFootstepPages(FigureMaster&) {}
void FigureMaster::DeleteSelectedFootsteps() {}
void FigureMaster::DropPastedFootsteps() {}
void FigureMaster::EndFootstepPaste() {}

}  // namespace vantor::tav
