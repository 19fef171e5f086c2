// The column on the right of the editor: the panel of the mode, and the three mode buttons.

#include "host/ui/toolkit.h"
#include "skin/deform/links/link.h"
#include "skin/editor/cross_section_editor.h"
#include "skin/editor/editor_forms.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/panels.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {
namespace {

// Handles the events of the three mode panels and the side panel, and switches the editor between
// its modes. Each panel carries the editor as its user data, and its procedure does nothing when
// that is null. A changed spinner goes to a setter of the editor; a Refresh event runs the other
// way, reading the selected things and filling the spinners. SetMode and OpenSidePanel close the
// old mode panel before OpenModePanel makes the next one, which depends on the mode already being
// set.
enum PanelControl {
  kGroupAngleSpinner = 1052,
  kGroupExponentSpinner = 1053,
  kGroupStrengthSpinner = 1015,
  kPositionsSpinner = 1055,
  kKeyDensitySpinner = 1056,
  kRingPointsSpinner = 1016,
  kTargetDistanceSpinner = 1084,
  // Has the same number as kKeyDensitySpinner. The two stay apart because they belong to different
  // panels, and each panel procedure tests only the ids of its own panel.
  kBendGainSpinner = 1056,
  kTwistGainSpinner = 1057,
  kStretchGainSpinner = 1058,
  kPickTargetButton = 1075,
};

// A window lower than this is raised to kPickWindowHeight when the side panel opens: a height of
// 150 becomes 240, while 160 is kept.
constexpr int kLeastPickWindowHeight = 160;
constexpr int kPickWindowHeight = 240;

// Must hold each button that EnableMuscleTools can disable, since EnableAllTools walks this list
// to turn them on again after muscle mode.
constexpr std::array kAllTools{
    kSelectTool,         kRadialMoveTool,     kRotateTool,           kMoveTool,    kAddKeyTool,
    kInsertKeyTool,      kDeletePointsButton, kCopyButton,           kPasteButton, kDiameterTool,
    kSectionMoveTool,    kSectionInsertTool,  kDeleteSectionsButton, kAlignTool,   kNewGroupButton,
    kDeleteGroupsButton, kPreviousLinkButton, kNextLinkButton};

/// Shows the values of the selected things: the first one's, and blanks where another differs.
class ValueShower {
 public:
  // The order of the ids is the order of the values in each Take: value k goes to spinner k, so a
  // Take may not pass more values than there are ids.
  ValueShower(Dialog& panel, std::initializer_list<int> spinners) : panel_(panel), ids_(spinners) {}

  // The first call sets the spinners; later calls only compare with it. With angles 30, 30 and 45
  // the first shows 30, the second changes nothing and the third blanks the spinner. A blank
  // spinner stays blank, even if a later value equals the first again.
  void Take(std::initializer_list<float> values) {
    std::size_t k = 0;
    for (const float value : values) {
      const int id = ids_[k];
      SpinnerControl& spinner = panel_.Spinner(id);
      if (first_.size() <= k) {
        spinner.Enable(true);
        spinner.SetIndeterminate(false);
        spinner.SetValue(value);
        first_.push_back(value);
      } else if (value != first_[k] && !spinner.IsIndeterminate()) {
        spinner.SetIndeterminate(true);
      }
      ++k;
    }
  }

  // Nothing taken means nothing is selected, so the spinners are disabled here. The caller needs
  // no test for an empty selection, but the result is complete only when the shower goes out of
  // scope.
  ~ValueShower() {
    if (!first_.empty()) return;
    for (const int id : ids_) panel_.Spinner(id).Enable(false);
  }

 private:
  Dialog& panel_;
  std::vector<int> ids_;
  // The values of the first Take, by spinner position; empty until then.
  std::vector<float> first_;
};

CrossSectionEditor* EditorOf(Dialog& panel) { return panel.UserData<CrossSectionEditor>(); }

/// What all panels do alike; false when the event is theirs to handle.
bool CommonPanelEvent(Dialog& panel, CrossSectionEditor& editor, const DialogEvent& event) {
  return Dispatch(
      event,
      [&](const Opened&) {
        const Rect client = editor.Window().ClientRect();
        // Puts the panel flush with the right edge of the client area, so the window must have its
        // final width before the panel is opened.
        panel.Place(Rect::Sized(client.Width() - kPanelColumnWidth, kModePanelTop,
                                kPanelColumnWidth, kModePanelHeight));
        editor.Redraw();
        return false;
      },
      [&](const Closed&) {
        // The pointer is cleared only if it still means this panel; the closing of an old panel
        // must not wipe out the pointer to its successor.
        if (editor.modePanel == &panel) editor.modePanel = nullptr;
        return false;
      });
}

}  // namespace

