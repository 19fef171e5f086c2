/*
 * Carries out the user's commands on the scene, the time and the views. Commands that edit the
 * selected nodes go through EditSelection, which opens a hold, runs the edit, and then accepts it
 * under a name or cancels it. Refusals are thrown as a UserError for the caller to report. The
 * time and view commands open no hold here.
 */
#include "host/app/window/scene_commands.h"

#include "host/app/user_error.h"
#include "host/app/viewport/node_display.h"
#include "host/app/window/workspace.h"
#include "host/scene/camera_object.h"
#include "host/scene/hold.h"

namespace vantor::app {
namespace {

/// Runs `edit` on the selection as one undo step, or not at all if it throws.
void EditSelection(Workspace& workspace, std::string name, const auto& edit) {
  // Comes before the selection is read and the hold is opened, so that a mouse operation under way
  // does not get caught up in this step.
  workspace.Mouse().Abort();
  const std::vector<Node*> selection = workspace.SelectedNodes();
  if (selection.empty()) throw UserError("nothing is selected");
  theHold.Begin();
  try {
    edit(selection);
  } catch (const UserError&) {
    // Takes back what was already done to earlier nodes before the error goes on to the caller.
    theHold.Cancel();
    throw;
  }
  theHold.Accept(std::move(name));
  workspace.RedrawViews();
}

void ZoomTo(Workspace& workspace, const std::vector<Node*>& nodes) {
  Box3 box = BoundsOf(nodes, workspace.GetTime(), workspace.ActiveViewport());
  // Takes in the bounds of the edited modifier as well, on selected nodes only. This relies on
  // ModifiedNodes being empty while no modifier is edited.
  for (const auto& [context, node] : workspace.ModifiedNodes()) {
    if (!node->Selected()) continue;
    box += workspace.Edit().EditedModifier()->WorldBounds(workspace.GetTime(), *node, *context);
  }
  if (box.IsEmpty()) return workspace.Views().Home();
  workspace.Views().Fit(box);
}

}  // namespace

void SelectNodes(Workspace& workspace, std::span<Node* const> nodes) {
  workspace.Mouse().Abort();
  {
    ScopedHold hold("Select");
    workspace.GetScene().SetSelection(nodes);
  }
  workspace.RedrawViews();
}

void SelectAll(Workspace& workspace) {
  std::vector<Node*> nodes = workspace.GetScene().Nodes();
  std::erase_if(nodes, [](const Node* node) { return node->IsHidden() || node->IsFrozen(); });
  SelectNodes(workspace, nodes);
}

void DeleteSelection(Workspace& workspace) {
  workspace.Mouse().Abort();
  // The order matters: DelegateDelete gets the first chance, and at a sub-object level the command
  // must stop before it reaches whole nodes.
  if (workspace.DelegateDelete()) return workspace.RedrawViews();
  if (workspace.GetSubObjectLevel() != 0) throw UserError("nothing can be deleted at this level");
  EditSelection(workspace, "Delete", [&](const auto& nodes) {
    workspace.GetScene().DeleteNodes(nodes, workspace.GetTime());
  });
}

void CloneSelection(Workspace& workspace) {
  Scene& scene = workspace.GetScene();
  EditSelection(workspace, "Clone",
                [&](const auto& nodes) { scene.SetSelection(scene.CloneNodes(nodes)); });
}

void LinkSelection(Workspace& workspace, Node& parent) {
  EditSelection(workspace, "Link", [&](const auto& nodes) {
    for (Node* node : nodes) {
      // If the third node is refused, the links of the first two are undone as well, since the
      // throw makes EditSelection cancel.
      if (!parent.AttachChild(*node, workspace.GetTime())) {
        throw UserError(node->Name() + " cannot be linked to " + parent.Name() +
                        ", which follows it");
      }
    }
  });
}

void UnlinkSelection(Workspace& workspace) {
  EditSelection(workspace, "Unlink", [&](const auto& nodes) {
    for (Node* node : nodes) node->Detach(workspace.GetTime());
  });
}

void ApplyModifier(Workspace& workspace, ClassDesc& descriptor) {
  const std::string name = descriptor.DisplayClassName();
  // Keeps the new instance alive until nodes hold it, and lets it go if it is no modifier or the
  // edit fails. The same instance is given to every selected node.
  const Pin made(descriptor.NewInstance(false));
  auto* modifier = dynamic_cast<Modifier*>(made.Get());
  if (!modifier) throw UserError(name + " is not a modifier");
  const auto add = [&](const auto& nodes) {
    for (Node* node : nodes) {
      if (!node->AddModifier(*modifier)) throw UserError(name + " cannot modify " + node->Name());
    }
  };
  workspace.Edit().EditAfterAdding(*modifier,
                                   [&] { EditSelection(workspace, "Add " + name, add); });
  workspace.RedrawViews();
}

void RemoveEditedModifier(Workspace& workspace) {
  // Pinned because the nodes may let go of the modifier while the removal is still going on.
  const Pin modifier(workspace.Edit().EditedModifier());
  if (!modifier) throw UserError("no modifier is being edited");
  EditSelection(workspace, "Remove " + modifier->DisplayName(), [&](const auto& nodes) {
    for (Node* node : nodes) node->RemoveModifier(*modifier);
  });
}

void KeySelection(Workspace& workspace) {
  const TimeValue t = workspace.GetTime();
  EditSelection(workspace, "Add Key", [&](const auto& nodes) {
    for (Node* node : nodes) node->GetController().AddKey(t, t);
  });
}

// Goes by the first selected node alone. Without a selection or a further key the time stays as it
// is, and no error is thrown.
void GoToKey(Workspace& workspace, KeyDirection direction) {
  const std::vector<Node*> selection = workspace.SelectedNodes();
  if (selection.empty()) return;
  const auto key = selection.front()->GetController().NextKeyTime(workspace.GetTime(), direction);
  if (key) GoToTime(workspace, *key);
}

void GoToTime(Workspace& workspace, TimeValue t) {
  workspace.Mouse().Abort();
  workspace.SetTime(t);
  workspace.RequestRedraw();
}

void StepTime(Workspace& workspace, int frames) {
  const auto [start, end] = workspace.GetAnimRange();
  const std::int64_t frame = GetTicksPerFrame();
  // Drops any part of a frame before stepping: with 160 ticks a frame, one step on from 400 gives
  // (2 + 1) * 160 = 480.
  const std::int64_t t = (workspace.GetTime() / frame + frames) * frame;
  // Past either end the time goes round to the other. The sum is done in 64 bits and narrowed only
  // once it is known to lie within the range.
  GoToTime(workspace, t > end ? start : t < start ? end : static_cast<TimeValue>(t));
}

void ZoomToScene(Workspace& workspace) { ZoomTo(workspace, workspace.GetScene().Nodes()); }

void ZoomToSelection(Workspace& workspace) {
  const std::vector<Node*> selection = workspace.SelectedNodes();
  ZoomTo(workspace, selection.empty() ? workspace.GetScene().Nodes() : selection);
}

void LookThrough(Workspace& workspace, Node& camera) {
  if (!dynamic_cast<CameraObject*>(&camera.GetObject())) {
    throw UserError(camera.Name() + " is not a camera");
  }
  workspace.Views().Of(View::kPerspective).LookThrough(&camera);
}

}  // namespace vantor::app
