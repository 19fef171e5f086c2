// What a click on links or points does.
//
// At the link level it selects links. At the point level it selects points, or with the link tool
// the points of a link, or with the transform tool gives the selected points to a link.

#include <algorithm>
#include <cstddef>

#include "skin/modifier/skin_mod.h"
#include "skin/panels/panels.h"
#include "skin/undo/attachment_restore.h"
#include "skin/undo/link_restore.h"

namespace vantor::carnelle {
namespace {

// Flexibility is tested first because the sign of the index only tells the other two kinds apart:
// a point that is not flexible is rigid with `linkIndex` -3, and a root point with 0.
ModeBit KindOf(const VertexAttachment& attachment) {
  if (attachment.IsFlexible()) return ModeBit::kFlexiblePoints;
  return attachment.linkIndex < 0 ? ModeBit::kRigidPoints : ModeBit::kRootPoints;
}

// A point whose kind the filter leaves out keeps its present state, whether points are being
// selected or deselected. An index outside the set is ignored.
void SelectPoint(AttachmentSet& set, int point, bool select, Flags<ModeBit> filter) {
  const bool exists = point >= 0 && point < std::ssize(set.attachments);
  if (exists && filter.Has(KindOf(set.attachments[point]))) set.pointSelection.Set(point, select);
}

}  // namespace

void SkinMod::SelectSubObjects(std::span<const HitRecord> hits, bool select, bool all) {
  if (!linkTree) return;
  if (!all) hits = hits.first(std::min<std::size_t>(hits.size(), 1));
  // The undo records have to be made before the loop below changes any selection.
  if (!hits.empty()) HoldSelection(hits);
  for (const HitRecord& hit : hits) {
    if (!hit.context || !IsAttached(*hit.context)) continue;
    if (hitLevel == SkinLevel::kLinks) linkTree->selected.Set(hit.index, select);
    if (hitLevel == SkinLevel::kPoints)
      SelectPoint(*SetOf(*hit.context), hit.index, select, modeBits);
  }
  // This reads the link selection, so it has to follow the loop that updates it.
  if (modeBits.Has(ModeBit::kLinkMode)) SelectPointsOfSelectedLinks();
  const bool reattaching = modeBits.Has(ModeBit::kTransformMode);
  if (reattaching) ReattachSelectedObjects();
  ShowSelection();
  NotifyChanged(reattaching ? kPartSelection | kPartPoints : kPartSelection);
}

void SkinMod::ClearSubObjectSelection(int level) {
  if (!IsBeingEdited() || !linkTree || static_cast<SkinLevel>(level) == SkinLevel::kObject) return;
  PutRecord<LinkParamRestore>(*this);
  if (hitLevel == SkinLevel::kLinks) ClearLinkSelection();
  // With the link tool the selected points came from the selected links, so they are cleared too,
  // even though a click then picks something other than points.
  if (hitLevel == SkinLevel::kPoints || modeBits.Has(ModeBit::kLinkMode)) {
    for (const auto& [context, node] : Objects()) {
      if (!SetOf(*context)) continue;
      PutRecord<AttachmentRestore>(*this, *context, AttachmentRestore::Extent::kSelection);
      SetOf(*context)->pointSelection.ClearAll();
    }
  }
  ShowSelection();
  NotifyChanged(kPartSelection);
}

void SkinMod::HoldSelection(std::span<const HitRecord> hits) {
  // The links are recorded at the point level as well, because the link tool changes their
  // selection there.
  PutRecord<LinkParamRestore>(*this);
  if (subObjectLevel != SkinLevel::kPoints) return;
  // The transform tool rewrites the attachments themselves, so the selection alone would not be
  // enough to undo it.
  const auto extent = modeBits.Has(ModeBit::kTransformMode) ? AttachmentRestore::Extent::kFull
                                                            : AttachmentRestore::Extent::kSelection;
  for (const auto& [context, node] : Objects()) {
    // An object can change without being hit: the link and transform tools work on the objects
    // whose nodes are selected.
    const bool affected =
        node->Selected() || std::ranges::count(hits, context, &HitRecord::context) > 0;
    if (affected && SetOf(*context)) PutRecord<AttachmentRestore>(*this, *context, extent);
  }
}

// Link 0 cannot be clicked, so its points come with any link.
void SkinMod::SelectPointsOfSelectedLinks() {
  for (const auto& [context, node] : Objects()) {
    // The attachments index the tree's links, so a set that belongs to an older stamp must not be
    // looked up in the present selection.
    if (!node->Selected() || !IsAttached(*context)) continue;
    AttachmentSet& set = *SetOf(*context);
    for (int point = 0; point < std::ssize(set.attachments); ++point) {
      const int link = set.attachments[point].AbsoluteIndex();
      // This sets the state both ways: points of links that are no longer selected are deselected,
      // as far as the filter admits their kind.
      SelectPoint(set, point, link == 0 || linkTree->selected[link], modeBits);
    }
  }
}

void SkinMod::ShowSelection() {
  // At the link level the pages and editor wait for the next evaluation, which the `NotifyChanged`
  // after each call here asks for. At other levels the status is updated at once.
  if (subObjectLevel == SkinLevel::kLinks) {
    refreshPending = true;
  } else {
    UpdateRollupControls(*this, LinkPage::kStatus);
  }
}

}  // namespace vantor::carnelle