bool BulgePanelProc(Dialog& panel, const DialogEvent& event) {
  CrossSectionEditor* editor = EditorOf(panel);
  if (!editor) return false;
  CommonPanelEvent(panel, *editor, event);
  return Dispatch(
      event, [&](const Refresh&) { editor->ShowGroupParams(panel); },
      [&](const SpinnerChanged& change) {
        if (change.id == kGroupStrengthSpinner) editor->SetGroupStrength(change.value);
        // The angle takes the spinner's whole-number value, the strength and the exponent its
        // float value.
        if (change.id == kGroupAngleSpinner)
          editor->SetGroupAngle(static_cast<float>(change.intValue));
        if (change.id == kGroupExponentSpinner) editor->SetGroupExponent(change.value);
        editor->Redraw(false);
        // While the spinner is dragged only the two views are redrawn. The links are invalidated
        // when a change comes without a drag, or on release.
        if (!change.dragging) editor->InvalidateLinks();
      },
      [&](const SpinnerReleased&) {
        editor->Redraw(false);
        editor->InvalidateLinks();
      });
}

bool SectionPanelProc(Dialog& panel, const DialogEvent& event) {
  CrossSectionEditor* editor = EditorOf(panel);
  if (!editor) return false;
  CommonPanelEvent(panel, *editor, event);
  return Dispatch(
      event, [&](const Refresh&) { editor->ShowSectionParams(panel); },
      [&](const SpinnerChanged& change) {
        // The one spinner of this panel whose change alters the sections; for the other two, a
        // change only redraws the views.
        if (change.id == kKeyDensitySpinner) editor->SpreadSectionKeys(change.intValue);
        editor->Redraw(false);
        if (!change.dragging && change.id == kKeyDensitySpinner) editor->InvalidateLinks();
      },
      [&](const SpinnerReleased&) {
        editor->Redraw(false);
        editor->InvalidateLinks();
      });
}

bool MusclePanelProc(Dialog& panel, const DialogEvent& event) {
  CrossSectionEditor* editor = EditorOf(panel);
  if (!editor) return false;
  // The result is ignored, so the handlers below see the same event too. Closed needs both: the
  // common part clears modePanel, and the one below ends picking.
  CommonPanelEvent(panel, *editor, event);
  return Dispatch(
      event, [&](const Refresh&) { editor->ShowMuscleParams(panel); },
      [&](const Closed&) {
        // Undoes what ShowMuscleParams did to the tool bar; the procedures of the other two panels
        // do not enable the tools themselves.
        editor->musclePicking = false;
        editor->EnableAllTools();
      },
      [&](const SpinnerChanged& change) {
        if (change.id == kTargetDistanceSpinner) editor->SetTargetDistance(change.value);
        if (change.id == kBendGainSpinner) editor->SetTargetGain(0, change.value);
        if (change.id == kTwistGainSpinner) editor->SetTargetGain(1, change.value);
        if (change.id == kStretchGainSpinner) editor->SetTargetGain(2, change.value);
        // A drag asks for the interactive redraw of the skin and leaves the editor's own views
        // alone until it ends.
        editor->Skin().NotifyAndRedraw(change.dragging ? Redraw::kInteractive : Redraw::kNormal);
        if (!change.dragging) editor->Redraw(false);
      },
      [&](const SpinnerReleased&) {
        editor->Skin().NotifyAndRedraw();
        editor->Redraw(false);
      },
      [&](const Command& command) {
        if (command.id == kPickTargetButton) editor->MakeMusclePicking(command.checked);
      });
}

bool SidePanelProc(Dialog& panel, const DialogEvent& event) {
  CrossSectionEditor* editor = EditorOf(panel);
  if (!editor) return false;
  return Dispatch(
      event,
      [&](const Opened&) {
        const int pressed = kGroupModeButton + static_cast<int>(editor->mode);
        for (const int id : {kGroupModeButton, kSectionModeButton, kMuscleModeButton})
          panel.Button(id).SetChecked(id == pressed);
      },
      [&](const Closed&) {
        if (editor->sidePanel == &panel) editor->sidePanel = nullptr;
      },
      [&](const Command& command) {
        // Relies on the three button ids being consecutive and in the order of EditorMode: the
        // button n places after kGroupModeButton chooses mode n. A new mode needs its button and
        // its enum value in the same place.
        if (command.id >= kGroupModeButton && command.id <= kMuscleModeButton)
          editor->SetMode(static_cast<EditorMode>(command.id - kGroupModeButton));
      });
}

