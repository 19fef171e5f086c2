// The editor's window: its lifetime, its tool bars and combo box, and where its parts stand.

#include <memory>

#include "host/ui/interface.h"
#include "host/ui/toolkit.h"
#include "skin/editor/cross_section_editor.h"
#include "skin/editor/editor_forms.h"
#include "skin/editor/editor_settings.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/panels.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {
namespace {

/// The one editor, which its window owns.
std::unique_ptr<CrossSectionEditor> theEditor;

// Tools of which one at a time can be chosen: SelectTool releases the buttons of all the others in
// this list. kNewGroupButton is here only to be released with them, as RunCommand carries it out
// at once and never makes it the current tool.
constexpr std::array kChoiceTools{kSelectTool,      kRadialMoveTool,    kRotateTool,
                                  kMoveTool,        kAddKeyTool,        kInsertKeyTool,
                                  kSectionMoveTool, kSectionInsertTool, kAlignTool,
                                  kNewGroupButton,  kDiameterTool};

// Without a host the bare file name is used, which the system resolves against the current
// directory. Reading and writing both come through here, so they agree on the place.
std::filesystem::path SettingsPath() {
  Interface* host = GetCOREInterface();
  return host ? host->GetDir(HostDirectory::kPluginSettings) / kEditorSettingsFile
              : std::filesystem::path(kEditorSettingsFile);
}

/// The words of the settings file, each at most 15 characters as the file has always had them.
SettingsWords Words() {
  return SettingsWords::Cut(
      LoadResString(StringId::kIniSection), LoadResString(StringId::kIniPositionKey),
      LoadResString(StringId::kIniSizeKey), LoadResString(StringId::kIniAngleKey));
}

/// Ends the editor whose window is closing or closed; its procedures hear nothing more.
void DestroyEditor() {
  // Taking the editor out of theEditor first makes OpenEditor() null at once, so a second call,
  // such as one from the Closed event that closing brings, finds nothing and returns.
  std::unique_ptr<CrossSectionEditor> doomed = std::move(theEditor);
  if (!doomed) return;
  ActiveEditor = nullptr;
  // Clearing the user data before Close makes each procedure return early, so that none of them
  // works on an editor that is going away. The object itself lives until this function returns,
  // after the window has been closed.
  for (Dialog* child : {doomed->sectionView, doomed->profileView, doomed->modePanel,
                        doomed->sidePanel, &doomed->Window()}) {
    if (child) child->SetUserData(nullptr);
  }
  doomed->Window().Close();
}

// Returns whether the command was one of the editor's own. Choice tools change the current tool;
// the rest act once and have their button released.
bool RunCommand(CrossSectionEditor& editor, const Command& command) {
  for (const int tool : kChoiceTools) {
    if (command.id == tool && tool != kNewGroupButton) {
      editor.SelectTool(command.id, command.checked);
      return true;
    }
  }
  Dialog& window = editor.Window();
  const auto pressed = [&](int id, auto operation) {
    operation();
    // OpenEditor() is tested first because the operation may have ended the editor, and the window
    // must not be touched after that.
    if (OpenEditor() && window.FindButton(id)) window.Button(id).SetChecked(false);
    return true;
  };
  switch (command.id) {
    case kDeletePointsButton:
      return pressed(command.id, [&] { editor.DeletePoints(); });
    case kCopyButton:
      return pressed(command.id, [&] { editor.CopySections(); });
    case kPasteButton:
      return pressed(command.id, [&] { editor.PasteSections(); });
    case kDeleteSectionsButton:
      return pressed(command.id, [&] { editor.DeleteSections(); });
    case kNewGroupButton:
      return pressed(command.id, [&] { editor.NewBulgeGroup(); });
    case kDeleteGroupsButton:
      return pressed(command.id, [&] { editor.DeleteGroups(); });
    case kPreviousLinkButton:
      return pressed(command.id, [&] { editor.NextLink(-1); });
    case kNextLinkButton:
      return pressed(command.id, [&] { editor.NextLink(1); });
    case kOpenSidePanelCommand:
      editor.OpenSidePanel();
      return true;
    default:
      return false;
  }
}

void GroupComboChanged(CrossSectionEditor& editor, const ComboChanged& change) {
  ComboControl& combo = editor.Window().Combo(kGroupCombo);
  switch (change.what) {
    case ComboChanged::What::kSelected:
      // Choosing a name selects that group alone: entry 2 leaves only bit 2 set, whatever was
      // selected before. The current group and section are dropped too, as they may belong to
      // another group.
      editor.groups.ClearAll();
      editor.groups.Set(combo.Current());
      editor.currentGroup = -1;
      editor.ChooseCurrentSection(-1);
      combo.DeselectText();
      editor.Redraw();
      break;
    case ComboChanged::What::kFocused:
      // The host's shortcut keys are off while the user types a name, and come back when the box
      // loses the focus.
      GetToolkit()->DisableAccelerators();
      break;
    case ComboChanged::What::kUnfocused:
      GetToolkit()->EnableAccelerators();
      break;
    case ComboChanged::What::kEdited:
      editor.RenameGroup(combo.Text().substr(0, kMaxGroupNameLength + 1));
      break;
    case ComboChanged::What::kDroppingDown:
      // The list is filled as it drops down, so it shows the groups as they are at that moment.
      editor.FillGroupCombo();
      break;
    case ComboChanged::What::kClosedUp:
      combo.DeselectText();
      break;
  }
}

bool EditorWindowProc(Dialog& window, const DialogEvent& event) {
  if (std::holds_alternative<Opened>(event)) {
    // The window's user data holds the SkinMod only until this event; from here on it holds the
    // editor. The skin must therefore be read before the slot is overwritten.
    SkinMod& skin = *window.UserData<SkinMod>();
    // The window hears nothing while the editor is being made; it lays itself out at the end.
    window.SetUserData(nullptr);
    theEditor = std::make_unique<CrossSectionEditor>(skin, window);
    window.SetUserData(theEditor.get());
    // SelectTool only releases the buttons of other tools, so the button of the chosen tool is
    // checked separately.
    theEditor->SelectTool(kSelectTool, true);
    window.Button(kSelectTool).SetChecked(true);
    ActiveEditor = theEditor.get();
    return true;
  }
  CrossSectionEditor* editor = window.UserData<CrossSectionEditor>();
  if (!editor) return false;
  return Dispatch(
      event,
      [&](const Resized&) {
        editor->Layout(false);
        editor->Redraw();
      },
      [&](const CloseRequested&) {
        // Written while the window still stands, because the frame comes from its placement. The
        // Closed case below writes no settings.
        editor->WriteSettings();
        SkinMod& skin = editor->Skin();
        skin.Editor() ? skin.CloseEditorWindow() : DestroyEditor();
      },
      [&](const Closed&) {
        ShowEditorButtons(false);
        DestroyEditor();
      },
      [&](const Command& command) { return RunCommand(*editor, command); },
      [&](const ComboChanged& change) {
        if (change.id == kGroupCombo) GroupComboChanged(*editor, change);
      });
}

// Gives the pointer part of a mouse event, and a default Pointer for events that have none.
// ViewProc can thus call it before it knows which event it has.
Pointer PointerOf(const DialogEvent& event) {
  return std::visit(
      [](const auto& typed) -> Pointer {
        if constexpr (std::is_base_of_v<Pointer, std::decay_t<decltype(typed)>>) {
          return typed;
        } else {
          return {};
        }
      },
      event);
}

// The values are matched by position, so their order must follow the fields of MouseFlags.
MouseFlags FlagsOf(const Pointer& pointer) {
  return {pointer.shift, pointer.ctrl, pointer.alt, pointer.left, pointer.right};
}

// One procedure for both views; kSection settles at compile time which half of the editor's
// painting and mouse methods it calls.
template <bool kSection>
bool ViewProc(Dialog& view, const DialogEvent& event) {
  CrossSectionEditor* editor = view.UserData<CrossSectionEditor>();
  if (!editor) return false;
  const Pointer pointer = PointerOf(event);
  const MouseFlags flags = FlagsOf(pointer);
  return Dispatch(
      event,
      [&](const Paint& paint) {
        kSection ? editor->PaintSection(paint.canvas) : editor->PaintProfile(paint.canvas);
      },
      [&](const LeftPressed&) {
        kSection ? editor->SectionViewMouseDown(pointer.point, flags)
                 : editor->ProfileViewMouseDown(pointer.point, flags);
      },
      [&](const RightPressed&) {
        // The right flag is set by hand, whatever the event says of that button, while the left
        // flag is kept: it tells a right press during a drag from one alone.
        MouseFlags right = flags;
        right.right = true;
        if (kSection) {
          editor->SectionViewMouseDown(pointer.point, right);
          // No drag follows a right press alone, so its step ends with it; during a drag the
          // left button's release ends the step.
          if (!pointer.left && OpenEditor()) OpenEditor()->AcceptEdit(StringId::kPointEdit);
        } else {
          editor->ProfileViewMouseDown(pointer.point, right);
        }
      },
      [&](const PointerMoved&) {
        kSection ? editor->SectionViewMouseMove(pointer.point, flags)
                 : editor->ProfileViewMouseMove(pointer.point, flags);
      },
      [&](const LeftReleased&) {
        kSection ? editor->SectionViewMouseUp(pointer.point, flags)
                 : editor->ProfileViewMouseUp(pointer.point, flags);
      },
      [&](const Resized&) { view.Invalidate(); });
}

}  // namespace

