// What is done to the attachments of all the modifier's objects at once.

#include <vector>

#include "skin/modifier/editor_observer.h"
#include "skin/modifier/skin_mod.h"
#include "skin/undo/attachment_restore.h"

namespace vantor::carnelle {

// Dependents whose maker is not a node drop out at the cast. Of the nodes, those in the scene that
// this modifier modifies are kept, each with its own context.
std::vector<ModifiedNode> SkinMod::Objects() const {
  std::vector<ModifiedNode> objects;
  for (const Dependent& dependent : Dependents()) {
    auto* node = dynamic_cast<Node*>(dependent.maker);
    if (node && node->InScene() && Modifies(*node))
      objects.push_back({node->ContextOf(*this), node});
  }
  return objects;
}

// The operation travels through the member `pendingOp`, from which `ApplyToModContexts` reads it
// for each context. It stays set afterwards.
void SkinMod::ForEachObject(PendingOp operation) {
  pendingOp = operation;
  EnumModContexts(*this);
}

bool SkinMod::ApplyToModContexts(ModContext& context) {
  AttachmentSet* set = SetOf(context);
  if (!linkTree || !set) return true;
  SkinModData& data = *DataOf(context);
  switch (pendingOp) {
    case PendingOp::kMarkChangedLinks:
      if (IsAttached(context)) set->MarkChangedLinks(*linkTree);
      // Counted for unattached sets too. `UpdateTree` raises `updates_` before it comes here, so
      // an object that had heard 7 of 7 now has 8 of 8. One that this pass does not reach falls
      // behind, and `DeformObject` then marks all its links as changed.
      ++data.updatesHeard;
      break;
    case PendingOp::kToLocalOffsets:
    case PendingOp::kFromLocalOffsets:
      data.HoldAsLocalOffsets(pendingOp == PendingOp::kToLocalOffsets, *linkTree);
      break;
    case PendingOp::kHidePoints:
      data.pointsShown = false;
      break;
    case PendingOp::kClearPointSelection:
      set->pointSelection.ClearAll();
      break;
    case PendingOp::kHoldAttachments:
      PutRecord<AttachmentRestore>(*this, context, AttachmentRestore::Extent::kFull);
      break;
    case PendingOp::kFitEditor:
      // Sets held as local offsets, or attached under another stamp, have no share in the fit.
      if (Editor() && IsAttached(context) && !data.localOffsets) Editor()->FitFromAttachments(*set);
      break;
    case PendingOp::kRefitSelectedLinks:
      data.GoToRest(*linkTree);
      data.HoldAsLocalOffsets(false, *linkTree);
      RefitSelectedLinks(*set, nullptr, false);
      break;
  }
  return true;
}

// Equal stamps mean that the set was attached to the tree as it now stands. `BindObject` attaches
// anew when they differ.
bool SkinMod::IsAttached(const ModContext& context) const {
  return linkTree && SetOf(context) && SetOf(context)->treeStamp == linkTree->stamp;
}

void SkinMod::StoreRestToLocal() {
  // The rest pose is stored first, for the change of form below is worked out against the tree.
  if (linkTree) linkTree->store_rest();
  ForEachObject(PendingOp::kToLocalOffsets);
}

void SkinMod::StoreRestFromLocal() {
  if (linkTree) linkTree->store_rest();
  ForEachObject(PendingOp::kFromLocalOffsets);
}

// A link's settings shape the joint at its end, and so the start of its first child too.
void SkinMod::RefitSelectedLinks(AttachmentSet& set, const TriObject* object, bool withChildren) {
  BitArray links(linkTree->table.Count());
  for (const Link* link : linkTree->table) {
    if (!linkTree->is_selected(link->tableIndex)) continue;
    links.Set(link->tableIndex);
    // With link 3 selected and link 4 its first child, the points of both are refitted.
    if (withChildren && link->firstChild) links.Set(link->firstChild->tableIndex);
  }
  for (int point = 0; point < std::ssize(set.attachments); ++point) {
    // The set's point selection serves as the scope of the recomputation. What was selected before
    // is overwritten, and nothing is selected at the end.
    set.pointSelection.Set(point, links[set.attachments[point].AbsoluteIndex()]);
  }
  set.RecomputeAttachments(object, *linkTree, PointScope::kSelected);
  set.pointSelection.ClearAll();
}

// Treats the selected points of those selected nodes whose sets are attached. The point filter
// picks the method: nearest links, nearest joint or a plain refresh. A filter equal to none of the
// three kinds changes no attachment, though the set still goes to rest and gives up its local
// offsets.
void SkinMod::ReattachSelectedObjects() {
  const Flags<ModeBit> kind = PointFilter();
  for (const auto& [context, node] : Objects()) {
    if (!node->Selected() || !IsAttached(*context)) continue;
    AttachmentSet& set = *SetOf(*context);
    DataOf(*context)->GoToRest(*linkTree);
    DataOf(*context)->HoldAsLocalOffsets(false, *linkTree);
    if (kind == ModeBit::kFlexiblePoints) {
      set.AttachNearestLinks(nullptr, *linkTree, PointScope::kSelected);
    } else if (kind == ModeBit::kRigidPoints) {
      set.AttachNearestJoint(nullptr, *linkTree, PointScope::kSelected);
    } else if (kind == ModeBit::kRootPoints) {
      set.RefreshAttachments(nullptr, *linkTree, PointScope::kSelected);
    }
  }
  NotifyChanged(kPartSelection);
}

}  // namespace vantor::carnelle
