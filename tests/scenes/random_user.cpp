/*
 * Plays a person who clicks, drags, types and opens files at random, one action per Step, through
 * the driver of the real window. Step rolls for an area of the program, and that area's method
 * rolls again for what to do, looking at the scene and the open dialogs as they are at that
 * moment. Each action is described in last_, as a rule before the driver is called, so the text is
 * there even if the call throws. A dialog or file request that blocks the action is answered by a
 * callback armed beforehand, which works the dialog with the same methods. UserError from the
 * driver is caught only where a method can carry on; elsewhere it leaves Step for the caller.
 */
#include "tests/scenes/random_user.h"

#include <QAbstractButton>
#include <QAction>
#include <QImage>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>

#include "host/app/dialogs/control_widgets.h"
#include "host/app/dialogs/drawn_area.h"
#include "host/app/dialogs/form_dialog.h"
#include "host/app/dialogs/qt_toolkit.h"
#include "host/app/dialogs/spinner_widget.h"
#include "host/app/trackview/track_view.h"
#include "host/app/window/main_window.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"
#include "host/ui/interface.h"

namespace vantor::app {
namespace {

constexpr float kLastFrame = 120;
/// Half the side of the cube in which points are chosen; the figures stand inside it.
constexpr float kReach = 400;
// Few names, so that saves soon overwrite each other and an open often finds a file.
constexpr std::array kScenes{"one.scene", "two.scene"};
/// The title of the cross-section editor's window.
constexpr char kEditorTitle[] = "Cross Sections";

// Points into the dialog's own list of controls, so it holds only until the next action, which may
// close the dialog.
struct Reachable {
  FormDialog* dialog;
  const FormControl* control;
};

/// Whether a person can do something with it.
bool CanBeWorked(QWidget& widget) {
  // An empty combo or list is left out, as a random row is picked from it later and there must be
  // one to pick.
  if (auto* combo = dynamic_cast<ComboWidget*>(&widget)) return combo->count() > 0;
  if (auto* list = dynamic_cast<ListWidget*>(&widget)) return list->count() > 0;
  return dynamic_cast<QAbstractButton*>(&widget) || dynamic_cast<SpinnerWidget*>(&widget) ||
         dynamic_cast<EditWidget*>(&widget) || dynamic_cast<DrawnArea*>(&widget);
}

/// The enabled controls that a person can see on `dialog`, or reach by rolling its page out.
void AddControls(FormDialog& dialog, std::vector<Reachable>& found) {
  if (!dialog.isVisible()) return;
  for (const FormControl& control : dialog.Controls()) {
    if (control.widget == nullptr || !control.widget->isEnabled()) continue;
    if (!CanBeWorked(*control.widget)) continue;
    // On a rolled-up page hidden controls still count, since rolling it out would show them; on an
    // open page a hidden control is out of reach.
    if (!dialog.IsRolledUp() && !control.widget->isVisibleTo(&dialog)) continue;
    found.push_back({&dialog, &control});
  }
}

}  // namespace

std::string_view AreaName(Area area) {
  // Indexed by the enumerator's value, so the order here must follow that of Area.
  static constexpr std::array<std::string_view, kAreaCount> kNames{
      "pages", "viewports", "track view", "editor", "files", "undo", "time and selection"};
  return kNames[static_cast<int>(area)];
}

RandomUser::RandomUser(Driver& driver, std::filesystem::path folder, std::filesystem::path start,
                       unsigned seed)
    : driver_(driver), folder_(std::move(folder)), start_(std::move(start)), random_(seed) {}

void RandomUser::Step() {
  last_.clear();
  // Armed before anything is done: an action that opens a modal dialog does not return until
  // somebody answers it.
  AnswerLater();
  // Counted however the step ends, refused ones too.
  struct Tally {
    // Reads area_ only when the step ends, so it counts the area a method settled on, and as a
    // destructor it also runs when the driver throws.
    RandomUser& user;
    ~Tally() { ++user.stepsIn_[static_cast<int>(user.area_)]; }
  } tally{*this};
  // A person who has deleted every figure soon opens a scene again.
  if (SomeFigureNode() == nullptr && !OneIn(4)) {
    area_ = Area::kFiles;
    last_ = "open the first scene";
    driver_.Open(start_);
    return;
  }
  // The shares of the areas, in hundredths. While the editor is closed its share goes to opening
  // it from the pages, and counts as theirs.
  constexpr int kEditorShare = 32;
  constexpr int kPagesShare = 18;
  constexpr int kViewportsShare = 16;
  constexpr int kTracksShare = 10;
  constexpr int kTimeAndSelectionShare = 10;
  constexpr int kUndoShare = 10;
  int roll = Below(100);
  // Whether the roll falls in the next share of the hundred.
  const auto within = [&roll](int share) { return (roll -= share) < 0; };
  if (within(kEditorShare)) return Editor();
  if (within(kPagesShare)) return Pages();
  if (within(kViewportsShare)) return Viewports();
  if (within(kTracksShare)) return Tracks();
  if (within(kTimeAndSelectionShare)) return TimeAndSelection();
  if (within(kUndoShare)) return Undo();
  // The shares above add up to 96, which leaves 4 in a hundred for files.
  Files();
}

// Works a control on the pages that happen to be open, after changing pages one time in four. If
// there is nothing to work, it goes to other pages and tries once more; a second failure just ends
// the step.
void RandomUser::Pages() {
  area_ = Area::kPages;
  if (OneIn(4)) GoToPages();
  if (WorkControl(Among::kPages)) return;
  GoToPages();
  last_ += "; ";
  WorkControl(Among::kPages);
}

// Shows either the modifier pages of the skin or the motion pages of a figure's node, with even
// odds. It adds to last_ and does not overwrite it, because its caller joins several actions into
// one description. If the chosen side has no node, it does nothing and does not try the other.
void RandomUser::GoToPages() {
  if (OneIn(2)) {
    const Node* skin = SkinnedNode();
    if (skin == nullptr) return;
    const int level = Below(3);
    last_ += "the skin's pages at level " + std::to_string(level);
    driver_.Select({skin->Name()});
    driver_.Panel(PanelTab::kModify);
    driver_.Level(level);
    return;
  }
  const Node* part = SomeFigureNode();
  if (part == nullptr) return;
  last_ += "the motion pages of " + part->Name();
  driver_.Select({part->Name()});
  driver_.Panel(PanelTab::kMotion);
  if (OneIn(2)) {
    last_ += ", footsteps";
    driver_.Click("selection", "footsteps");
  }
}

void RandomUser::Editor() {
  FormDialog* window = EditorWindow();
  // The window may have been closed by any earlier step, so it is looked up each time and not
  // remembered.
  if (window == nullptr) return OpenEditor();
  area_ = Area::kEditor;
  // Open for a few dozen steps at a time.
  constexpr int kStepsPerVisit = 40;
  // Leaving at odds of one in 40 keeps the window open for about 40 editor steps on average, not
  // for a fixed number.
  if (OneIn(kStepsPerVisit)) return CloseEditor();
  if (OneIn(3)) {
    // Of the editor's views, which are its drawn areas.
    std::vector<std::pair<FormDialog*, QWidget*>> views;
    for (FormDialog* dialog : driver_.Window().Toolkit().OpenDialogs()) {
      // The editor's pages are dialogs of their own inside its window; comparing top-level windows
      // gathers them all.
      if (dialog->window() != window) continue;
      for (DrawnArea* area : dialog->WidgetsOf<DrawnArea>()) views.emplace_back(dialog, area);
    }
    if (!views.empty()) {
      const auto [dialog, area] = views[Below(static_cast<int>(views.size()))];
      return Stroke(*dialog, *area);
    }
  }
  // Also reached when a stroke was rolled but the editor has no drawn area.
  WorkControl(Among::kEditor);
}

// Selects the skin, goes to the link level and clicks the button that opens the editor, attaching
// the skin first if the level is refused. Without a skin the step goes to the pages instead.
void RandomUser::OpenEditor() {
  area_ = Area::kPages;
  const Node* skin = SkinnedNode();
  if (skin == nullptr) return Pages();
  last_ = "open the editor: select " + skin->Name() + ", link level";
  driver_.Select({skin->Name()});
  driver_.Panel(PanelTab::kModify);
  constexpr int kLinkLevel = 1;
  try {
    driver_.Level(kLinkLevel);
  } catch (const UserError&) {
    // Its levels wait for it to be attached, to whatever is clicked.
    Node* part = SomeFigureNode();
    // With no node to attach to, the driver's first refusal goes on to the caller.
    if (part == nullptr) throw;
    last_ += " after attaching it to " + part->Name();
    driver_.Level(0);
    // The click starts a pick and the press completes it, aimed at the node where it stands at the
    // current time. Only then is the level asked for again, and a second refusal is not caught.
    driver_.Click("skin", "attach");
    driver_.Press(View::kFront, part->GetNodeTM(driver_.Host().GetTime()).Translation());
    driver_.Level(kLinkLevel);
  }
  // Mostly on a link, and once in a while on none.
  if (!OneIn(6)) {
    last_ += ", ";
    PressOnALink();
  }
  // Listed three times in four entries, the link page is picked three times as often as the muscle
  // page.
  static constexpr std::array kPagesWithTheButton{"link", "muscle", "link", "link"};
  const std::string page = kPagesWithTheButton[Below(kPagesWithTheButton.size())];
  last_ += ", its button on the " + page + " page";
  driver_.Click(page, "editor");
}

// Called by Editor only once it has found the window. Closing the window itself counts for the
// editor's area, which Editor has set; the button on a page counts for the pages.
void RandomUser::CloseEditor() {
  if (OneIn(2)) {
    last_ = "close the editor's window";
    driver_.CloseDialog(EditorWindow()->FormId());
    return;
  }
  area_ = Area::kPages;
  static constexpr std::array kPagesWithTheButton{"skin", "link", "muscle"};
  const std::string page = kPagesWithTheButton[Below(kPagesWithTheButton.size())];
  last_ = "close the editor from the " + page + " page";
  driver_.Click(page, "editor");
}

// Picks one control among the dialogs asked for and works it in the way its type allows. It
// returns false, having done nothing, if there is no such control, or if a modal dialog is open
// when none was expected or the reverse. A refusal by the driver leaves as an exception, not as
// false.
bool RandomUser::WorkControl(Among among) {
  QtToolkit& toolkit = driver_.Window().Toolkit();
  const FormDialog* modal = toolkit.ActiveModal();
  // A modal dialog blocks the others, so pages and editor are out of reach while one is open.
  if ((among == Among::kModal) != (modal != nullptr)) return false;
  const FormDialog* editor = EditorWindow();
  std::vector<Reachable> found;
  for (FormDialog* dialog : toolkit.OpenDialogs()) {
    const QWidget* window = dialog->window();
    // Both sides of the inequality are yes or no: for kEditor a dialog outside the editor's window
    // is skipped, for kPages one inside it. With no editor open, the right side is false for each
    // dialog, so kPages keeps them all and kEditor none.
    if (among == Among::kModal ? window != modal
                               : (among == Among::kEditor) != (editor && window == editor)) {
      continue;
    }
    AddControls(*dialog, found);
  }
  if (found.empty()) return false;
  const auto [dialog, control] = found[Below(static_cast<int>(found.size()))];
  // Of two open dialogs of one form, the driver works the newest.
  const NumberOrName form =
      dialog->Name().isEmpty() ? NumberOrName(dialog->FormId()) : dialog->Name().toStdString();
  const NumberOrName id =
      control->name.isEmpty() ? NumberOrName(control->id) : control->name.toStdString();
  // Remembers where the text about this control begins, so that the last branch can take it back.
  const std::size_t said = last_.size();
  last_ += "dialog " + form.Text() + " control " + id.Text();
  QWidget* widget = control->widget;
  if (dynamic_cast<QAbstractButton*>(widget) != nullptr) {
    last_ += " click";
    // From here on dialog and widget may be gone, as a click can close their window. In each
    // branch the driver's call therefore comes last, and nothing is read from them after it.
    driver_.Click(form, id);
  } else if (dynamic_cast<SpinnerWidget*>(widget) != nullptr) {
    if (OneIn(2)) {
      // From -40 to 40 pixels, with 0 as a spin that goes nowhere.
      const int pixels = Below(81) - 40;
      last_ += " spin " + std::to_string(pixels);
      driver_.Spin(form, id, pixels, OneIn(6) ? DragEnd::kDrop : DragEnd::kRelease);
    } else {
      static constexpr std::array kValues{0.0, 1.0, -1.0, 0.5, 3.0, 10.0, 100.0, -250.0, 1e6};
      // A third of the values come from a list with extremes such as 1e6, which are entered
      // whatever range the spinner has.
      const double value = OneIn(3) ? kValues[Below(kValues.size())] : Between(-5, 50);
      last_ += " set " + std::to_string(value);
      driver_.Set(form, id, value);
    }
  } else if (auto* combo = dynamic_cast<ComboWidget*>(widget)) {
    last_ += " choose";
    driver_.Choose(form, id, {Below(combo->count())});
  } else if (auto* list = dynamic_cast<ListWidget*>(widget)) {
    // Each row is taken or left by itself, so the choice may be empty or the whole list.
    std::vector<int> rows;
    for (int row = 0; row < list->count(); ++row) {
      if (OneIn(2)) rows.push_back(row);
    }
    last_ += " choose " + std::to_string(rows.size());
    driver_.Choose(form, id, rows);
  } else if (dynamic_cast<EditWidget*>(widget) != nullptr) {
    static constexpr std::array kTexts{"a", "Left", "", "12", "name with spaces"};
    last_ += " type";
    driver_.Set(form, id, kTexts[Below(kTexts.size())]);
  } else {
    // What remains is a drawn area, as CanBeWorked let nothing else through. Stroke writes its own
    // description, so this one is dropped to avoid saying it twice.
    last_.resize(said);
    Stroke(*dialog, *widget);
  }
  return true;
}

// Draws a path of one to five points in the widget, starting, where it can, on something drawn. A
// widget without width or height is passed over, as it has no pixel to start from.
void RandomUser::Stroke(FormDialog& dialog, QWidget& area) {
  if (area.width() <= 0 || area.height() <= 0) return;
  const NumberOrName form =
      dialog.Name().isEmpty() ? NumberOrName(dialog.FormId()) : dialog.Name().toStdString();
  std::vector<IPoint2> path{SomePixel(area)};
  // Mostly short moves from there, as in a drag of what was pressed; else anywhere in the area.
  const int reach = std::max(area.width(), area.height()) / 4;
  const bool near = !OneIn(3);
  for (int k = Below(5); k > 0; --k) {
    const IPoint2 last = path.back();
    // Short moves are not held to the area, so a stroke may run out over its edge as a real drag
    // can.
    path.push_back(
        near ? IPoint2{last.x + Below(2 * reach + 1) - reach, last.y + Below(2 * reach + 1) - reach}
             : IPoint2{Below(area.width()), Below(area.height())});
  }
  last_ += "dialog " + form.Text() + " stroke " + std::to_string(path.size());
  driver_.Stroke(form, path, SomeKeys(), OneIn(8) ? DragEnd::kDrop : DragEnd::kRelease);
}

// Three times in four looks for a pixel that differs from the background, by trial: up to 40
// random ones, then any pixel at all. A blank area thus costs 40 tries and still gives an answer.
IPoint2 RandomUser::SomePixel(QWidget& area) {
  const IPoint2 anywhere{Below(area.width()), Below(area.height())};
  if (OneIn(4)) return anywhere;
  // What is drawn differs from the background, which the corner shows.
  const QImage picture = area.grab().toImage();
  const QRgb background = picture.pixel(0, 0);
  constexpr int kTries = 40;
  for (int k = 0; k < kTries; ++k) {
    const IPoint2 pixel{Below(picture.width()), Below(picture.height())};
    if (picture.pixel(pixel.x, pixel.y) != background) return pixel;
  }
  return anywhere;
}

// Arms one answer for the next time the driver waits on a dialog, a file request or playback. The
// counter allows a single one at a time: if a step opens nothing, its answer stays armed and the
// next step adds no second.
void RandomUser::AnswerLater() {
  if (unanswered_ > 0) return;
  ++unanswered_;
  driver_.WhenWaiting([this] {
    // Lowered before answering, so that Answer can arm the next one for whatever it opens itself.
    --unanswered_;
    Answer();
  });
}

// Runs while the action that opened the dialog is still on the stack. A file request gets a name;
// a modal dialog gets up to three controls worked and then ok or cancel, so that the action can
// finish.
void RandomUser::Answer() {
  QtToolkit& toolkit = driver_.Window().Toolkit();
  if (const FileRequest* request = toolkit.OpenFileRequest()) {
    std::string name = kScenes[Below(kScenes.size())];
    if (!request->filters.empty()) {
      const std::string& pattern = request->filters[Below(request->filters.size())].pattern;
      const auto dot = pattern.find('.');
      // Takes the extension from the dot up to the first semicolon: from "*.obj;*.ply" the dot is
      // at 1 and the semicolon at 5, which gives ".obj". Without a semicolon the length is huge
      // and substr stops at the end of the text.
      name = "file" + std::to_string(Below(2)) +
             (dot == std::string::npos ? "" : pattern.substr(dot, pattern.find(';') - dot));
    }
    last_ += " / file " + name;
    driver_.File(folder_ / name);
    return;
  }
  if (toolkit.ActiveModal() == nullptr) return;  // Playback, which stops.
  last_ += " / in the dialog: ";
  for (int k = Below(4); k > 0; --k) {
    AnswerLater();  // Its own dialogs and files.
    try {
      if (!WorkControl(Among::kModal)) break;
    } catch (const UserError&) {
    }
    last_ += "; ";
    // The control just worked may itself have closed the dialog.
    if (toolkit.ActiveModal() == nullptr) return;
  }
  if (toolkit.ActiveModal() != nullptr) {
    // The button may open a dialog of its own, or be refused and leave this one waiting; either
    // way another answer is ready.
    AnswerLater();
    const bool ok = OneIn(2);
    last_ += ok ? "ok" : "cancel";
    try {
      driver_.Click(toolkit.ActiveModal()->FormId(), ok ? "ok" : "cancel");
    } catch (const UserError&) {
    }
  }
}

void RandomUser::Viewports() {
  area_ = Area::kViewports;
  // Three in five go to the mouse, one to the transform tools and one to a press on a link.
  switch (Below(5)) {
    case 0:
      return Transform();
    case 1:
      return PressOnALink();
    default:
      return Mouse();
  }
}

// Presses halfway between a node and its parent at the current time: with the two at heights 60
// and 100 it aims at 80. A node without a parent has no such middle, and nothing is pressed. It
// adds to last_, as OpenEditor has already written there.
void RandomUser::PressOnALink() {
  Node* part = SomeFigureNode();
  if (part == nullptr || part->Parent() == nullptr) return;
  const TimeValue now = driver_.Host().GetTime();
  const Point3 middle =
      (part->GetNodeTM(now).Translation() + part->Parent()->GetNodeTM(now).Translation()) * 0.5f;
  last_ += "press between " + part->Parent()->Name() + " and " + part->Name();
  driver_.Press(OneIn(2) ? View::kFront : SomeView(), middle,
                OneIn(4) ? SomeKeys() : ModifierKeys{});
}

void RandomUser::Mouse() {
  const View view = SomeView();
  const Point3 from = SomePoint();
  const ModifierKeys keys = SomeKeys();
  switch (Below(4)) {
    case 0:
      last_ = "press";
      driver_.Press(view, from, keys);
      break;
    // Sent as separate events so that something can come between them: one time in four a right
    // click arrives while the left button is still down.
    case 1: {
      last_ = "drag in pieces";
      driver_.MouseDown(view, from, keys);
      const Point3 to = from + Point3{Between(-50, 50), Between(-50, 50), Between(-50, 50)};
      driver_.MouseMove(view, (from + to) * 0.5f, keys);
      if (OneIn(4)) {
        last_ += ", right click";
        driver_.RightClick();
      }
      driver_.MouseUp(view, to, keys);
      break;
    }
    default:
      last_ = "drag";
      driver_.Drag(view, from, from + Point3{Between(-80, 80), Between(-80, 80), Between(-80, 80)},
                   keys);
      break;
  }
}

void RandomUser::Tracks() {
  area_ = Area::kTracks;
  // Mostly one that it shows; else any node, which it may not.
  const std::vector<std::string> shown = driver_.TrackNames();
  const std::string track =
      shown.empty() || OneIn(8) ? SomeNode() : shown[Below(static_cast<int>(shown.size()))];
  if (track.empty()) return;
  switch (Below(5)) {
    case 0:
      last_ = "choose track " + track;
      driver_.ChooseTracks({track});
      break;
    case 1: {
      std::vector<std::string> names;
      for (const QAction* action : driver_.Window().ShowTrackView().findChildren<QAction*>()) {
        // The driver finds a button by its object name, so actions without one are left out.
        if (!action->objectName().isEmpty()) names.push_back(action->objectName().toStdString());
      }
      if (names.empty()) return;
      last_ = "track button " + names[Below(static_cast<int>(names.size()))];
      // "track button " has 13 characters, so this is the name alone; the number has to change
      // with the text.
      driver_.TrackButton(last_.substr(13));
      break;
    }
    case 2:
      last_ = "track box " + track;
      // The corners are not rounded and may come in either order, and times may lie up to 5 frames
      // before 0.
      driver_.TrackBox(track, Between(-5, kLastFrame), Between(-5, kLastFrame), SomeKeys());
      break;
    case 3:
      last_ = "key time";
      driver_.KeyTime(std::round(Between(-5, kLastFrame)));
      break;
    default:
      last_ = "track drag " + track;
      driver_.TrackDrag(track, std::round(Between(-5, kLastFrame)),
                        std::round(Between(-5, kLastFrame)),
                        {.height = Between(0, 1),
                         .keys = SomeKeys(),
                         .end = OneIn(8) ? DragEnd::kDrop : DragEnd::kRelease});
      break;
  }
}

void RandomUser::TimeAndSelection() {
  area_ = Area::kTimeAndSelection;
  // Two in eight set the time, and the three values from 5 up go to the nodes.
  switch (Below(8)) {
    case 0:
    case 1:
      last_ = "time";
      driver_.Time(std::round(Between(-10, kLastFrame)));
      break;
    case 2: {
      static constexpr std::array kPanels{PanelTab::kCreate, PanelTab::kModify, PanelTab::kMotion};
      last_ = "panel";
      driver_.Panel(kPanels[Below(kPanels.size())]);
      if (OneIn(2)) {
        last_ += ", level";
        driver_.Level(Below(3));
      }
      break;
    }
    case 3: {
      static constexpr std::array kKeys{"Escape", "Delete", "Space"};
      last_ = std::string("key ") + kKeys[Below(kKeys.size())];
      // Skips the four characters of "key ".
      driver_.Key(last_.substr(4));
      break;
    }
    case 4:
      last_ = "right click";
      driver_.RightClick();
      break;
    default:
      Nodes();
      break;
  }
}

void RandomUser::Undo() {
  area_ = Area::kUndo;
  const bool back = OneIn(2);
  // Three times in four a single step, else one to four, all in the same direction, each by key or
  // by command.
  for (int k = 1 + (OneIn(4) ? Below(4) : 0); k > 0; --k) {
    const bool byKey = OneIn(3);
    last_ += std::string(back ? "undo" : "redo") + (byKey ? " by key; " : "; ");
    if (byKey) {
      driver_.Key(back ? "Ctrl+Z" : "Ctrl+Y");
    } else {
      back ? driver_.Undo() : driver_.Redo();
    }
  }
}

void RandomUser::Nodes() {
  // Selecting takes 11 of the 16 values and deleting 3, so scenes are not emptied faster than the
  // other steps can use them.
  switch (Below(16)) {
    case 0:
      last_ = "delete";
      driver_.Delete();
      break;
    case 1:
    case 2: {
      // Which may be the skin's root, or a node on the way to it.
      const Node* part = SomeFigureNode();
      if (part == nullptr) return;
      last_ = "delete " + part->Name();
      driver_.Select({part->Name()});
      driver_.Delete();
      if (OneIn(2)) {
        last_ += ", undo";
        // Undo and redo follow at once, while the deletion is the latest thing done.
        driver_.Undo();
        if (OneIn(2)) {
          last_ += ", redo";
          driver_.Redo();
        }
      }
      break;
    }
    case 3:
      last_ = "clone";
      driver_.Clone();
      break;
    case 4: {
      const std::string parent = SomeNode();
      last_ = "link to " + parent;
      if (OneIn(3)) {
        driver_.Unlink();
      } else if (!parent.empty()) {
        driver_.Link(parent);
      }
      break;
    }
    default: {
      std::vector<std::string> chosen;
      // Up to three nodes, perhaps the same one twice; none at all is a selection too, and clears
      // the old one.
      for (int k = Below(4); k > 0; --k) {
        if (std::string node = SomeNode(); !node.empty()) chosen.push_back(node);
      }
      last_ = "select " + std::to_string(chosen.size());
      driver_.Select(chosen);
      break;
    }
  }
}

void RandomUser::Files() {
  area_ = Area::kFiles;
  const std::filesystem::path file = folder_ / kScenes[Below(kScenes.size())];
  if (OneIn(2)) {
    last_ = "save " + file.filename().string();
    driver_.Save(file);
  } else if (std::filesystem::exists(file)) {
    last_ = "open " + file.filename().string();
    driver_.Open(file);
  }
}

void RandomUser::Transform() {
  switch (Below(5)) {
    case 0: {
      static constexpr std::array kTools{CommandId::kMove, CommandId::kRotate, CommandId::kScale,
                                         CommandId::kSelect, CommandId::kLink};
      last_ = "tool";
      driver_.Tool(kTools[Below(kTools.size())]);
      break;
    }
    case 1:
      last_ = "constrain";
      // The cast needs the constraints to be numbered from 0 without gaps.
      driver_.Constrain(static_cast<AxisConstraint>(Below(kAxisConstraintCount)));
      break;
    case 2:
      last_ = "move";
      driver_.Move({Between(-30, 30), Between(-30, 30), Between(-30, 30)});
      break;
    case 3:
      last_ = "rotate";
      driver_.Rotate(static_cast<Axis>(Below(3)), Between(-90, 90));
      break;
    default:
      last_ = "animate";
      driver_.Animate(OneIn(2));
      break;
  }
}

FormDialog* RandomUser::EditorWindow() const {
  for (FormDialog* dialog : driver_.Window().Toolkit().OpenDialogs()) {
    // Pages inside a window are dialogs as well, so only a top-level one with the editor's title
    // counts. The title is the sole mark, and must match the one the editor gives its window.
    if (dialog->isWindow() && dialog->windowTitle() == kEditorTitle) return dialog;
  }
  return nullptr;
}

// Takes the first node with a modifier for the skin, so a second one is not reached this way.
// Returns null when no node has any.
Node* RandomUser::SkinnedNode() const {
  for (Node* node : driver_.Host().GetScene().Nodes()) {
    if (!node->Modifiers().empty()) return node;
  }
  return nullptr;
}

// A figure is told by its links: a node without modifiers that has a parent or children. A lone
// node does not count, while a plain node that was linked to another does. Returns null when there
// is none, which Step takes to mean that the figures are gone.
Node* RandomUser::SomeFigureNode() {
  std::vector<Node*> parts;
  for (Node* node : driver_.Host().GetScene().Nodes()) {
    if (node->Modifiers().empty() && (node->Parent() || !node->Children().empty()))
      parts.push_back(node);
  }
  return parts.empty() ? nullptr : parts[Below(static_cast<int>(parts.size()))];
}

Point3 RandomUser::SomePoint() {
  const std::vector<Node*>& nodes = driver_.Host().GetScene().Nodes();
  if (!nodes.empty() && OneIn(2)) {
    Node& node = *nodes[Below(static_cast<int>(nodes.size()))];
    // Within 3 units of a node on each axis, near enough that a press has a chance to hit it.
    return node.GetNodeTM(driver_.Host().GetTime()).Translation() +
           Point3{Between(-3, 3), Between(-3, 3), Between(-3, 3)};
  }
  // Anywhere in the cube sideways, from -400 to 400, but in height only from -100 to 400.
  return {Between(-kReach, kReach), Between(-kReach, kReach), Between(-kReach / 4, kReach)};
}

// Gives an empty name when the scene has no nodes; callers check for it before they use it.
std::string RandomUser::SomeNode() {
  const std::vector<Node*>& nodes = driver_.Host().GetScene().Nodes();
  if (nodes.empty()) return {};
  return nodes[Below(static_cast<int>(nodes.size()))]->Name();
}

ModifierKeys RandomUser::SomeKeys() {
  if (!OneIn(4)) return {};
  // Each key is rolled by itself, so even here one time in six none is held: 1/2 times 1/2 times
  // 2/3.
  return {.shift = OneIn(2), .ctrl = OneIn(2), .alt = OneIn(3)};
}

}  // namespace vantor::app
