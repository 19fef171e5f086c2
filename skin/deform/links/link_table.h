// The links of a tree in the depth-first order of its build.
//
// Attachments, muscles, selections and files all name a link by its index here. A parent always
// comes before its children, so one forward pass can carry a change down the tree.

#pragma once

#include <vector>

#include "skin/deform/links/tree_node.h"

namespace vantor::carnelle {

class LinkTable {
 public:
  LinkTable() = default;
  LinkTable(const LinkTable&) = delete;  // Its links point back at it.
  LinkTable& operator=(const LinkTable&) = delete;

  /// Lists the links from `root` on and tells each its index. A null root empties the table.
  void Rebuild(Link* root);
  void Clear() { Rebuild(nullptr); }

  int Count() const { return static_cast<int>(items_.size()); }

  /// Null for an index outside the table.
  Link* Get(int index) const { return index >= 0 && index < Count() ? items_[index] : nullptr; }

  /// kNoLink for null and for a link of another tree.
  int IndexOf(const Link* link) const;

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<Link*> items_;
};

}  // namespace vantor::carnelle
