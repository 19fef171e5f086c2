/*
 * Copies link settings from a settings file's tree onto the paired links of the current tree, then
 * has all links evaluated again.
 */
#include "skin/modifier/link_matching.h"

#include <cstddef>

namespace vantor::carnelle {

void LinkMatchState::Apply() const {
  // The mapping is finished before the first copy, as each copy is given the whole of it. With 1,
  // 3 selected here and 2, 5 in the file, mapping[1] is 2, mapping[3] is 5, and the rest stay
  // kNoLink.
  std::vector<int> mapping(currentTree.table.Count(), kNoLink);
  for (std::size_t k = 0; k < currentSelection.size(); ++k) {
    mapping[currentSelection[k]] = fileSelection[k];
  }
  for (const int index : currentSelection) {
    currentTree.table.Get(index)->CopyParams(*fileTree.table.Get(mapping[index]), options, mapping);
  }
  if (options.Has(LinkPart::kMuscle)) {
    currentTree.store_rest();
    currentTree.index_muscles();
    currentTree.refresh_muscles();
  }
  currentTree.invalidate_all();
}

}  // namespace vantor::carnelle
