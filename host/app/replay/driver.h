// Works the program as a person does, for replays and tests.
//
// Each action goes through the real widgets, tools and mouse procedures, and returns once the
// program has come to rest. One that cannot be done throws UserError. Coordinates are the world's,
// angles are degrees and times are frames. Nothing here knows any particular plug-in.

#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/app/replay/input_events.h"
#include "host/app/replay/number_or_name.h"
#include "host/app/user_error.h"
#include "host/app/viewport/view_name.h"
#include "host/app/window/panel_tab.h"
#include "host/geom/interval.h"
#include "host/geom/point3.h"
#include "host/scene/transform_edit.h"
#include "host/ui/command_mode.h"
#include "host/ui/transform_settings.h"

namespace vantor {
class Dialog;
class Interface;
class Node;
}  // namespace vantor

namespace vantor::app {

class MainWindow;
class TrackView;
class ViewportWidget;

enum class Axis { kX, kY, kZ };

/// How the mouse is worked in a track's row.
struct TrackGrip {
  float height = 0.5f;  ///< From 0 at the row's top to 1 at its bottom.
  ModifierKeys keys = {};
  DragEnd end = DragEnd::kRelease;
};

/// Throws UserError for a frame beyond those that a person may type.
TimeValue TimeOfFrame(double frame);

class Driver {
 public:
  /// Stands in for the person at `window` for as long as it lives.
  explicit Driver(MainWindow& window);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  // Files.

  void New();
  void Open(const std::filesystem::path& file);
  void Save(const std::filesystem::path& file);
  /// Makes a node of an OBJ mesh, and selects it.
  void Import(const std::filesystem::path& file, const std::string& name);
  /// The node's mesh as evaluated now, in the world, as OBJ.
  void Export(std::string_view node, const std::filesystem::path& file);
  /// A CSV row for each frame and node: frame, name, parent and the world matrix.
  void Nodes(const std::filesystem::path& file, int firstFrame, int lastFrame);
  /// A PNG of the window, or of one viewport.
  void Shot(const std::filesystem::path& file, std::optional<View> view = {});

  // The command panel. A class is given by its display name, or by its id as "0x9155,0".

  void Create(std::string_view className);
  void Modify(std::string_view className);
  void Panel(PanelTab tab);
  void Level(int level);

  // Nodes.

  /// Selects these alone, in this order, as one undo step.
  void Select(const std::vector<std::string>& nodes);
  void Delete();
  /// Copies the selection, and selects the copies.
  void Clone();
  /// Makes the selected nodes children of `parent`, or of the world.
  void Link(std::string_view parent);
  void Unlink();

  // The mouse, at the pixels of world points. The viewport is made active first, and draws back
  // until the points are in sight.

  void Press(View view, Point3 at, ModifierKeys keys = {});
  void Drag(View view, Point3 from, Point3 to, ModifierKeys keys = {});
  /// The pieces of a drag, for looking at what happens in the middle of one.
  void MouseDown(View view, Point3 at, ModifierKeys keys = {});
  void MouseMove(View view, Point3 to, ModifierKeys keys = {});
  void MouseUp(View view, Point3 at, ModifierKeys keys = {});
  /// Aborts a drag, or else ends the current mode.
  void RightClick();

  // The tool bar. A transform chooses its tool and a constraint that allows it, and makes one whole
  // drag of the selection; it fails if the selection forbids the axis.

  void Tool(CommandId tool);
  void Constrain(AxisConstraint constraint);
  void Center(TransformCenter center);
  void Move(Point3 offset);
  /// About an axis of the transform centre: the world's, unless each thing turns on its own pivot.
  void Rotate(Axis axis, float angle);
  void Scale(Point3 factors);

  // Views.

  /// Fits the whole scene into every viewport.
  void Zoom();
  /// Swings the perspective view to look from this bearing (0 from the front, 90 from +x) and this
  /// angle above the ground.
  void Orbit(float bearing, float elevation);
  void Shade(View view, bool shaded);
  /// Shows one viewport alone, or all four again.
  void Maximize(std::optional<View> view);
  /// Has the perspective viewport look through a camera's node.
  void LookThrough(std::string_view camera);

  // Time, keys and undo.

  void Time(float frame);
  void Range(int firstFrame, int lastFrame);
  void Animate(bool on);
  void RealTime(bool on);
  /// For example "Ctrl+Z" or "Escape".
  void Key(std::string_view shortcut);
  void Undo();
  void Redo();

  // Pages and dialogs. Of several with one number the newest is meant; a page is rolled out first.

