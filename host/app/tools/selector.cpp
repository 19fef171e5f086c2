/*
 * Finds what lies in a region and changes the selection with it, both at the level being edited.
 * FindHits() collects records from the nodes, the edited modifier or the controlled node;
 * SelectHits() passes such records to the scene, the modifier or the controller inside one hold.
 */
#include "host/app/tools/selector.h"

#include <algorithm>

#include "host/app/viewport/node_display.h"
#include "host/app/window/workspace.h"
#include "host/scene/hold.h"

namespace vantor::app {
namespace {

void SelectNodes(Scene& scene, const std::vector<HitRecord>& hits, SelectAction action) {
  // Replacing starts from an empty list, so having no hits deselects everything. A node that was
  // hit more than once still goes in once.
  std::vector<Node*> nodes;
  if (action != SelectAction::kReplace) nodes = scene.Selection();
  for (const HitRecord& hit : hits) {
    if (action == SelectAction::kRemove) {
      std::erase(nodes, hit.node);
    } else if (std::ranges::count(nodes, hit.node) == 0) {
      nodes.push_back(hit.node);
    }
  }
  scene.SetSelection(nodes);
}

void SelectSubObjects(EditSession& edit, const std::vector<HitRecord>& hits, SelectAction action) {
  const bool select = action != SelectAction::kRemove;
  if (Modifier* modifier = edit.EditedModifier()) {
    // Clearing does not depend on there being hits, so replacing with nothing empties the
    // selection.
    if (action == SelectAction::kReplace) modifier->ClearSubObjectSelection(edit.Level());
    if (!hits.empty()) modifier->SelectSubObjects(hits, select, true);
  } else if (Node* node = edit.ControlledNode()) {
    if (action == SelectAction::kReplace) node->GetController().ClearSubSelection();
    if (!hits.empty()) node->GetController().SelectSubObjects(hits, select, true);
  }
}

}  // namespace

std::vector<HitRecord> FindHits(Workspace& workspace, ViewportWidget& viewport,
                                const HitRegion& region, PickFlags flags) {
  const TimeValue t = workspace.GetTime();
  EditSession& edit = workspace.Edit();
  if (edit.Level() == 0) return HitNodes(workspace.GetScene(), viewport, region, flags);

  // Throws away records left from an earlier test, which would otherwise mix with these.
  viewport.TakeHits();
  for (const auto& [context, node] : edit.ModifiedNodes()) {
    if (!node->Selected() || node->IsHidden()) continue;
    edit.EditedModifier()->ViewportHitTest(t, *node, region, flags, viewport, *context);
  }
  if (Node* node = edit.ControlledNode()) {
    node->GetController().HitTestViewport(t, *node, region, flags, viewport);
  }
  return viewport.TakeHits();
}

void SelectHits(Workspace& workspace, const std::vector<HitRecord>& hits, SelectAction action) {
  {
    // The inner block closes the hold before the views are redrawn.
    ScopedHold hold("Select");
    if (workspace.GetSubObjectLevel() == 0) {
      SelectNodes(workspace.GetScene(), hits, action);
    } else {
      SelectSubObjects(workspace.Edit(), hits, action);
    }
  }
  workspace.RedrawViews();
}

}  // namespace vantor::app
