// The undo record of the whole link tree, or of there being none.

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "skin/undo/skin_restore.h"

namespace vantor::carnelle {

struct TreeCopy {
  std::unique_ptr<musc> tree;
  std::vector<Pin<Node>> nodes;  ///< Those that the links point at, which may be deleted meanwhile.
};

class TreeRestore final : public SkinRestore<TreeCopy> {
 public:
  explicit TreeRestore(SkinMod& skin);
  std::size_t Size() const override { return kTreeCopyBytes; }

 private:
  TreeCopy Capture() const override;
  void Apply(const TreeCopy& copy) override;
};

}  // namespace vantor::carnelle
