// What the skin modifier keeps for each object that it deforms.

#pragma once

#include <cstdint>
#include <memory>

#include "host/geom/interval.h"
#include "host/scene/modifier.h"
#include "skin/deform/attach/attachment_set.h"

namespace vantor::carnelle {

class SkinModData final : public LocalModData {
 public:
  /// Null until the first evaluation with a tree.
  std::unique_ptr<AttachmentSet> attachmentSet;

  /// Whether the flexible points are held as offsets from their joints, as they are while the
  /// deformation is switched off.
  bool localOffsets = false;

  /// For how long the undeformed points are those that were attached.
  Interval deformValidity;

  /// How many of the tree's updates the set has heard of. It misses those that are made while its
  /// node is deleted.
  std::uint64_t updatesHeard = 0;

  bool pointsShown = false;      ///< Its node was selected when the point level was entered.
  bool skipInputChange = false;  ///< The next change of input is only the end of a load.

  std::unique_ptr<LocalModData> Clone() const override;

  /// Converts the set, unless it is already held so. The tree has to be in its rest pose.
  void HoldAsLocalOffsets(bool local, const musc& tree);

  /// Puts the tree into its rest pose and the set's `points` where they were attached.
  void GoToRest(musc& tree);
};

/// Null before the object's first evaluation.
inline SkinModData* DataOf(const ModContext& context) {
  return static_cast<SkinModData*>(context.localData.get());
}

inline AttachmentSet* SetOf(const ModContext& context) {
  return context.localData ? DataOf(context)->attachmentSet.get() : nullptr;
}

}  // namespace vantor::carnelle
