// The undo record of one object's attachments, or only of which of its points are selected.

#pragma once

#include <cstddef>
#include <memory>

#include "host/geom/bit_array.h"
#include "skin/undo/skin_restore.h"

namespace vantor::carnelle {

struct AttachmentCopy {
  std::unique_ptr<AttachmentSet> set;
  bool localOffsets = false;
  BitArray pointSelection;  ///< In place of the set.
};

class AttachmentRestore final : public SkinRestore<AttachmentCopy> {
 public:
  enum class Extent { kSelection, kFull };

  /// `context` is one of the modifier's, and has its data.
  AttachmentRestore(SkinMod& skin, ModContext& context, Extent extent);
  std::size_t Size() const override;
  void EndHold() override {}

 private:
  AttachmentCopy Capture() const override;
  void Apply(const AttachmentCopy& copy) override;

  SkinModData& data_;  ///< The host keeps it for as long as a step can bring its node back.
  Extent extent_;
};

}  // namespace vantor::carnelle
