// Which links of a skin take their settings from which links of a settings file.

#pragma once

#include <vector>

#include "host/geom/flags.h"
#include "skin/deform/links/link_tree.h"

namespace vantor::carnelle {

struct LinkMatchState {
  const musc& fileTree;
  musc& currentTree;

  // Table indices in ascending order, as many of each: the k-th of one pairs with the other's.
  std::vector<int> fileSelection = {};
  std::vector<int> currentSelection = {};

  Flags<LinkPart> options{LinkPart::kParameters, LinkPart::kSections, LinkPart::kMuscle};

  /// Copies the chosen parts onto the selected links of the current tree.
  void Apply() const;
};

}  // namespace vantor::carnelle