// Null until the editor is fully built, because theEditor is assigned after the constructor
// returns; ActiveEditor is set earlier, inside it. Null again as soon as DestroyEditor starts.
CrossSectionEditor* OpenEditor() { return theEditor.get(); }

// Does nothing while an editor is open, so there is at most one. The editor itself is made in the
// Opened event, from the skin passed here as user data.
void CreateEditorWindow(SkinMod& skin) {
  if (theEditor || !Resources() || !GetToolkit()) return;
  GetToolkit()->OpenModeless(
      {*Resources(), static_cast<int>(EditorForm::kWindow), EditorWindowProc, &skin});
}

bool SectionViewProc(Dialog& view, const DialogEvent& event) { return ViewProc<true>(view, event); }
bool ProfileViewProc(Dialog& view, const DialogEvent& event) {
  return ViewProc<false>(view, event);
}

CrossSectionEditor::CrossSectionEditor(SkinMod& skin, Dialog& window)
    : skin_(&skin), window_(&window) {
  const ResourceLibrary& library = *Resources();
  // Each child gets this as its user data while the constructor is still running, so its procedure
  // can call the editor before the later children exist. That works because skin_ and window_ are
  // set first and the redraw methods skip null views.
  const auto child = [&](EditorForm form, DialogProc proc, std::string_view name) {
    Dialog* dialog =
        window.OpenChild({library, static_cast<int>(form), std::move(proc), this}, name);
    return dialog;
  };
  sectionView = child(EditorForm::kView, SectionViewProc, "section");
  profileView = child(EditorForm::kView, ProfileViewProc, "profile");
  sidePanel = child(EditorForm::kSidePanel, SidePanelProc, "side");
  modePanel = child(EditorForm::kGroupPanel, BulgePanelProc, "mode");

  // Reset: no section, the select tool, the view from its settings. The editor is the active one
  // from here on, so that fitting the working pair hears from the objects.
  ActiveEditor = this;
  // Gives the view handle a position to start from; Layout(true) below replaces the angle if the
  // settings file has a valid one.
  SetViewAngle(0);
  int link = Skin().CurrentLink();
  // A current link of 0 is taken as no choice yet, and the next selected link after it is tried
  // instead; a current link of 3 is used as it is.
  if (link == 0) link = Skin().NextSelectedLink(0);
  SetCurrentLink(link);
  Layout(true);
  Skin().refreshPending = true;
}

