// One object at one time: attach its points if that is due, bring the tree to the time, deform.
//
// Several objects share the tree, and only the first to be evaluated finds that links have moved.
// So it passes the changed links on to all the sets, where they add up until each is next deformed.

#include <memory>
#include <utility>

#include "skin/deform/math/strip_scale.h"
#include "skin/modifier/editor_observer.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/panels.h"

namespace vantor::carnelle {
namespace {

bool HasAttachmentsFor(const AttachmentSet& set, const TriObject& object) {
  return std::ssize(set.attachments) == object.NumPoints();
}

/// The root's motion is measured from the rest pose, so the two are taken together.
void TakeRestPose(musc& tree, TimeValue t) {
  if (Node* root = tree.root->node) tree.rootTM = StripScale(root->GetNodeTM(t));
  tree.init(t);
}

/// Attaches a mesh that has changed below the modifier like the one that was there.
void FollowChangedMesh(SkinModData& data, const TriObject& object, musc& tree) {
  AttachmentSet& set = *data.attachmentSet;
  data.GoToRest(tree);
  data.HoldAsLocalOffsets(false, tree);
  set.AttachByGrid(Matrix3(set.objectTM), object, tree);
}

}  // namespace

void SkinMod::DeformObject(TimeValue t, ModContext& context, TriObject& object, Node& node) {
  if (!context.localData) context.localData = std::make_unique<SkinModData>();
  if (!linkTree) return;
  SkinModData& data = *DataOf(context);

  const bool bound = BindObject(t, context, object, node);
  // Taken before the skin narrows it, or every frame would look like another mesh.
  data.deformValidity = object.ObjectValidity(t);
  if (std::exchange(refreshPending, false)) RefreshPagesAndEditor();

  AttachmentSet& set = *data.attachmentSet;
  if (std::exchange(data.updatesHeard, updates_) != updates_) set.MarkAllLinksChanged();
  Interval valid = kForever;
  UpdateTree(t, valid, bound || (modeBits.Has(ModeBit::kTransformMode) && data.pointsShown));
  if (set.DeformWithRoot(&object, *linkTree, t, deformFlags)) object.PointsChanged();
  object.UpdateValidity(Channel::kPoints, valid);
}

// True when anything was done, which leaves the tree in its rest pose.
bool SkinMod::BindObject(TimeValue t, ModContext& context, const TriObject& object, Node& node) {
  SkinModData& data = *DataOf(context);
  if (!data.attachmentSet) {
    data.attachmentSet = std::make_unique<AttachmentSet>(object.NumPoints());
    data.attachmentSet->objectTM = node.GetObjectTM(t);
  }
  const AttachmentSet& set = *data.attachmentSet;
  if (set.treeStamp != linkTree->stamp) {
    context.transform = node.GetObjectTM(t);
    AttachForNewStamp(t, data, object, *context.transform);
  } else if (!data.deformValidity.Contains(t) || !HasAttachmentsFor(set, object)) {
    FollowChangedMesh(data, object, *linkTree);
  } else if (data.localOffsets != IsRigid()) {
    linkTree->store_rest();
  } else {
    return false;
  }
  data.HoldAsLocalOffsets(IsRigid(), *linkTree);
  return true;
}

void SkinMod::AttachForNewStamp(TimeValue t, SkinModData& data, const TriObject& object,
                                const Matrix3& objectTM) {
  AttachmentSet& set = *data.attachmentSet;
  linkTree->store_rest();
  data.HoldAsLocalOffsets(false, *linkTree);
  if (IsBeingEdited() && subObjectLevel == SkinLevel::kLinks) {
    RefitSelectedLinks(set, &object, true);
  } else {
    RunAttachSteps(t, set, object, objectTM);
  }
  if (!HasAttachmentsFor(set, object) || !set.Fits(*linkTree)) {
    set.Attach(Matrix3(set.objectTM), object, *linkTree);
  }
  set.treeStamp = linkTree->stamp;
}

void SkinMod::RunAttachSteps(TimeValue t, AttachmentSet& set, const TriObject& object,
                             const Matrix3& objectTM) {
  musc& tree = *linkTree;
  const bool newRestPose = attachOptions.Has(AttachOption::kInitLinks);
  if (attachOptions.Has(AttachOption::kResetLinkParams)) tree.reset_link_params();
  newRestPose ? TakeRestPose(tree, t) : tree.store_rest();
  if (attachOptions.Has(AttachOption::kRebuildSections)) {
    RebuildSections(tree);
    RechooseEditorLink();
  }
  if (attachOptions.Has(AttachOption::kInitExtra)) tree.init_extra();

  const Matrix3 restTM = newRestPose ? objectTM : set.objectTM;
  if (attachOptions.Has(AttachOption::kAttachPoints)) {
    set.Attach(restTM, object, tree);
  } else if (attachOptions.Has(AttachOption::kReattachPoints)) {
    set.Reattach(restTM, object, tree);
  }
}

void SkinMod::RefreshPagesAndEditor() {
  if (EditorObserver* editor = Editor()) editor->SetCurrentLink(CurrentLink());
  UpdateRollupControls(*this);
}

void SkinMod::UpdateTree(TimeValue t, Interval& valid, bool force) {
  if (!linkTree->update(t, valid, force, deformFlags)) return;
  ++updates_;
  ForEachObject(PendingOp::kMarkChangedLinks);
  if (EditorObserver* editor = Editor()) editor->RefreshAtTime(t);
}

void SkinMod::InputChanged(const Notification& notification, ModContext& context) {
  SkinModData* data = DataOf(context);
  if (!data) return;
  if (std::exchange(data->skipInputChange, false) || objectFlags.Has(ObjectFlag::kClosingEdit))
    return;
  if (notification.parts & kPartPoints) data->deformValidity = kNever;
}

}  // namespace vantor::carnelle
