// The modifier's class, and how it holds on to its tree's nodes.

#include "skin/modifier/skin_mod.h"

#include <utility>

#include "host/scene/remap.h"
#include "skin/modifier/command_modes.h"
#include "skin/resources/strings.h"
#include "skin/undo/tree_restore.h"

namespace vantor::carnelle {
namespace {

class SkinModClassDesc final : public ClassDesc {
 public:
  bool Visible() const override { return true; }
  ReferenceTarget* NewInstance(bool) override { return new SkinMod; }
  std::string DisplayClassName() const override { return LoadResString(StringId::kProductName); }
  SuperClassId SuperClass() const override { return SuperClassId::kModifier; }
  Class_ID ClassIdent() const override { return kSkinModClassId; }
  std::string CategoryName() const override { return LoadResString(StringId::kCategory); }
};

/// Siblings lie over one bone, and share its node.
void SetNodeOfBone(Link& link, Node* node) {
  for (Link* later = &link; later; later = later->nextSibling) later->node = node;
  for (Link* earlier = &link; earlier; earlier = earlier->previousSibling) earlier->node = node;
}

}  // namespace

ClassDesc& SkinModDesc() {
  static SkinModClassDesc descriptor;
  return descriptor;
}

SkinMod::SkinMod() = default;

SkinMod::~SkinMod() { DeleteAllRefsFromMe(); }

std::string SkinMod::DisplayName() const {
  return Resources() ? LoadResString(StringId::kProductName) : "Carnelle";
}

ReferenceTarget* SkinMod::GetReference(int slot) const {
  const Link* link = LinkAt(slot);
  return link && link->state != LinkState::kInactive ? link->node : nullptr;
}

void SkinMod::SetReference(int slot, ReferenceTarget* target) {
  Link* link = LinkAt(slot);
  auto* node = dynamic_cast<Node*>(target);
  if (!link || !node) return;
  if (link->node && link->node != node) {
    previousNodes_.resize(linkTree->table.Count());
    previousNodes_[slot] = Pin(link->node);
  }
  SetNodeOfBone(*link, node);
}

void SkinMod::OnRefChanged(ReferenceTarget& target, const Notification& notification) {
  if (!linkTree) return;
  if (notification.message == RefMessage::kChanged) {
    linkTree->invalidate_node(dynamic_cast<const Node*>(&target));
  } else if (notification.message == RefMessage::kTargetDeleted) {
    PutRecord<TreeRestore>(*this);  // Undoing the deletion binds the skin again.
    ReplaceTree(nullptr);
  }
}

// A skeleton that is cloned along with the skin gives the clone its copies of the nodes.
ReferenceTarget* SkinMod::Clone(RemapDir& remap) {
  auto* clone = new SkinMod;
  static_cast<SkinSettings&>(*clone) = *this;
  clone->pendingOp = pendingOp;
  if (linkTree) {
    auto tree = std::make_unique<musc>(*linkTree);
    for (Link& link : tree->links) link.node = remap.CloneRef(link.node);
    clone->ReplaceTree(std::move(tree));
  }

  // Whoever put other nodes into the slots meant them for the clone.
  const std::vector<Pin<Node>> previous = previousNodes_;
  for (int slot = 0; slot < std::ssize(previous); ++slot) {
    if (previous[slot]) ReplaceReference(slot, previous[slot].Get());
  }
  previousNodes_.clear();
  return clone;
}

void SkinMod::ReplaceTree(std::unique_ptr<musc> tree) {
  DeleteAllRefsFromMe();
  previousNodes_.clear();
  linkTree = std::move(tree);
  refCount = linkTree ? linkTree->table.Count() : 0;
  for (int slot = 0; slot < refCount; ++slot) {
    ReferenceTarget* node = GetReference(slot);
    // An object that hangs in its own skeleton cannot be followed: its link rests on the parent.
    if (node && !MakeRefByID(slot, *node)) SetNodeOfBone(*LinkAt(slot), nullptr);
  }
  if (linkTree) linkTree->invalidate_all();
  ShowNewTree();
  NotifyChanged(kPartPoints);
}

void SkinMod::NotifyChanged(PartMask parts) { NotifyDependents({.parts = parts}); }

void SkinMod::NotifyAndRedraw(Redraw kind) {
  if (!EditInterface) return;
  NotifyChanged(kPartPoints);
  EditInterface->RedrawViews(kind);
}

}  // namespace vantor::carnelle
