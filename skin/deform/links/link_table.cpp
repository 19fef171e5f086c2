/*
 * Walks the tree once and stores each link's position in the link itself, so a lookup compares
 * that stored index with the table and never searches.
 */
#include "skin/deform/links/link_table.h"

#include "skin/deform/links/link.h"

namespace vantor::carnelle {

void LinkTable::Rebuild(Link* root) {
  items_.clear();
  for (Link* link = root; link; link = link->NextInTree()) {
    link->table = this;
    link->tableIndex = Count();
    items_.push_back(link);
  }
}

int LinkTable::IndexOf(const Link* link) const {
  return link && Get(link->tableIndex) == link ? link->tableIndex : kNoLink;
}

}  // namespace vantor::carnelle
