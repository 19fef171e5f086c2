// The status page, which says what the pages below it act on.

#include <string>

#include "skin/modifier/skin_mod.h"
#include "skin/panels/pages.h"
#include "skin/panels/panels.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {
namespace {

constexpr int kStatusField = 1165;

// The order decides: at point level the link selection is not looked at, and once several and none
// are ruled out, a single link remains, whose node can be read.
std::string StatusOf(const SkinMod& skin) {
  if (skin.hitLevel == SkinLevel::kPoints) return LoadResString(StringId::kSelectingPoints);
  const EditMode mode = skin.SelectedLinkCount();
  if (mode == EditMode::kSelected) return LoadResString(StringId::kSeveralLinks);
  if (mode == EditMode::kNoneSelected) return LoadResString(StringId::kNoLinkSelected);
  const Node* node = skin.LinkAt(skin.CurrentLink())->node;
  // A link without a node gives an empty text.
  return node ? node->Name() : "";
}

}  // namespace

void ShowStatus(Dialog& page, const SkinMod& skin) {
  page.Text(kStatusField).SetText(StatusOf(skin));
}

bool StatusPageProc(Dialog&, SkinMod& skin, const DialogEvent& event) {
  // Goes through UpdateRollupControls, so nothing is written while there is no tree.
  return Dispatch(event, [&](const Opened&) { UpdateRollupControls(skin, LinkPage::kStatus); });
}

}  // namespace vantor::carnelle
