// The vertex page: which kinds of point count, and what a click does with them.

#include "skin/modifier/skin_mod.h"
#include "skin/panels/pages.h"
#include "skin/panels/panels.h"

namespace vantor::carnelle {
namespace {

struct ModeButton {
  int id;
  ModeBit bit;
  void (SkinMod::*push)() = nullptr;  ///< Null for a kind of point.
};

constexpr ModeButton kButtons[] = {
    {5071, ModeBit::kFlexiblePoints},
    {5072, ModeBit::kRigidPoints},
    {5073, ModeBit::kRootPoints},
    {1150, ModeBit::kPointMode, &SkinMod::PushPointMode},
    {1151, ModeBit::kLinkMode, &SkinMod::PushLinkMode},
    {1152, ModeBit::kTransformMode, &SkinMod::PushTransformMode},
};

void Start(SkinMod& skin) {
  for (const ModeBit kind : kPointKinds) skin.modeBits.Set(kind);
  skin.PushPointMode();
}

void RunCommand(SkinMod& skin, const Command& command) {
  for (const auto& [id, bit, push] : kButtons) {
    if (command.id == id) push ? (skin.*push)() : skin.SetPointFilter(bit, command.checked);
  }
}

}  // namespace

void ShowModeBits(const SkinMod& skin) {
  Dialog* page = FindPage(Page::kVertex, skin);
  if (!page) return;
  for (const ModeButton& button : kButtons) {
    page->Button(button.id).SetChecked(skin.modeBits.Has(button.bit));
  }
  UpdateRollupControls(skin, LinkPage::kStatus);
}

bool VertexPageProc(Dialog&, SkinMod& skin, const DialogEvent& event) {
  return Dispatch(
      event, [&](const Opened&) { Start(skin); },
      [&](const Command& command) { RunCommand(skin, command); });
}

}  // namespace vantor::carnelle
