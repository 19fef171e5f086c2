// The dialog that pairs the links of a settings file with those of the skin.

#include <string>

#include "host/ui/toolkit.h"
#include "skin/modifier/link_matching.h"
#include "skin/panels/panels.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {
namespace {

// These numbers, like those of the check boxes below, must match the controls of the dialog's form
// in the resources.
constexpr int kLinkMatchDialog = 185;
constexpr int kFileList = 1135;
constexpr int kCurrentList = 1136;
constexpr int kSelectAllButton = 1137;
constexpr int kSelectNoneButton = 1138;

struct PartCheck {
  int id;
  LinkPart part;
};

constexpr int kParametersCheck = 1131;
constexpr int kSectionsCheck = 1132;
constexpr int kMuscleCheck = 1133;

constexpr PartCheck kChecks[] = {{kParametersCheck, LinkPart::kParameters},
                                 {kSectionsCheck, LinkPart::kSections},
                                 {kMuscleCheck, LinkPart::kMuscle}};

// Adds one row per link that has a parent and is not inactive, so the root is left out. Each
// ancestor indents by two spaces: a child of the root gets two, its own child four. The table
// index goes along as the row's data, because skipped links make row numbers differ from indices.
void ListLinks(ListControl& list, const musc& tree) {
  for (const Link* link : tree.table) {
    if (!link->parent || link->state == LinkState::kInactive) continue;
    std::string indent;
    for (const Link* above = link->parent; above; above = above->parent) indent += "  ";
    list.Add(indent + link->name, link->tableIndex);
  }
}

void Show(Dialog& dialog, const LinkMatchState& match) {
  for (const auto& [id, part] : kChecks) dialog.Button(id).SetChecked(match.options.Has(part));
  ListLinks(dialog.List(kFileList), match.fileTree);
  ListLinks(dialog.List(kCurrentList), match.currentTree);
  // Offered only for tables of equal size, since Confirm turns down selections that differ in
  // number.
  dialog.Button(kSelectAllButton)
      .Enable(match.fileTree.table.Count() == match.currentTree.table.Count());
}

void Confirm(Dialog& dialog, LinkMatchState& match) {
  // Both selections are stored before they are compared. After a refusal the dialog stays open,
  // and the next OK overwrites them.
  match.fileSelection = dialog.List(kFileList).SelectedData();
  match.currentSelection = dialog.List(kCurrentList).SelectedData();
  // Only the numbers count, not which links pair up: three and three close the dialog, three and
  // two bring the warning, and two empty selections pass as equal.
  if (match.fileSelection.size() == match.currentSelection.size())
    return dialog.Close(DialogResult::kOk);
  GetToolkit()->ShowMessage(MessageIcon::kWarning, LoadResString(StringId::kMatchingCaption),
                            LoadResString(StringId::kUnequalSelections));
}

void RunCommand(Dialog& dialog, LinkMatchState& match, const Command& command) {
  if (command.id == kOkButton) return Confirm(dialog, match);
  if (command.id == kSelectAllButton || command.id == kSelectNoneButton) {
    for (const int list : {kFileList, kCurrentList})
      dialog.List(list).SelectAll(command.id == kSelectAllButton);
  }
  // A part's option changes in `match` as soon as its box is clicked, without waiting for OK.
  for (const auto& [id, part] : kChecks) {
    if (command.id == id) match.options.Set(part, command.checked);
  }
}

}  // namespace

DialogResult RunLinkMatchDialog(LinkMatchState& match) {
  const auto proc = [&](Dialog& dialog, const DialogEvent& event) {
    return Dispatch(
        event, [&](const Opened&) { Show(dialog, match); },
        [&](const Command& command) { RunCommand(dialog, match, command); });
  };
  return GetToolkit()->RunModal({*Resources(), kLinkMatchDialog, proc});
}

}  // namespace vantor::carnelle