CrossSectionEditor::~CrossSectionEditor() {
  // A pointer that already means another editor is left alone.
  if (ActiveEditor == this) ActiveEditor = nullptr;
}

void CrossSectionEditor::CloseWindow() { DestroyEditor(); }

void CrossSectionEditor::WriteSettings() const {
  const Rect frame = Window().Placement();
  EditorSettings settings;
  settings.valid = true;
  settings.x = frame.left;
  settings.y = frame.top;
  settings.width = frame.Width();
  settings.height = frame.Height();
  settings.angle = viewAngle;
  // A settings file that cannot be written is no reason to keep the window open.
  (void)settings.Write(SettingsPath(), Words());
}

// Places the children and rebuilds both drawing panes for the present client size. Only the
// constructor passes true; resizing must pass false, or the stored frame would override the
// user's.
void CrossSectionEditor::Layout(bool readSettings) {
  if (readSettings) {
    const EditorSettings settings = EditorSettings::Read(SettingsPath(), Words());
    // When the settings are not valid, the angle and the window's placement both stay as they are.
    if (settings.valid) {
      SetViewAngle(settings.angle);
      Window().Place(Rect::Sized(settings.x, settings.y, settings.width, settings.height));
    }
  }
  // Measured after Place, so the children are laid out for the restored size and not for the one
  // the window opened with.
  const Rect client = Window().ClientRect();
  const EditorLayout layout = LayoutEditor(client.Width(), client.Height());
  if (sidePanel) sidePanel->Place(layout.sidePanel);
  if (modePanel) modePanel->Place(layout.modePanel);
  if (sectionView) sectionView->Place(layout.sectionView);
  if (profileView) profileView->Place(layout.profileView);
  sectionPane.Rebuild(layout.sectionView.Width(), layout.sectionView.Height());
  if (sectionPane.Ready()) {
    // The background is drawn once into the base, then put onto the work surface, so each rebuilt
    // pane starts from a fresh background. A pane that is not ready is skipped.
    DrawSectionBackground(*sectionPane.base);
    sectionPane.BaseOntoWork();
  }
  profilePane.Rebuild(layout.profileView.Width(), layout.profileView.Height());
  if (profilePane.Ready()) {
    DrawProfileBackground(*profilePane.base);
    profilePane.BaseOntoWork();
  }
}

