// The main page: attaching, the editor, settings files, and the shape of new cross-sections.

#include <algorithm>

#include "host/ui/toolkit.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/pages.h"
#include "skin/panels/panels.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {
namespace {

constexpr int kPickButton = 1004;
constexpr int kAttachOptionsButton = 5050;
constexpr int kAboutButton = 5051;
constexpr int kReadSettingsButton = 5040;
constexpr int kWriteSettingsButton = 5041;
constexpr int kLinkToRootCheck = 1034;

constexpr int kIntervalsSpinner = 1005;
constexpr int kKeysSpinner = 1006;
constexpr int kPointsSpinner = 1008;

constexpr int kAboutDialog = 161;

// The limit serves as both the smallest value and the step, so a limit of 4 offers 4, 8, 12 and so
// on, up to `kMaxSectionPoints`.
void ShowSectionPoints(Dialog& page, const SkinMod& skin) {
  SpinnerControl& spinner = page.Spinner(kPointsSpinner);
  spinner.SetLimits(skin.SectionPointsLimit(), kMaxSectionPoints);
  spinner.SetStep(skin.SectionPointsLimit());
  spinner.SetValue(skin.sectionPoints);
}

void ShowSettings(Dialog& page, const SkinMod& skin) {
  page.Spinner(kIntervalsSpinner).SetValue(skin.sectionIntervals);
  page.Spinner(kKeysSpinner).SetValue(skin.keyPoints);
  ShowSectionPoints(page, skin);
  page.Button(kLinkToRootCheck).SetChecked(skin.linkObjectsToRoot);
}

// Picking a root and the about box stay available without a tree; these four buttons do not.
void EnableWhatNeedsTree(Dialog& page, const SkinMod& skin) {
  page.EnableButtons(
      {kAttachOptionsButton, kEditorButton, kReadSettingsButton, kWriteSettingsButton},
      skin.linkTree != nullptr);
}

void SetSectionValue(Dialog& page, SkinMod& skin, const SpinnerChanged& change) {
  // The interval count is only stored: it neither touches the number of points nor redraws.
  if (change.id == kIntervalsSpinner) {
    skin.sectionIntervals = change.intValue;
    return;
  }
  // The key count must be stored before the limit is asked for below, so that the limit is the one
  // that holds with the new keys.
  if (change.id == kKeysSpinner) skin.keyPoints = change.intValue;
  const int points = change.id == kPointsSpinner ? change.intValue : skin.sectionPoints;
  // Raises the number of points to the limit but never lowers it: with a limit of 8, a typed 6
  // becomes 8 and a 12 stays. A change of keys takes the same path with the present number of
  // points.
  skin.SetSectionPoints(std::max(points, skin.SectionPointsLimit()));
  // Shown again because the number kept can differ from the one typed, and the limit and step may
  // have moved.
  ShowSectionPoints(page, skin);
  skin.NotifyAndRedraw(change.dragging ? Redraw::kInteractive : Redraw::kNormal);
}

FileRequest PrepareSettingsFileDialog(FileRequest::Purpose purpose) {
  const bool reading = purpose == FileRequest::Purpose::kOpen;
  return {
      .purpose = purpose,
      .title = LoadResString(reading ? StringId::kReadSettingsTip : StringId::kWriteSettingsTip),
      .filters = {{LoadResString(StringId::kSettingsFiles), "*.crn"}},
      .fileName = "*.crn"};
}

// Returns false if the user cancels, leaving the settings path as it was; the callers then neither
// read nor write.
bool ChooseSettingsFile(SkinMod& skin, FileRequest::Purpose purpose) {
  const auto choice = GetToolkit()->ChooseFile(PrepareSettingsFileDialog(purpose));
  if (choice) skin.SetSettingsPath(choice->path);
  return choice.has_value();
}

void ShowAboutDialog() { GetToolkit()->RunModal({*Resources(), kAboutDialog}); }

void RunCommand(SkinMod& skin, const Command& command) {
  switch (command.id) {
    case kPickButton:
      return skin.PickFromSelection();
    case kAttachOptionsButton:
      // Cancelling the options leaves the skin attached as it is. The link page's button of the
      // same number reattaches without asking.
      if (RunAttachOptions(skin) == DialogResult::kOk) skin.ReattachWithOptions();
      return;
    case kEditorButton:
      return ToggleEditor(skin, command.checked);
    case kReadSettingsButton:
      if (ChooseSettingsFile(skin, FileRequest::Purpose::kOpen)) skin.ReadCrnFile();
      return;
    case kWriteSettingsButton:
      if (ChooseSettingsFile(skin, FileRequest::Purpose::kSave)) skin.WriteCrnFile();
      return;
    case kAboutButton:
      return ShowAboutDialog();
    case kLinkToRootCheck:
      skin.linkObjectsToRoot = command.checked;
  }
}

}  // namespace

// Opening fills in every control, whereas a refresh only enables or disables the buttons that need
// a tree. Releasing a spinner redraws the views once more after the interactive redraws of a drag.
bool MainPageProc(Dialog& page, SkinMod& skin, const DialogEvent& event) {
  return Dispatch(
      event,
      [&](const Opened&) {
        ShowSettings(page, skin);
        EnableWhatNeedsTree(page, skin);
      },
      [&](const Refresh&) { EnableWhatNeedsTree(page, skin); },
      [&](const SpinnerChanged& change) { SetSectionValue(page, skin, change); },
      [&](const SpinnerReleased&) { EditInterface->RedrawViews(); },
      [&](const Command& command) { RunCommand(skin, command); });
}

void ShowPickButton(bool down) {
  // Looks the page up without a modifier, so the button changes whichever modifier the page
  // belongs to.
  if (Dialog* page = FindPage(Page::kMain)) page->Button(kPickButton).SetChecked(down);
}

}  // namespace vantor::carnelle
