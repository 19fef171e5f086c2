// The link page: how the skin bends, twists and swells along the selected links.

#include "host/ui/spinner_undo.h"
#include "skin/panels/link_spinners.h"
#include "skin/panels/pages.h"
#include "skin/undo/link_restore.h"

namespace vantor::carnelle {
namespace {

constexpr int kActiveCheck = 1025;
constexpr int kContinuousCheck = 1026;
constexpr int kPreserveVolumeCheck = 1030;
constexpr int kScaleByRatioCheck = 1031;
constexpr int kReattachButton = 5050;

// Ties a spinner to the parameter it edits, the tree's setter and the way to read the value back.
// The parameter's number doubles as the control's id, so renumbering `LinkParam` would detach the
// spinner from its form.
struct ParamSpinner {
  LinkParam param;
  void (musc::*set)(float value, EditMode mode, int current);
  float (*valueOf)(const Link& link);

  int Id() const { return static_cast<int>(param); }
};

// Where a parameter has a value for each end of a link, the page shows the one at `kLinkEnd`.
// Tensions and the blend range are multiplied by `kPanelTensionScale` for display, while the
// setters receive the number as the spinner has it, unscaled here.
constexpr ParamSpinner kSpinners[] = {
    {LinkParam::kBendTension, &musc::set_bend_tension,
     [](const Link& link) { return link.bendTension[kLinkEnd] * kPanelTensionScale; }},
    {LinkParam::kBendBias, &musc::set_bend_bias,
     [](const Link& link) { return link.bendBias[kLinkEnd]; }},
    {LinkParam::kTwistTension, &musc::set_twist_tension,
     [](const Link& link) { return link.twistTension[kLinkEnd] * kPanelTensionScale; }},
    {LinkParam::kTwistBias, &musc::set_twist_bias,
     [](const Link& link) { return link.twistBias[kLinkEnd]; }},
    {LinkParam::kBulgeWeight, &musc::set_bulge_weight,
     [](const Link& link) { return link.bulgeWeight; }},
    {LinkParam::kRadialScale, &musc::set_radial_scale,
     [](const Link& link) { return link.radialScale; }},
    {LinkParam::kBlendBias, &musc::set_blend_bias, [](const Link& link) { return link.blendBias; }},
    {LinkParam::kBlendRange, &musc::set_blend_range,
     [](const Link& link) { return link.blendRange * kPanelTensionScale; }},
};

void RunCommand(SkinMod& skin, const Command& command) {
  const bool on = command.checked;
  switch (command.id) {
    case kActiveCheck:
      // Unchecking makes the links degenerate, not inactive, which is a separate state.
      return skin.SetSelectedLinksState(on ? LinkState::kActive : LinkState::kDegenerate);
    case kContinuousCheck:
      return skin.SetSelectedLinkOption(on);
    case kPreserveVolumeCheck:
      return skin.SetSelectedPreserveVolume(on);
    case kScaleByRatioCheck:
      return skin.SetSelectedRatioScale(on);
    case kEditorButton:
      return ToggleEditor(skin, on);
    case kReattachButton:
      return skin.ReattachWithOptions();
  }
}

}  // namespace

// Safe to call with no current link: both helpers then disable their control and return or stop
// before looking a link up.
void ShowLinkValues(Dialog& page, const SkinMod& skin) {
  for (const ParamSpinner& spinner : kSpinners) {
    ShowSelectedValue(page.Spinner(spinner.Id()), skin, spinner.valueOf);
  }
  // Builds a test for one flag. The inner lambda copies `wanted`, which is gone once the outer
  // call returns.
  const auto flag = [](ParamFlag wanted) {
    return [wanted](const Link& link) { return link.paramFlags.Has(wanted); };
  };
  // A member function and a data member both serve as the test here, as `std::function` can call
  // either on a link.
  ShowSelectedSwitch(page.Button(kActiveCheck), skin, &Link::IsActive);
  ShowSelectedSwitch(page.Button(kContinuousCheck), skin, &Link::continuous);
  ShowSelectedSwitch(page.Button(kPreserveVolumeCheck), skin, flag(ParamFlag::kPreserveVolume));
  ShowSelectedSwitch(page.Button(kScaleByRatioCheck), skin, flag(ParamFlag::kScaleByRatio));
}

bool LinkPageProc(Dialog& page, SkinMod& skin, const DialogEvent& event) {
  // Spinner events are picked out before the dispatch. Any other event yields no spinner id, which
  // equals none in the table, so the loop runs through and the event reaches Dispatch.
  for (const ParamSpinner& spinner : kSpinners) {
    if (SpinnerOf(event) != spinner.Id()) continue;
    // The undo record covers just the parameter that this spinner changes.
    const auto record = [&] { PutRecord<LinkParamRestore>(skin, spinner.param); };
    return EditLinks(skin, event, {StringId::kLinkPageTitle, record, spinner.set});
  }
  return Dispatch(
      event, [&](const Opened&) { ShowLinkValues(page, skin); },
      [&](const Command& command) { RunCommand(skin, command); });
}

}  // namespace vantor::carnelle
