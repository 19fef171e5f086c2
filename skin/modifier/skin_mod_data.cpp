/*
 * Copies the attachments of one object with the state that goes with them, and switches its
 * flexible points between joint offsets and their other form.
 */
#include "skin/modifier/skin_mod_data.h"

#include <utility>

#include "skin/deform/links/link_tree.h"
#include "skin/modifier/skin_settings.h"

namespace vantor::carnelle {

std::unique_ptr<LocalModData> SkinModData::Clone() const {
  auto clone = std::make_unique<SkinModData>();
  if (attachmentSet) clone->attachmentSet = std::make_unique<AttachmentSet>(*attachmentSet);
  clone->localOffsets = localOffsets;
  clone->deformValidity = deformValidity;
  clone->updatesHeard = updatesHeard;
  clone->pointsShown = pointsShown;
  clone->skipInputChange = skipInputChange;
  return clone;
}

void SkinModData::HoldAsLocalOffsets(bool local, const musc& tree) {
  // The flag changes first, so a repeated request returns before the set is touched; a real change
  // needs a set.
  if (std::exchange(localOffsets, local) == local) return;
  local ? attachmentSet->ToLocalOffsets(tree) : attachmentSet->FromLocalOffsets(tree);
}

void SkinModData::GoToRest(musc& tree) {
  tree.store_rest();
  attachmentSet->MarkAllLinksChanged();
  // Points held as joint offsets have to be placed with the rigid flags, since the links' curves
  // expect the other form.
  attachmentSet->Deform(nullptr, tree, 0, localOffsets ? kDeformNone : DeformStage::kLinks);
}

}  // namespace vantor::carnelle
