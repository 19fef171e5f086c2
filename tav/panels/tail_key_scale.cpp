// The track view's dialog of the tail scales one angle of every selected tail key.

#include "host/scene/hold.h"
#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/motion/footsteps/motion_fitting.h"
#include "tav/resources/strings.h"

namespace vantor::tav {

void FigureMaster::ApplyChainKeySpinner(int component, float factor) {
  if (!figureRecord) return;
  const WaitCursor waiting;
  const ScopedHold hold(LoadResString(StringId::kUndoScaleTailKeys));
  PutUndoRecord(UndoScope::kMotion);
  AniScaleTailKeys(Figure(), factor, component);
  if (InFigureMode()) return;
  EvaluateAt(Host().GetTime());
  NotifyDependents();
  if (PanelsOpen()) Host().RedrawViews();
}

}  // namespace vantor::tav
