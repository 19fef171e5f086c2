// What the footsteps' track answers to a question that nothing in the program asks: the time of
// one of its keys. The track view finds the footsteps by their blocks instead.

#include "tav/controllers/footstep_controller.h"
#include "tav/master/figure_master.h"

namespace vantor::tav {

TimeValue FootstepTrackController::KeyTime(int index) const {
  if (!HasFigure() || index < 0 || index >= KeyCount()) return 0;
  const FootstepSequence& steps = Steps();
  if (index >= steps.Count()) return 0;
  const FootstepInterval& contact = steps.Contact(index);
  const bool onlyEnd = steps.endSelected[index] && !steps.startSelected[index];
  return onlyEnd ? contact.End() : contact.time;
}

}  // namespace vantor::tav
