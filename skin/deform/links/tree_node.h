// A link's place in its tree.

#pragma once

namespace vantor::carnelle {

struct Link;
class LinkTable;

/// The table index that stands for no link.
inline constexpr int kNoLink = -1;

struct TreeNode {
  Link* parent = nullptr;
  Link* firstChild = nullptr;
  Link* nextSibling = nullptr;
  Link* previousSibling = nullptr;

  const LinkTable* table = nullptr;  ///< The table that lists the link, and
  int tableIndex = kNoLink;          ///< its index there; both set by `LinkTable::Rebuild`.

  /// Forgets the four neighbours. Spare: the tree relinks every neighbour from the stored indices
  /// (see spare_operations.cpp).
  void Clear();

  /// Takes `child` out of this node's children; it keeps its own.
  void RemoveChild(Link& child);
};

}  // namespace vantor::carnelle
