/*
 * Fills controls from the current link and turns spinner events into undoable edits of the
 * selection. The pages supply how to read, record and set a value; EditLinks adds the tree, the
 * selection and the redraws.
 */
#include "skin/panels/link_spinners.h"

#include <algorithm>

#include "host/ui/spinner_undo.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {

void ShowSelectedValue(SpinnerControl& spinner, const SkinMod& skin,
                       const std::function<float(const Link&)>& valueOf) {
  const int current = skin.CurrentLink();
  spinner.Enable(current > 0);
  // Without a current link there is nothing to read, so this must return before LinkAt.
  if (current == 0) return spinner.SetIndeterminate(true);
  const float value = valueOf(*skin.LinkAt(current));
  spinner.SetValue(value);
  // Compared exactly: 0.5 and 0.7 among the selected links blank the field.
  spinner.SetIndeterminate(std::ranges::any_of(skin.linkTree->table, [&](const Link* link) {
    return skin.linkTree->is_selected(link->tableIndex) && valueOf(*link) != value;
  }));
}

void ShowSelectedSwitch(ButtonControl& box, const SkinMod& skin,
                        const std::function<bool(const Link&)>& isOn) {
  const int current = skin.CurrentLink();
  box.Enable(current > 0);
  box.SetChecked(current > 0 && isOn(*skin.LinkAt(current)));
}

bool EditLinks(SkinMod& skin, const DialogEvent& event, const LinkEdit& edit) {
  const auto apply = [&](const SpinnerChanged& change) {
    if (skin.linkTree)
      edit.set(*skin.linkTree, change.value, skin.SelectedLinkCount(), skin.CurrentLink());
    if (change.dragging) skin.NotifyAndRedraw(Redraw::kInteractive);
  };
  // The page's own finishing step runs before the full redraw that follows the interactive ones.
  const auto finish = [&] {
    if (edit.finish) edit.finish();
    skin.NotifyAndRedraw();
  };
  return EditWithUndo(event, {LoadResString(edit.undoName), edit.record, apply, finish});
}

}  // namespace vantor::carnelle
