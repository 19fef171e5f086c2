// Master operations that nothing calls at present: the whole motion made again from the footsteps,
// and an older form of the rotate tool's axis rule. The pages regenerate the selected footsteps
// instead, and the tools take `ComputeAxisPermissions`.

#include <optional>

#include "host/ui/toolkit.h"
#include "tav/controllers/figure_controller.h"
#include "tav/master/axis_permissions.h"
#include "tav/master/figure_master.h"

namespace vantor::tav {

void FigureMaster::RebuildMotion(bool waitCursor) {
  std::optional<WaitCursor> waiting;
  if (waitCursor) waiting.emplace();
  Figure().RebuildFromFootsteps();
  EvaluateAt(Host().GetTime());
  NotifyAndRedraw();
}

AxisVotes FigureMaster::SelectionAxisKind() {
  AxisVotes common{1, 1, 1};
  for (const Node* node : Host().SelectedNodes()) {
    const FigureMaster* master = MasterOf(*node);
    // A node that is no part of a figure may be turned about any axis.
    if (!master) continue;
    const AxisVotes votes = PartAxisPermissions(master->Figure(), *GetNodePart(*node)).rotate;
    common = {common.x && votes.x, common.y && votes.y, common.z && votes.z};
  }
  return common;
}

}  // namespace vantor::tav
