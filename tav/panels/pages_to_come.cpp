#include "tav/master/figure_master.h"
#include "tav/panels/keyframing_page.h"

namespace vantor::tav {

bool KeyframingRollupProc(FigureMaster&, Dialog&, const DialogEvent&) { return false; }
void FillKeyframingRollup(const FigureMaster&) {}
void FigureMaster::TimeChanged(TimeValue) {}

}  // namespace vantor::tav