// Opens the panel for the current mode and stores it over the old pointer without closing
// anything, so callers close the old panel first.
void CrossSectionEditor::OpenModePanel() {
  const ResourceLibrary& library = *Resources();
  switch (mode) {
    case EditorMode::kGroups:
      modePanel = Window().OpenChild(
          {library, static_cast<int>(EditorForm::kGroupPanel), BulgePanelProc, this}, "mode");
      break;
    case EditorMode::kSections:
      modePanel = Window().OpenChild(
          {library, static_cast<int>(EditorForm::kSectionPanel), SectionPanelProc, this}, "mode");
      break;
    case EditorMode::kMuscles:
      modePanel = Window().OpenChild(
          {library, static_cast<int>(EditorForm::kMusclePanel), MusclePanelProc, this}, "mode");
      break;
  }
}

void CrossSectionEditor::SetMode(EditorMode newMode) {
  // The buttons are set here as well as by the user's click, because EnterMuscleMode changes the
  // mode with no button pressed.
  if (sidePanel) {
    for (const int id : {kGroupModeButton, kSectionModeButton, kMuscleModeButton})
      sidePanel->Button(id).SetChecked(id == kGroupModeButton + static_cast<int>(newMode));
  }
  if (modePanel) modePanel->Close();
  modePanel = nullptr;
  // Groups and sections keep their selection from one panel to the other; muscle sections are
  // counted otherwise, so what was selected means nothing across that change.
  if ((mode == EditorMode::kMuscles) != (newMode == EditorMode::kMuscles)) {
    // From muscles to sections, for example, the current section and group are dropped and both
    // row selections shrink to size 0; from groups to sections all of this is kept.
    currentIndex = currentGroup = -1;
    linkSections.SetSize(0);
    partnerSections.SetSize(0);
  }
  // Has to come after the comparison above, which needs the old mode, and before OpenModePanel,
  // which picks the panel by the new one.
  mode = newMode;
  OpenModePanel();
  SetCurrentLink(currentLink);
}

void CrossSectionEditor::EnterMuscleMode() {
  SetMode(EditorMode::kMuscles);
  Redraw();
  InvalidateLinks();
}

void CrossSectionEditor::OpenSidePanel() {
  Rect frame = Window().Placement();
  if (frame.Height() < kLeastPickWindowHeight) frame.bottom = frame.top + kPickWindowHeight;
  frame.right += kPanelColumnWidth;
  if (sidePanel) sidePanel->Close();
  if (modePanel) modePanel->Close();
  sidePanel = modePanel = nullptr;
  sidePanel = Window().OpenChild(
      {*Resources(), static_cast<int>(EditorForm::kSidePanel), SidePanelProc, this}, "side");
  // The window gets its wider frame before the mode panel opens, because that panel places itself
  // by the client width it finds on opening.
  Window().Place(frame);
  OpenModePanel();
  // False keeps the frame just set; true would read the settings file and could put the window
  // back where it was last left.
  Layout(false);
  Redraw();
}

void CrossSectionEditor::EnableMuscleTools() {
  Dialog& window = Window();
  for (const int id : {kRadialMoveTool, kMoveTool, kAddKeyTool, kDiameterTool, kCopyButton,
                       kPasteButton, kAlignTool, kNewGroupButton, kDeleteGroupsButton}) {
    window.Button(id).Enable(false);
  }
  window.Combo(kGroupCombo).Enable(false);
  const bool current = CurrentMuscleSection() != nullptr;
  for (const int id : {kSelectTool, kRotateTool, kInsertKeyTool, kDeletePointsButton,
                       kSectionMoveTool, kSectionInsertTool, kDeleteSectionsButton}) {
    window.Button(id).Enable(current);
  }
  // The link buttons are off only when there is a current section and picking is on. Without a
  // section they stay on, so the user can move to a link that has one.
  for (const int id : {kPreviousLinkButton, kNextLinkButton})
    window.Button(id).Enable(!(current && musclePicking));
}

void CrossSectionEditor::EnableAllTools() {
  for (const int id : kAllTools) Window().Button(id).Enable(true);
  Window().Combo(kGroupCombo).Enable(true);
}

