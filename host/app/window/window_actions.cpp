/*
 * Registers the window's commands as named actions in one ActionSet, then places them by name in
 * the menus and the tool bar. An entry gives a name, a label, shortcuts, a tip and the function to
 * run, and may add a test for being enabled and one for being checked. The functions and tests
 * read the workspace, the player or the window when they are called, so the actions keep no state
 * of their own that could fall out of step. AddWindowActions therefore comes before BuildMenus and
 * BuildToolBar, which know the actions only by name.
 */
#include "host/app/window/window_actions.h"

#include <QMenuBar>
#include <QToolBar>
#include <array>

#include "host/app/dialogs/qt_values.h"
#include "host/app/viewport/view_colors.h"
#include "host/app/window/file_commands.h"
#include "host/app/window/main_window.h"
#include "host/app/window/scene_commands.h"
#include "host/scene/hold.h"

namespace vantor::app {
namespace {

struct ToolEntry {
  CommandId id;
  const char *name, *text, *keys, *tip;
};

// The actions keep references to these entries, and ActionNameOf returns views of their names, so
// the table has to live as long as the program.
constexpr ToolEntry kTools[]{
    {CommandId::kSelect, "select", "&Select", "Q", "Select: Ctrl adds, Alt removes"},
    {CommandId::kMove, "move", "&Move", "W", "Move"},
    {CommandId::kRotate, "rotate", "&Rotate", "E", "Rotate: drag up or down"},
    {CommandId::kScale, "scale", "S&cale", "R", "Scale along the chosen axes"},
    {CommandId::kUniformScale, "uniform-scale", "&Uniform Scale", "Shift+R", "Scale evenly"},
    {CommandId::kSquash, "squash", "S&quash", "", "Squash: scale, and keep the volume"},
    {CommandId::kLink, "link", "&Link", "", "Link: drag from a child to its parent"}};

// The order must follow the values of AxisConstraint, which index this array. Planes come first
// and single axes after them, and AddToolActions derives the shortcuts from that order.
constexpr std::array<std::string_view, kAxisConstraintCount> kConstraintNames{"YZ", "XZ", "XY",
                                                                              "X",  "Y",  "Z"};
// The actions and the Frame Rate menu are both made from this list, so a rate added here appears
// in both.
constexpr std::array kFrameRates{24, 25, 30, 60};

// The test is run afresh each time it is asked. It holds the workspace by reference, so the
// workspace must outlive the actions.
auto HasSelection(Workspace& w) {
  return [&w] { return !w.GetScene().Selection().empty(); };
}

void AddFileActions(MainWindow& window, ActionSet& set) {
  // Wraps a command that takes the window into one that takes nothing. The command is copied and
  // the window is held by reference.
  const auto on = [&window](auto command) { return [&window, command] { command(window); }; };
  set.Add({"new", "&New", "Ctrl+N", {}, on(AskNew)});
  set.Add({"open", "&Open...", "Ctrl+O", {}, on(AskOpen)});
  set.Add({"save", "&Save", "Ctrl+S", {}, on(AskSave)});
  set.Add({"save-as", "Save &As...", "Ctrl+Shift+S", {}, on(AskSaveAs)});
  set.Add({"import", "&Import Mesh...", "Ctrl+I", {}, on(AskImport)});
  set.Add(
      {"export", "&Export Selection...", "Ctrl+E", {}, on(AskExport), HasSelection(window.Work())});
  // close() sends a close event, which the window can still refuse.
  set.Add({"quit", "&Quit", "Ctrl+Q", {}, [&window] { window.close(); }});
}

void AddEditActions(Workspace& w, ActionSet& set) {
  // Undo and redo differ only in the Hold method they call, so it is passed as a member pointer.
  // The redraw comes after the step, since WithSceneAtRest does nothing while Hold is restoring.
  const auto travel = [&w](void (Hold::*step)()) {
    return [&w, step] {
      (theHold.*step)();
      w.RedrawViews();
    };
  };
  set.Add({"undo", "&Undo", "Ctrl+Z", {}, travel(&Hold::Undo), [] { return theHold.CanUndo(); }});
  // The semicolon separates two shortcuts for the same action.
  set.Add({"redo", "&Redo", "Ctrl+Y; Ctrl+Shift+Z", {}, travel(&Hold::Redo), [] {
             return theHold.CanRedo();
           }});
  set.Add({"delete", "&Delete", "Del", {}, [&w] { DeleteSelection(w); }, HasSelection(w)});
  set.Add({"clone", "&Clone", "Ctrl+D", {}, [&w] { CloneSelection(w); }, HasSelection(w)});
  set.Add({"unlink", "Unlin&k", {}, {}, [&w] { UnlinkSelection(w); }, HasSelection(w)});
  set.Add({"select-all", "Select &All", "Ctrl+A", {}, [&w] { SelectAll(w); }});
  // An empty list of nodes clears the selection.
  set.Add({"select-none",
           "Select &None",
           "Ctrl+Shift+A",
           {},
           [&w] { SelectNodes(w, {}); },
           HasSelection(w)});
  // The action is disabled without a selection, so the lock could not be taken off here if it
  // outlived one. Workspace::StructureChanged releases it when the selection becomes empty.
  set.Add({"lock",
           "&Lock Selection",
           "Ctrl+L",
           {},
           [&w] { w.LockSelection(!w.SelectionLocked()); },
           HasSelection(w),
           [&w] { return w.SelectionLocked(); }});
  // Escape does one thing at a time: if there was a drag to drop, the mode stays, and only another
  // press ends it. The action is in no menu or tool bar built here, so it relies on its shortcut.
  set.Add({"cancel", "Cancel", "Esc", {}, [&w] {
             if (!w.Mouse().Abort()) w.EndCommandMode();
           }});
}

void AddToolActions(Workspace& w, ActionSet& set) {
  // Capturing the loop variable by reference is sound here because it is itself a reference into
  // the static table. ToolButton may be empty, which equals no id, so then no tool is shown as
  // checked.
  for (const ToolEntry& tool : kTools) {
    set.Add({tool.name,
             tool.text,
             tool.keys,
             tool.tip,
             [&w, &tool] { w.SetStockMode(tool.id); },
             {},
             [&w, &tool] { return w.ToolButton() == tool.id; }});
  }
  for (int i = 0; i < kAxisConstraintCount; ++i) {
    // Captured by value below, since this variable is gone after each turn of the loop.
    const auto constraint = static_cast<AxisConstraint>(i);
    const QString name = ToQt(ActionNameOf(constraint));
    const bool plane = name.size() > 1;
    // The indices 0, 1, 2 are YZ, XZ, XY and get Shift+F5 to Shift+F7; 3, 4, 5 are X, Y, Z and get
    // F5 to F7, because i % 3 starts again at 0.
    set.Add({name, name, (plane ? "Shift+F" : "F") + QString::number(5 + i % 3),
             "Hold drags to the " + name + (plane ? " plane" : " axis"),
             [&w, constraint] { w.SetAxisConstraint(constraint); },
             [&w, constraint] { return w.AxisConstraintEnabled(constraint); },
             [&w, constraint] { return w.GetAxisConstraint() == constraint; }});
  }
  // Serves both as the checked state and as the choice of what a click does. Any centre other than
  // kPivot counts as off, so a click goes to kPivot, and the next one to kSelection.
  const auto onPivots = [&w] { return w.GetTransformCenter() == TransformCenter::kPivot; };
  set.Add({"pivot",
           "Own &Pivots",
           {},
           "Transform each thing on its own axes, not on the world's through their centre",
           [&w, onPivots] {
             w.ChooseTransformCenter(onPivots() ? TransformCenter::kSelection
                                                : TransformCenter::kPivot);
           },
           [&w] { return w.TransformCenterEnabled(); },
           onPivots});
  set.Add({"snap",
           "S&nap",
           {},
           "Place new things on vertices and grid points",
           [&w] { w.Settings().snapping ^= true; },
           {},
           [&w] { return w.Settings().snapping; }});
}

void AddViewActions(MainWindow& window, ActionSet& set) {
  Workspace& w = window.Work();
  // The grid is captured rather than a viewport, so the commands below act on the one that is
  // active when they run.
  ViewportGrid& views = w.Views();
  set.Add({"zoom", "&Zoom to Scene", "Shift+Z", {}, [&w] { ZoomToScene(w); }});
  set.Add({"zoom-selection", "Zoom to &Selection", "Z", {}, [&w] { ZoomToSelection(w); }});
  set.Add({"wire",
           "&Wireframe",
           "F3",
           "Show the active viewport in wire",
           [&views] { views.Active().SetShaded(!views.Active().IsShaded()); },
           {},
           [&views] { return !views.Active().IsShaded(); }});
  set.Add({"maximize",
           "&Maximise Viewport",
           "Alt+W",
           {},
           [&views] { views.SetMaximized(!views.IsMaximized()); },
           {},
           [&views] { return views.IsMaximized(); }});
  // front() needs at least one node, which the HasSelection test provides by disabling the action.
  // With several selected, the first is used.
  set.Add({"camera",
           "Look through Selected &Camera",
           "C",
           {},
           [&w] { LookThrough(w, *w.SelectedNodes().front()); },
           HasSelection(w)});
  QWidget& tracks = window.TrackDock();
  // isHidden tells whether the dock itself was hidden, whereas isVisible would also be false while
  // the main window is not shown.
  set.Add({"tracks",
           "&Track View",
           "Ctrl+T",
           {},
           [&tracks] { tracks.setVisible(tracks.isHidden()); },
           {},
           [&tracks] { return !tracks.isHidden(); }});
}

void AddTimeActions(Workspace& w, Player& player, ActionSet& set) {
  const auto step = [&w](int frames) { return [&w, frames] { StepTime(w, frames); }; };
  // The animating state is set through a free function and not through the workspace, so the
  // redraw has to be asked for here. The time bar's handle changes colour with it.
  set.Add({"animate",
           "&Animate",
           "N",
           "While this is on, edits make keys",
           [&w] {
             SetAnimating(!Animating());
             w.RequestRedraw();
           },
           {},
           Animating});
  set.Add({"key", "Add &Key", "K", {}, [&w] { KeySelection(w); }, HasSelection(w)});
  set.Add({"start", "Go to &Start", "Home", {}, [&w] { GoToTime(w, w.GetAnimRange().start); }});
  set.Add({"previous-key",
           "Previous Key",
           "Ctrl+,",
           {},
           [&w] { GoToKey(w, KeyDirection::kPrevious); },
           HasSelection(w)});
  set.Add({"previous", "Previous Frame", ",", {}, step(-1)});
  set.Add({"play",
           "&Play",
           "Space",
           {},
           [&player] { player.SetPlaying(!player.IsPlaying()); },
           {},
           [&player] { return player.IsPlaying(); }});
  set.Add({"next", "Next Frame", ".", {}, step(1)});
  set.Add({"next-key",
           "Next Key",
           "Ctrl+.",
           {},
           [&w] { GoToKey(w, KeyDirection::kNext); },
           HasSelection(w)});
  set.Add({"end", "Go to &End", "End", {}, [&w] { GoToTime(w, w.GetAnimRange().end); }});
  set.Add({"real-time",
           "&Real-Time Playback",
           {},
           {},
           [&w] { w.SetRealTimePlayback(!w.RealTimePlayback()); },
           {},
           [&w] { return w.RealTimePlayback(); }});
  for (const int rate : kFrameRates) {
    set.Add({QString("rate-%1").arg(rate),
             QString("%1 per Second").arg(rate),
             {},
             {},
             [&w, rate] {
               // The time in ticks is not set here, yet its frame number changes: one second is
               // frame 24 at 24 per second and frame 30 at 30. SetTime announces only a new tick
               // value, so AnnounceTime is called directly. The checked test repeats the same
               // integer division and so matches what was set.
               SetTicksPerFrame(kTicksPerSecond / rate);
               w.AnnounceTime();
               w.RedrawViews();
             },
             {},
             [rate] { return GetTicksPerFrame() == kTicksPerSecond / rate; }});
  }
}

void AddHelpActions(MainWindow& window, ActionSet& set) {
  // The help actions capture this lambda by value, as it is a local that ends with the function.
  // The copies still refer to the window.
  const auto show = [&window](const char* title, const std::string& text) {
    window.Toolkit().ShowMessage(MessageIcon::kInformation, title, text);
  };
  set.Add({"mouse", "The &Mouse", "F1", {}, [show] {
             show("The Mouse",
                  "Left button: the current tool. Ctrl adds to the selection, Alt removes from it, "
                  "and with Shift a rectangle takes only what it encloses.\n\n"
                  "Right click or Escape: drop the drag, or end the current mode.\n\n"
                  "Middle drag: pan; with Alt, orbit.\nRight drag: orbit; with Shift, pan.\nWheel: "
                  "zoom.");
           }});
  // The text is put together when the action runs, so it lists the plug-ins known at that moment.
  set.Add({"about", "&About", {}, {}, [show, &window] {
             std::string text = "Vantor, a small host for character animation.\n\nPlug-ins:";
             for (const std::string& plugin : window.Classes().Descriptions())
               text += "\n" + plugin;
             show("About Vantor", text);
           }});
}

}  // namespace

std::string_view ActionNameOf(CommandId tool) {
  for (const ToolEntry& entry : kTools) {
    if (entry.id == tool) return entry.name;
  }
  return {};
}

// The value is used as an index without a check, so it must be below kAxisConstraintCount.
std::string_view ActionNameOf(AxisConstraint constraint) {
  return kConstraintNames[static_cast<int>(constraint)];
}

// The registered functions keep references to the window, its workspace and its player, so all
// three must live as long as the actions can be triggered.
void AddWindowActions(MainWindow& window) {
  ActionSet& set = window.Actions();
  AddFileActions(window, set);
  AddEditActions(window.Work(), set);
  AddToolActions(window.Work(), set);
  AddViewActions(window, set);
  AddTimeActions(window.Work(), window.GetPlayer(), set);
  AddHelpActions(window, set);
}

void BuildMenus(MainWindow& window) {
  // Returns the menu so that a submenu can be added to it. Empty names mark the breaks between
  // groups.
  const auto menu = [&](const char* title, std::initializer_list<std::string_view> names) {
    QMenu* added = window.menuBar()->addMenu(title);
    window.Actions().Fill(*added, names);
    return added;
  };
  menu("&File", {"new", "open", "save", "save-as", "", "import", "export", "", "quit"});
  menu("&Edit",
       {"undo", "redo", "", "delete", "clone", "unlink", "", "select-all", "select-none", "lock"});
  menu("&Tools", {"select", "move", "rotate", "scale", "uniform-scale", "squash", "link", "",
                  "pivot", "snap"});
  menu("&View", {"zoom", "zoom-selection", "", "wire", "maximize", "camera", "", "tracks"});
  QMenu* animation = menu("&Animation", {"animate", "key", "", "play", "start", "end", "previous",
                                         "next", "previous-key", "next-key", "", "real-time"});
  QMenu* rates = animation->addMenu("&Frame Rate");
  // The joined name is a temporary that ends with the statement, so the view of it must not be
  // kept after the call.
  for (const int rate : kFrameRates)
    window.Actions().Fill(*rates, {"rate-" + std::to_string(rate)});
  menu("&Help", {"mouse", "about"});
}

void BuildToolBar(MainWindow& window) {
  QToolBar* bar = window.addToolBar("Tools");
  bar->setMovable(false);
  bar->setIconSize({20, 20});
  // Stops a right click on the bar from reaching the main window, whose standard popup could hide
  // the bar.
  bar->setContextMenuPolicy(Qt::PreventContextMenu);
  window.Actions().Fill(
      *bar, {"undo",   "redo", "",         "select", "move",  "rotate", "scale", "uniform-scale",
             "squash", "",     "link",     "unlink", "",      "X",      "Y",     "Z",
             "XY",     "XZ",   "YZ",       "",       "pivot", "snap",   "lock",  "",
             "zoom",   "wire", "maximize", "tracks", "",      "animate"});
  // widgetForAction returns null for an action that is not on the bar, so this has to follow Fill,
  // and each constraint name must be in the list above.
  for (const std::string_view name : kConstraintNames) {
    bar->widgetForAction(&window.Actions().Named(name))->setMinimumSize(28, 28);
  }
  QWidget* animate = bar->widgetForAction(&window.Actions().Named("animate"));
  // Works on a copy of the palette and gives it to this one button, so the other buttons keep
  // their highlight. The colour is the one the time handle takes while animating.
  QPalette recording = animate->palette();
  recording.setColor(QPalette::Highlight, ToQt(kAnimatingColor));
  animate->setPalette(recording);
  animate->setMinimumHeight(28);
}

}  // namespace vantor::app