  /// A button, check box or radio button; also "ok" and "cancel".
  void Click(const NumberOrName& dialog, const NumberOrName& control);
  /// Types into a spinner (a time in frames), an edit field or a combo box.
  void Set(const NumberOrName& dialog, const NumberOrName& control, std::string_view text);
  void Set(const NumberOrName& dialog, const NumberOrName& control, double number);
  /// Drags a spinner's arrows up by so many pixels, in several steps.
  void Spin(const NumberOrName& dialog, const NumberOrName& control, int pixels,
            DragEnd end = DragEnd::kRelease);
  /// Selects these rows of a list, or one row of a combo box.
  void Choose(const NumberOrName& dialog, const NumberOrName& control,
              const std::vector<int>& rows);
  /// Presses at the first pixel of the dialog's drawn area, and moves through the others.
  void Stroke(const NumberOrName& dialog, const std::vector<IPoint2>& path, ModifierKeys keys = {},
              DragEnd end = DragEnd::kRelease);
  void ResizeDialog(const NumberOrName& dialog, int width, int height);
  /// By its close box.
  void CloseDialog(const NumberOrName& dialog);
  /// Answers the open file dialog. The extension, if it has one, chooses the filter.
  void File(const std::filesystem::path& file);
  bool IsAskedWhereToSave() const;
  /// Moves the timers' clock on. From then on it moves only so.
  void Wait(int milliseconds);
  void DialogShot(const std::filesystem::path& file, const NumberOrName& dialog);
  /// Null when it is not open.
  Dialog* FindDialog(const NumberOrName& dialog);
  Dialog& DialogNamed(const NumberOrName& dialog);

  // The track view, which is opened first. A track is a node's name, or "Node/Track" for one below.

  /// The tracks that it shows, named as the calls below take them.
  std::vector<std::string> TrackNames();
  /// Clicks their names.
  void ChooseTracks(const std::vector<std::string>& tracks);
  /// A button of its tool bar, in lower case: a tool such as "move", or a command such as "copy".
  void TrackButton(std::string_view name);
  /// In the track's row, with the current tool. From a frame to the same frame is a click.
  void TrackDrag(std::string_view track, float fromFrame, float toFrame, TrackGrip grip = {});
  /// Boxes the whole height of the row, from a frame that has no key.
  void TrackBox(std::string_view track, float fromFrame, float toFrame, ModifierKeys keys = {});
  /// Drags what stands at this frame and value of the chosen tracks' curves.
  void CurveDrag(float frame, float value, int pixelsDown);
  /// Types the frame of the selected keys.
  void KeyTime(float frame);
  void TrackShot(const std::filesystem::path& file);

  // What waits for an answer.

  /// Queues an action for when something next waits: a modal dialog, a file dialog or a playback
  /// loop. What still waits when the queue is empty is cancelled.
  void WhenWaiting(std::function<void()> action) { waitingActions_.push_back(std::move(action)); }
  /// For a replay: is asked for one more action after the queue, and says whether it had any.
  std::function<bool()> moreActions;
  /// Hears the text of each message box, which is dismissed at once.
  std::function<void(const std::string&)> onMessage;
  /// The texts of the message boxes since the last call.
  std::vector<std::string> TakeMessages();

  // Looking at the program.

  MainWindow& Window() { return window_; }
  Interface& Host();
  ViewportWidget& ViewportOf(View view);
  Node& NodeNamed(std::string_view name);
  std::string Prompt() const;
  /// The names of the steps that undo and redo would take; empty when there is none.
  std::string UndoName() const;
  std::string RedoName() const;

  /// Lets the program handle what is pending, and throws what a waiting action threw.
  void Settle();

 private:
  static void SavePicture(QWidget& subject, const std::filesystem::path& file);

  bool NextWaitingAction();
  /// Throws if a modal dialog keeps a person from the window; otherwise brings it up to date.
  void Reach();
  /// Likewise for the track view, which it shows.
  TrackView& ReachTracks();
  /// Reach, the command, and Settle.
  void Do(const std::function<void()>& command);
  /// A command of the menus and tool bars; a switch is left alone if it is `on` already.
  void Trigger(std::string_view action, std::optional<bool> on = {});
  /// Makes the viewport active, with the points in sight.
  ViewportWidget& Face(View view, std::initializer_list<Point3> points);
  /// Chooses a transform tool, and returns the axes that it will work on.
  Matrix3 TakeUp(CommandId tool);
  /// `change` is not zero on the axes that the edit needs.
  void Transform(CommandId tool, Point3 change, const TransformEdit& edit);

  MainWindow& window_;
  std::deque<std::function<void()>> waitingActions_;
  std::vector<std::string> messages_;
  std::optional<UserError> refusal_;
  bool leftIsDown_ = false;
};

}  // namespace vantor::app
