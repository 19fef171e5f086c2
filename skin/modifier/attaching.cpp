// Binding the modifier to a hierarchy of nodes, and having its objects attached again.

#include <algorithm>
#include <memory>
#include <utility>

#include "host/scene/hold.h"
#include "skin/modifier/command_modes.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/panels.h"
#include "skin/undo/tree_restore.h"

namespace vantor::carnelle {
namespace {

/// Stamps start at 1, so that none is that of a new attachment set.
constexpr int kLastStamp = 213;

}  // namespace

void SkinMod::PickFromSelection() {
  if (!IsBeingEdited()) return;
  ShowPickButton(true);
  const std::vector<Node*> selection = EditInterface->SelectedNodes();
  const auto root = std::ranges::find_if(selection, [&](Node* node) { return !Modifies(*node); });
  if (root == selection.end()) return EditInterface->PushCommandMode(modes_->pick);
  AttachToNode(**root, EditInterface->GetTime());
  ShowPickButton(false);
  NotifyAndRedraw();
}

void SkinMod::AttachToNode(Node& root, TimeValue t) {
  const ScopedHold hold(DisplayName());
  HoldTreeAndAttachments();
  const std::vector<ModifiedNode> objects = Objects();
  const bool reparent = EditInterface && linkObjectsToRoot;
  for (const auto& [context, node] : objects) {
    if (reparent) node->Detach(t);  // Or it would count as a bone of the hierarchy.
  }
  attachOptions = {AttachOption::kInitLinks, AttachOption::kAttachPoints,
                   AttachOption::kReattachPoints};
  ReplaceTree(BuildTree(root, t));
  for (const auto& [context, node] : objects) {
    if (reparent) root.AttachChild(*node, t);
  }
  // Each object takes the pose of its next evaluation as the rest pose, so that has to be this one.
  for (const auto& [context, node] : objects) node->EvalObject(t);
}

void SkinMod::ReattachWithOptions() {
  if (!linkTree || attachOptions == Flags<AttachOption>{}) return;
  {
    const ScopedHold hold(DisplayName());
    HoldTreeAndAttachments();
  }
  linkTree->stamp = NextStamp();
  refreshPending = true;
  NotifyAndRedraw();
}

void SkinMod::HoldTreeAndAttachments() {
  PutRecord<TreeRestore>(*this);
  ForEachObject(PendingOp::kHoldAttachments);
}

std::unique_ptr<musc> SkinMod::BuildTree(Node& root, TimeValue t) const {
  auto tree = std::make_unique<musc>(root, t);
  tree->init(t);
  tree->keep_straightest_sibling();
  tree->move_active_first();
  tree->switch_off_unrendered_bones();
  tree->index_muscles();
  RebuildSections(*tree);
  tree->stamp = NextStamp();
  return tree;
}

void SkinMod::RebuildSections(musc& tree) const {
  tree.rebuild_sections(sectionIntervals + 1, keyPoints, sectionPoints, kMinimumRadius,
                        kMaximumRadius);
}

// A set may have outlived its tree, and must not pass for attached to the next.
int SkinMod::NextStamp() const {
  const std::vector<ModifiedNode> objects = Objects();
  int stamp = linkTree ? std::max(linkTree->stamp, 0) : 0;
  const auto hasStamp = [&](const ModifiedNode& object) {
    return SetOf(*object.context) && SetOf(*object.context)->treeStamp == stamp;
  };
  for (int tries = 0; tries < kLastStamp; ++tries) {
    stamp = stamp % kLastStamp + 1;
    if (std::ranges::none_of(objects, hasStamp)) break;
  }
  return stamp;
}

}  // namespace vantor::carnelle