// Releasing a tool clears currentTool only if it is that tool: with kMoveTool current, releasing
// kRotateTool changes nothing, while releasing kMoveTool leaves 0, no tool.
void CrossSectionEditor::SelectTool(int id, bool checked) {
  if (checked) {
    currentTool = id;
  } else if (currentTool == id) {
    currentTool = 0;
  }
  for (const int tool : kChoiceTools) {
    if (tool == id) continue;
    if (ButtonControl* button = Window().FindButton(tool); button && button->IsChecked())
      button->SetChecked(false);
  }
  // The align tool alone acts at once when chosen. Releasing it aligns nothing, but the views are
  // still redrawn.
  if (id != kAlignTool) return;
  if (checked) AlignGroup();
  Redraw();
}

// Keeps the angle and its handle in step, so viewAngle should be changed through here. At 0
// degrees the handle lies at x = centre + handle, y = centre; at 90 it lies at x = centre, y =
// centre + handle.
void CrossSectionEditor::SetViewAngle(float degrees) {
  viewAngle = degrees;
  const SectionGeometry& g = sectionGeometry;
  const auto [sine, cosine] = SinCosDegrees(degrees);
  viewHandle = {Rnd(g.centre + g.handle * cosine), Rnd(g.centre + g.handle * sine)};
}

void CrossSectionEditor::ViewAngleFromPoint(IPoint2 point) {
  const float dx = static_cast<float>(point.x - sectionGeometry.centre);
  const float dy = static_cast<float>(point.y - sectionGeometry.centre);
  // The centre itself has no direction, so a click exactly there keeps the old angle.
  if (dx == 0.0f && dy == 0.0f) return;
  float degrees = std::atan2(dy, dx) * kDegreesPerRadian;
  // atan2 gives -180 to 180 degrees, and the negative half is moved up by a full turn: dx 0 and dy
  // -10 give -90, which becomes 270.
  if (degrees < 0.0f) degrees += kFullTurn;
  SetViewAngle(degrees);
}

// Only notes the level and invalidates the view; the drawing follows with the Paint event. A
// second call before that replaces the level of the first.
void CrossSectionEditor::RedrawSection(Repaint level) {
  sectionRepaint = level;
  if (sectionView) sectionView->Invalidate();
}

void CrossSectionEditor::RedrawProfile(Repaint level) {
  profileRepaint = level;
  if (profileView) profileView->Invalidate();
}

void CrossSectionEditor::RedrawPanel() {
  if (modePanel) modePanel->Invalidate();
}

// Spinner handlers pass false, which redraws the two views but leaves the panel being used alone.
void CrossSectionEditor::Redraw(bool panel) {
  RedrawSection();
  RedrawProfile();
  if (panel) RedrawPanel();
}

}  // namespace vantor::carnelle
