/*
 * Stands for one link of a body part and leaves the pose to the master, which it asks and informs
 * by `part_` and `link_`. A second reference can name a node for the limb to follow;
 * `SetReference` enters it here and in the master, and `OnRefChanged` passes on that node's
 * changes and deletion. Loading checks part and link against each other first, and the link
 * against the actual figure once all is loaded.
 */
#include "tav/controllers/slave_controller.h"

#include <cstdint>

#include "host/scene/remap.h"
#include "tav/master/figure_master.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr ChunkId kPartChunk = 0x200;
constexpr ChunkId kCanFollowChunk = 0x201;

}  // namespace

SlaveTrackController::SlaveTrackController(FigureMaster& master, BodyPart part, int link,
                                           bool canFollow)
    : part_(part), link_(link), canFollow_(canFollow) {
  MakeRefByID(kMasterSlot, master);
}

// While `SetReference` is still this class's, so that the master forgets the followed node.
SlaveTrackController::~SlaveTrackController() { DeleteAllRefsFromMe(); }

std::string SlaveTrackController::ClassNameText() const {
  return LoadResString(StringId::kSlaveControllerClassName);
}

ReferenceTarget* SlaveTrackController::Clone(RemapDir& remap) {
  auto* clone = new SlaveTrackController;
  clone->part_ = part_;
  clone->link_ = link_;
  clone->canFollow_ = canFollow_;
  CloneMasterInto(*clone, remap);
  // Comes after the part and the master, because `SetReference` ignores a followed node while
  // either the limb or the master is unknown.
  if (followed_) clone->MakeRefByID(kFollowSlot, *remap.CloneRef(followed_));
  return clone;
}

IOResult SlaveTrackController::Save(ISave& save) {
  save.WriteChunk(kPartChunk, PartIndex(part_), link_);
  return save.WriteChunk(kCanFollowChunk, std::int32_t{canFollow_});
}

IOResult SlaveTrackController::Load(ILoad& load) {
  CheckAfterLoad(load);
  std::int32_t code = 0, link = 0, canFollow = 0;
  const IOResult result = load.ForEachChunk([&](ChunkId id) {
    if (id == kPartChunk) return load.Read(code, link);
    return id == kCanFollowChunk ? load.Read(canFollow) : IOResult::kOk;
  });
  // Tested before the cast, so that no number from the file becomes a `BodyPart` without being
  // checked. The figure's own link count has to wait for `IsWhole`.
  if (result != IOResult::kOk || !IsPartLink(code, link)) return IOResult::kError;
  part_ = BodyPart{code};
  link_ = link;
  canFollow_ = canFollow != 0;
  return IOResult::kOk;
}

bool SlaveTrackController::IsWhole() const {
  // The base test goes first, since `Figure` is reached through the master. With a node count of
  // 3, links 0 to 2 pass.
  return FigureController::IsWhole() && link_ < NodeCount(master_->Figure(), part_);
}

ReferenceTarget* SlaveTrackController::GetReference(int slot) const {
  return slot == kFollowSlot ? followed_ : FigureController::GetReference(slot);
}

void SlaveTrackController::SetReference(int slot, ReferenceTarget* target) {
  FigureController::SetReference(slot, target);
  const std::optional<int> limb = FollowSlot(part_);
  // The master's slot is finished by the call above. A part that is no following limb has no entry
  // in the master's arrays, so nothing is stored for it.
  if (slot != kFollowSlot || !limb || !master_) return;
  // Both pointers are set together, and a null target clears both. The validity is reset as well,
  // so that nothing worked out for the previous node is used again.
  master_->followNodes[*limb] = followed_ = dynamic_cast<Node*>(target);
  master_->followValid[*limb] = kNever;
}

void SlaveTrackController::OnRefChanged(ReferenceTarget& target, const Notification& notification) {
  // Also leaves when nothing is followed. Past this point `FollowSlot` has a value, because
  // `followed_` is set only for a part that has one.
  if (&target != followed_) return;
  if (notification.message == RefMessage::kTargetDeleted) {
    // Recorded before the entry is cleared, so that undo can bring the following back.
    master_->PutUndoRecord(UndoScope::kMotion);
    master_->followNodes[*FollowSlot(part_)] = nullptr;
    master_->IKFollowChanged(part_);
    master_->NotifyDependents();
  } else if (notification.message == RefMessage::kChanged) {
    // The followed node has merely changed, so no undo record is made; the stored validity is
    // dropped and the part's first node is notified.
    master_->followValid[*FollowSlot(part_)] = kNever;
    master_->NotifyNode(part_, 0, kPartTransform);
  }
}

void SlaveTrackController::ComputeValue(TimeValue t, Matrix3& tm, Interval& valid,
                                        ValueMethod method) {
  if (HasFigure()) master_->GetPartTransform(t, tm, valid, method, part_, link_);
}

void SlaveTrackController::ApplyValue(TimeValue t, const TransformEdit& edit) {
  if (HasFigure()) master_->SetPartTransform(part_, link_, t, edit);
}

void SlaveTrackController::CommitEdit(TimeValue) {
  if (HasFigure()) master_->EndPartDrag();
}

SlaveTrackController* SlaveOf(const Node* node) {
  return node ? dynamic_cast<SlaveTrackController*>(&node->GetController()) : nullptr;
}

}  // namespace vantor::tav
