/*
 * Copies the whole link tree on capture and again on restore, so that later edits leave the
 * record's own copy untouched.
 */
#include "skin/undo/tree_restore.h"

namespace vantor::carnelle {

TreeRestore::TreeRestore(SkinMod& skin) : SkinRestore(skin, StringId::kProductName) { Remember(); }

TreeCopy TreeRestore::Capture() const {
  if (!Skin().linkTree) return {};
  TreeCopy copy{std::make_unique<musc>(*Skin().linkTree), {}};
  // Pinned through the copied links, whose node pointers must stay valid while the record lives.
  for (const Link& link : copy.tree->links) copy.nodes.emplace_back(link.node);
  return copy;
}

void TreeRestore::Apply(const TreeCopy& copy) {
  Skin().ReplaceTree(copy.tree ? std::make_unique<musc>(*copy.tree) : nullptr);
}

}  // namespace vantor::carnelle