void CrossSectionEditor::ShowGroupParams(Dialog& panel) const {
  ValueShower shower(panel, {kGroupAngleSpinner, kGroupExponentSpinner, kGroupStrengthSpinner});
  const CrossSectionList* list = LinkList();
  // Bit n of groups stands for entry n of the list. With no list the loop never runs, and the
  // shower disables the three spinners.
  for (int group = 0; list && group < std::ssize(list->groups); ++group) {
    if (!groups[group]) continue;
    const BulgeAngle& bulge = list->groups[group].bulge;
    shower.Take({bulge.angle, bulge.exponent, bulge.strength});
  }
}

void CrossSectionEditor::ShowSectionParams(Dialog& panel) const {
  ValueShower shower(panel, {kPositionsSpinner, kKeyDensitySpinner, kRingPointsSpinner});
  // The same group bits serve both lists, but each list has its own row bits. A row bit counts in
  // each selected group: with groups 0 and 2 and row 1 selected, section 1 of both is shown.
  for (const bool partner : {false, true}) {
    const CrossSectionList* list = partner ? PartnerList() : LinkList();
    if (!list) continue;
    const BitArray& rows = partner ? partnerSections : linkSections;
    for (int group = 0; group < std::ssize(list->groups); ++group) {
      if (!groups[group]) continue;
      const std::vector<CrossSection>& sections = list->groups[group].sections;
      for (int row = 0; row < std::ssize(sections); ++row) {
        if (!rows[row]) continue;
        // The first value belongs to the whole list and not to the section, so it can go blank
        // only when the link and its partner differ. A count of 5 is shown as 4.
        shower.Take({static_cast<float>(list->CountFirstGroup() - 1),
                     static_cast<float>(sections[row].KeyDensity()),
                     static_cast<float>(sections[row].PointCount())});
      }
    }
  }
}

void CrossSectionEditor::ShowMuscleParams(Dialog& panel) {
  // Runs on each refresh of the panel, which keeps the tool bar in step with whether there is a
  // current muscle section.
  EnableMuscleTools();
  const MuscleSection* section = CurrentMuscleSection();
  panel.Button(kPickTargetButton).Enable(section != nullptr);
  ValueShower shower(
      panel, {kTargetDistanceSpinner, kBendGainSpinner, kTwistGainSpinner, kStretchGainSpinner});
  for (int i = 0; section && i < section->TargetCount(); ++i) {
    if (!points[i]) continue;
    const MuscleTarget& target = section->targets[i];
    // The distance shown is that of the first attachment alone.
    shower.Take({target.attach[0].distance, target.bendGain, target.twistGain, target.stretchGain});
  }
}

void CrossSectionEditor::MakeMusclePicking(bool checked) {
  Dialog* panel = modePanel;
  // Keeps the flag, the pick button and the link buttons together. Each way out of the function
  // goes through it, so a refusal also releases the button that the user has just pressed.
  const auto showPicking = [&](bool on) {
    musclePicking = on;
    if (panel) panel->Button(kPickTargetButton).SetChecked(on);
    for (const int id : {kPreviousLinkButton, kNextLinkButton}) Window().Button(id).Enable(!on);
  };
  if (!checked) return showPicking(false);
  SkinMod& skin = Skin();
  if (!skin.EditorMaySelect()) {
    GetToolkit()->RunModal({*Resources(), static_cast<int>(EditorForm::kNoMuscle)});
    return showPicking(false);
  }
  // A link that already has a muscle section goes straight to picking; the question below is asked
  // only when one must be made.
  if (CurrentMuscleSection()) {
    skin.SelectOnlyLink(currentLink);
    return showPicking(true);
  }
  if (GetToolkit()->RunModal({*Resources(), static_cast<int>(EditorForm::kMakeMuscle)}) !=
      DialogResult::kOk) {
    return showPicking(false);
  }
  // The link is selected before the muscle is made, and SetCurrentLink runs afterwards so that the
  // editor takes up the link again with its new muscle. Picking goes on only after that.
  skin.SelectOnlyLink(currentLink);
  MakeMuscleAsOnPage(skin, currentLink);
  UpdateRollupControls(skin, LinkPage::kMuscle);
  skin.NotifyAndRedraw();
  SetCurrentLink(currentLink);
  showPicking(true);
  Redraw();
}

}  // namespace vantor::carnelle
