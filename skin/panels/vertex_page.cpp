// The vertex page: which kinds of point count, and what a click does with them.

#include "skin/modifier/skin_mod.h"
#include "skin/panels/pages.h"
#include "skin/panels/panels.h"

namespace vantor::carnelle {
namespace {

// One table serves both kinds of button: `push` tells a mode, which is entered by a call, from a
// kind of point, which is switched in the filter.
struct ModeButton {
  int id;
  ModeBit bit;
  void (SkinMod::*push)() = nullptr;  ///< Null for a kind of point.
};

constexpr int kFlexiblePointsButton = 5071;
constexpr int kRigidPointsButton = 5072;
constexpr int kRootPointsButton = 5073;
constexpr int kPointModeButton = 1150;
constexpr int kLinkModeButton = 1151;
constexpr int kTransformModeButton = 1152;

constexpr ModeButton kButtons[] = {
    {kFlexiblePointsButton, ModeBit::kFlexiblePoints},
    {kRigidPointsButton, ModeBit::kRigidPoints},
    {kRootPointsButton, ModeBit::kRootPoints},
    {kPointModeButton, ModeBit::kPointMode, &SkinMod::PushPointMode},
    {kLinkModeButton, ModeBit::kLinkMode, &SkinMod::PushLinkMode},
    {kTransformModeButton, ModeBit::kTransformMode, &SkinMod::PushTransformMode},
};

// Runs on every `Opened`, thus also when another modifier takes the page over: all kinds of point
// are switched on again and point mode is entered.
void Start(SkinMod& skin) {
  for (const ModeBit kind : kPointKinds) skin.modeBits.Set(kind);
  skin.PushPointMode();
}

void RunCommand(SkinMod& skin, const Command& command) {
  for (const auto& [id, bit, push] : kButtons) {
    // A mode button ignores its checked state and just calls `push`; a filter button passes the
    // state on.
    if (command.id == id) push ? (skin.*push)() : skin.SetPointFilter(bit, command.checked);
  }
}

}  // namespace

void ShowModeBits(const SkinMod& skin) {
  Dialog* page = FindPage(Page::kVertex, skin);
  // Without the page, the status below is not refreshed either.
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
