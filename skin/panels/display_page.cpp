// The display page: which stages of the deformation run, and whether the skeleton is shown.

#include "skin/modifier/skin_mod.h"
#include "skin/panels/pages.h"

namespace vantor::carnelle {
namespace {

constexpr int kDeformButton = 1123;
constexpr int kRigidButton = 1127;
constexpr int kHideNodesCheck = 1153;

struct StageCheck {
  int id;
  DeformStage stage;
};

constexpr int kJointPlanesCheck = 1124;
constexpr int kSectionsCheck = 1125;
constexpr int kMusclesCheck = 1126;

constexpr StageCheck kStageChecks[] = {{kJointPlanesCheck, DeformStage::kJointPlanes},
                                       {kSectionsCheck, DeformStage::kSections},
                                       {kMusclesCheck, DeformStage::kMuscles}};

void ShowSettings(Dialog& page, const SkinMod& skin) {
  page.Button(skin.IsRigid() ? kRigidButton : kDeformButton).SetChecked(true);
  for (const auto& [id, stage] : kStageChecks)
    page.Button(id).SetChecked(skin.deformFlags.Has(stage));
  page.Button(kHideNodesCheck).Enable(skin.linkTree != nullptr);
  page.Button(kHideNodesCheck).SetChecked(skin.linkTree && skin.LinkNodesState());
}

/// Every other stage builds on the links' curves, and switches them on with it.
DeformFlags FlagsAfter(const Command& command, const SkinMod& skin) {
  if (command.id == kRigidButton) return kDeformNone;
  for (const auto& [id, stage] : kStageChecks) {
    if (command.id != id) continue;
    DeformFlags flags = skin.IsRigid() ? DeformStage::kLinks : skin.deformFlags;
    flags.Set(stage, command.checked);
    return flags;
  }
  return kDeformAll;
}

void RunCommand(Dialog& page, SkinMod& skin, const Command& command) {
  if (command.id == kHideNodesCheck) return skin.SetLinkNodesState(command.checked);
  skin.deformFlags = FlagsAfter(command, skin);
  skin.IsRigid() ? skin.StoreRestToLocal() : skin.StoreRestFromLocal();
  // The tree measures the muscles and shapes only where links move: a stage switched on has to find
  // every link moved.
  if (skin.linkTree && skin.linkTree->root)
    skin.linkTree->invalidate_node(skin.linkTree->root->node);
  ShowSettings(page, skin);
  skin.NotifyAndRedraw();
}

}  // namespace

bool DisplayPageProc(Dialog& page, SkinMod& skin, const DialogEvent& event) {
  return Dispatch(
      event, [&](const Opened&) { ShowSettings(page, skin); },
      [&](const Refresh&) { ShowSettings(page, skin); },
      [&](const Command& command) { RunCommand(page, skin, command); });
}

}  // namespace vantor::carnelle
