// The selected links, as the pages and the editor ask about them and step through them.

#include <algorithm>

#include "skin/modifier/command_modes.h"
#include "skin/modifier/editor_observer.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/panels.h"

namespace vantor::carnelle {
namespace {

/// The first link after `from`, round the table, that is `wanted`; 0 for none. It is never link 0
/// nor `from` itself.
int NextLinkWhere(const musc& tree, int from, int step, const auto& wanted) {
  const int count = tree.table.Count();
  for (int k = 1; k < count; ++k) {
    const int index = ((from + k * step) % count + count) % count;
    if (index > 0 && wanted(*tree.table.Get(index))) return index;
  }
  return 0;
}

}  // namespace

EditMode SkinMod::SelectedLinkCount() const {
  const int count = linkTree ? linkTree->selected.NumberSet() - linkTree->selected[0] : 0;
  if (count == 0) return EditMode::kNoneSelected;
  return count == 1 ? EditMode::kCurrent : EditMode::kSelected;
}

int SkinMod::CurrentLink() const {
  if (!linkTree) return 0;
  const int shown = Editor() ? Editor()->CurrentLinkIndex() : 0;
  if (linkTree->is_selected(shown)) return shown;
  return NextLinkWhere(*linkTree, 0, 1,
                       [&](const Link& link) { return linkTree->selected[link.tableIndex]; });
}

int SkinMod::SelectLinkForEditor(int link) {
  if (linkTree && link > 0 && !linkTree->selected[link]) {
    ClearLinkSelection();
    linkTree->selected.Set(link);
  }
  return link;
}

int SkinMod::StepSelectedLink(int from, int step) {
  if (!linkTree) return 0;
  const int selected = NextLinkWhere(
      *linkTree, from, step, [&](const Link& link) { return linkTree->selected[link.tableIndex]; });
  if (selected > 0) return selected;
  linkTree->selected.Clear(from);
  return SelectLinkForEditor(
      NextLinkWhere(*linkTree, from, step, [](const Link& link) { return link.IsActiveBone(); }));
}

// The level changes first, since leaving the point level clears the selection.
void SkinMod::SelectOnlyLink(int link) {
  if (!IsBeingEdited() || !linkTree) return;
  EditInterface->SetSubObjectLevel(static_cast<int>(SkinLevel::kLinks));
  ClearLinkSelection();
  SelectLinkForEditor(link);
  EditInterface->PushCommandMode(modes_->select);
  UpdateRollupControls(*this);
}

bool SkinMod::EditorMaySelect() const {
  if (!IsBeingEdited()) return false;
  return EditInterface->GetSubObjectLevel() != 0 ||
         std::ranges::all_of(EditInterface->SelectedNodes(),
                             [&](const Node* node) { return Modifies(*node); });
}

void SkinMod::ClearLinkSelection() {
  if (linkTree) linkTree->selected.ClearAll();
}

}  // namespace vantor::carnelle
