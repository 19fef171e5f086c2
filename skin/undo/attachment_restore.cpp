/*
 * Copies an object's attachments, or just the selection bits of its points, into an undo record
 * and back. The extent chosen at construction decides which half of the copy is filled, and Apply
 * reads that same half.
 */
#include "skin/undo/attachment_restore.h"

namespace vantor::carnelle {
namespace {

std::unique_ptr<AttachmentSet> CopyOf(const std::unique_ptr<AttachmentSet>& set) {
  return set ? std::make_unique<AttachmentSet>(*set) : nullptr;
}

}  // namespace

AttachmentRestore::AttachmentRestore(SkinMod& skin, ModContext& context, Extent extent)
    : SkinRestore(skin, StringId::kVertexPageTitle), data_(*DataOf(context)), extent_(extent) {
  Remember();
}

std::size_t AttachmentRestore::Size() const {
  return Saved().set ? kAttachmentSetBytes : Saved().pointSelection.Size() + kRecordOverhead;
}

AttachmentCopy AttachmentRestore::Capture() const {
  const auto& set = data_.attachmentSet;
  // The analyser loses the owner of a pointer that initialises a returned record's field.
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
  if (extent_ == Extent::kFull) return {CopyOf(set), data_.localOffsets, {}};
  return {nullptr, false, set ? set->pointSelection : BitArray{}};
}

void AttachmentRestore::Apply(const AttachmentCopy& copy) {
  auto& set = data_.attachmentSet;
  if (extent_ == Extent::kFull) {
    // Copied again rather than moved, since the record keeps its state for further undo and redo
    // steps. A null copy removes the set.
    set = CopyOf(copy.set);
    data_.localOffsets = copy.localOffsets;
    if (set) set->MarkAllLinksChanged();
  } else if (set) {
    set->pointSelection = copy.pointSelection;
    // The set may have another number of points by now, so the saved bits are fitted to it.
    set->pointSelection.SetSize(set->pointCount, true);
  }
  Skin().NotifyChanged(kPartSelection);
}

}  // namespace vantor::carnelle
