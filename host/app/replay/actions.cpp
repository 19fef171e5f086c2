/*
 * Defines the actions a replay line can hold, as a table that pairs each name and its help text
 * with a function that reads the words after the name. The small readers before the table take
 * their words from the Arguments in turn, so the order of the reads is the order of the words on
 * the line. Reading does not act yet: it yields a DriverCall, which does its work when given a
 * Driver. The help listing is printed from the same table, so a new row appears there by itself.
 */
#include "host/app/replay/actions.h"

#include <algorithm>
#include <optional>

namespace vantor::app {
namespace {

// Only the end of the line counts as no view; any word that is left is read as a view's name. It
// must therefore be the last thing an action reads.
std::optional<View> ViewIfAny(Arguments& a) {
  return a.AtEnd() ? std::nullopt : std::optional(a.ViewName());
}

PanelTab Tab(Arguments& a) {
  using enum PanelTab;
  // These words also stand in the usage text of the "panel" row, which is written separately, so a
  // change here needs one there.
  return a.OneOf<PanelTab>({{"create", kCreate}, {"modify", kModify}, {"motion", kMotion}});
}

Axis AxisName(Arguments& a) {
  return a.OneOf<Axis>({{"x", Axis::kX}, {"y", Axis::kY}, {"z", Axis::kZ}});
}

CommandId Tool(Arguments& a) {
  using enum CommandId;
  // Only these commands can be chosen as tools, though CommandId is the result type. The "tool"
  // row lists the same words in its purpose text, to be kept in step.
  return a.OneOf<CommandId>({{"select", kSelect},
                             {"move", kMove},
                             {"rotate", kRotate},
                             {"scale", kScale},
                             {"uniform-scale", kUniformScale},
                             {"squash", kSquash},
                             {"link", kLink}});
}

AxisConstraint Constraint(Arguments& a) {
  using enum AxisConstraint;
  return a.OneOf<AxisConstraint>(
      {{"x", kX}, {"y", kY}, {"z", kZ}, {"xy", kXY}, {"xz", kXZ}, {"yz", kYZ}});
}

TransformCenter Center(Arguments& a) {
  using enum TransformCenter;
  return a.OneOf<TransformCenter>({{"selection", kSelection}, {"pivot", kPivot}});
}

// The word is optional: a line without it ends the drag with an ordinary release.
DragEnd EndOfDrag(Arguments& a) { return a.TakeLast("drop") ? DragEnd::kDrop : DragEnd::kRelease; }

std::vector<int> Integers(Arguments& a) {
  // Takes everything up to the end of the line, so nothing can be read after it. With no words
  // left the list is empty, which lets "choose" name no rows.
  std::vector<int> numbers;
  while (!a.AtEnd()) numbers.push_back(a.Integer());
  return numbers;
}

DriverCall ReadStroke(Arguments& a) {
  // Though "drop" ends the line, it is asked for first, so that the reads after it deal with only
  // the words before it.
  const DragEnd end = EndOfDrag(a);
  const std::string dialog = a.Word();
  // The empty test forces a first point, so a stroke without coordinates fails in Integer and does
  // not become an empty path. After that, a number begins another point: "5 5 20 8 shift" gives
  // (5, 5) and (20, 8), and leaves "shift" for the held keys.
  std::vector<IPoint2> path;
  while (path.empty() || a.AtNumber()) path.push_back({a.Integer(), a.Integer()});
  return Call{&Driver::Stroke, dialog, path, a.HeldKeys(), end};
}

/// Whether the path is one to read or one to write is only known once the dialog is open.
DriverCall ReadFile(Arguments& a) {
  // The path and both folders are captured by value, as the call runs later than the reading. An
  // absolute path replaces the folder it is joined to, so it works for reading and writing alike.
  return [path = a.Word(), folders = a.Folders()](Driver& driver) {
    driver.File((driver.IsAskedWhereToSave() ? folders.writing : folders.reading) / path);
  };
}

TrackGrip Grip(Arguments& a) {
  // The table has read the track and both frames by now. What can remain is a height, then keys,
  // then "drop": for "0.5 shift drop" the height is 0.5. Without a number the height keeps the
  // default that TrackGrip gives it.
  TrackGrip grip{.end = EndOfDrag(a)};
  if (a.AtNumber()) grip.height = a.Number();
  grip.keys = a.HeldKeys();
  return grip;
}

// Spelling out the type selects one particular Set. The table passes the member to Call, where the
// bare name of an overloaded function would not say which is meant.
constexpr void (Driver::*kSetText)(const NumberOrName&, const NumberOrName&,
                                   std::string_view) = &Driver::Set;

// One action a line reads better than the formatter's three.
// clang-format off
#define READS(...) [](Arguments& a [[maybe_unused]]) -> DriverCall { return Call{__VA_ARGS__}; }
// The reads in a row are written as arguments in braces, which C++ evaluates from left to right.
// Parentheses would leave the order open, and "spin" could take its pixels before its dialog. The
// usage text is not checked against the reads, so both have to be changed together. ReadStroke and
// ReadFile are functions of their own because they need a loop and a decision at run time.
const ReplayAction kActions[]{
  {"new", "", "an empty scene", READS(&Driver::New)},
  {"open", "FILE", "a scene", READS(&Driver::Open, a.PathToRead())},
  {"save", "FILE", "the scene", READS(&Driver::Save, a.PathToWrite())},
  {"import", "FILE NAME", "an OBJ mesh", READS(&Driver::Import, a.PathToRead(), a.Word())},
  {"export", "NODE FILE", "a node's mesh as it is now, in the world, as OBJ",
   READS(&Driver::Export, a.Word(), a.PathToWrite())},
  {"nodes", "FILE FIRST LAST", "every node's world matrix in these frames, as CSV",
   READS(&Driver::Nodes, a.PathToWrite(), a.Integer(), a.Integer())},
  {"shot", "FILE [VIEW]", "a PNG of the window or of a viewport",
   READS(&Driver::Shot, a.PathToWrite(), ViewIfAny(a))},

  {"create", "CLASS", "start creating; by name, or by id as 0x9155,0",
   READS(&Driver::Create, a.Word())},
  {"modify", "CLASS", "apply a modifier to the selection", READS(&Driver::Modify, a.Word())},
  {"panel", "create|modify|motion", "the command panel's tab", READS(&Driver::Panel, Tab(a))},
  {"level", "N", "the sub-object level", READS(&Driver::Level, a.Integer())},

  {"select", "[NODE...]", "these alone", READS(&Driver::Select, a.Rest())},
  {"delete", "", "the selection", READS(&Driver::Delete)},
  {"clone", "", "the selection, and select the copies", READS(&Driver::Clone)},
  {"link", "NODE", "make the selection its children", READS(&Driver::Link, a.Word())},
  {"unlink", "", "the selection from its parents", READS(&Driver::Unlink)},

  {"press", "VIEW X Y Z [KEYS]", "click at a point's pixel; KEYS are shift, ctrl, alt",
   READS(&Driver::Press, a.ViewName(), a.Point(), a.HeldKeys())},
  {"drag", "VIEW X Y Z X Y Z [KEYS]", "from one point's pixel to another's",
   READS(&Driver::Drag, a.ViewName(), a.Point(), a.Point(), a.HeldKeys())},
  {"right-click", "", "end the current mode", READS(&Driver::RightClick)},
  {"tool", "TOOL", "select, move, rotate, scale, uniform-scale, squash or link",
   READS(&Driver::Tool, Tool(a))},
  {"constrain", "x|y|z|xy|xz|yz", "the axis constraint", READS(&Driver::Constrain, Constraint(a))},
  {"center", "selection|pivot", "the transform centre", READS(&Driver::Center, Center(a))},
  {"move", "X Y Z", "the selection, in one drag", READS(&Driver::Move, a.Point())},
  {"rotate", "x|y|z ANGLE", "likewise", READS(&Driver::Rotate, AxisName(a), a.Number())},
  {"scale", "X Y Z", "likewise", READS(&Driver::Scale, a.Point())},

  {"click", "DIALOG CONTROL", "a button, box or radio; both by number or by name",
   READS(&Driver::Click, a.Word(), a.Word())},
  {"set", "DIALOG CONTROL VALUE", "type into a spinner, field or combo box",
   READS(kSetText, a.Word(), a.Word(), a.Word())},
  {"spin", "DIALOG CONTROL PIXELS [drop]", "drag a spinner up; drop ends with the right button",
   READS(&Driver::Spin, a.Word(), a.Word(), a.Integer(), EndOfDrag(a))},
  {"choose", "DIALOG CONTROL [ROW...]", "rows of a list or a combo box, from 0",
   READS(&Driver::Choose, a.Word(), a.Word(), Integers(a))},
  {"stroke", "DIALOG X Y... [KEYS] [drop]", "through these pixels of a drawn area", ReadStroke},
  {"resize", "DIALOG WIDTH HEIGHT", "a dialog's window",
   READS(&Driver::ResizeDialog, a.Word(), a.Integer(), a.Integer())},
  {"close", "DIALOG", "by its close box", READS(&Driver::CloseDialog, a.Word())},
  {"file", "PATH", "choose this in the open file dialog", ReadFile},
  {"wait", "MILLISECONDS", "move the timers' clock on", READS(&Driver::Wait, a.Integer())},
  {"dialog-shot", "FILE DIALOG", "a PNG of a page or dialog",
   READS(&Driver::DialogShot, a.PathToWrite(), a.Word())},

  {"tracks", "TRACK...", "choose these in the track view: NODE or NODE/TRACK",
   READS(&Driver::ChooseTracks, a.Rest())},
  {"track", "BUTTON", "of the track view's tool bar, in lower case",
   READS(&Driver::TrackButton, a.Word())},
  {"track-drag", "TRACK FROM TO [HEIGHT] [KEYS] [drop]", "between frames; 0 is the row's top, 1 its bottom",
   READS(&Driver::TrackDrag, a.Word(), a.Number(), a.Number(), Grip(a))},
  {"track-box", "TRACK FROM TO [KEYS]", "select the keys between these frames",
   READS(&Driver::TrackBox, a.Word(), a.Number(), a.Number(), a.HeldKeys())},
  {"curve-drag", "FRAME VALUE PIXELS", "the handle there, downwards",
   READS(&Driver::CurveDrag, a.Number(), a.Number(), a.Integer())},
  {"key-time", "FRAME", "of the selected keys", READS(&Driver::KeyTime, a.Number())},
  {"track-shot", "FILE", "a PNG of the track view", READS(&Driver::TrackShot, a.PathToWrite())},

  {"zoom", "", "fit the scene into the viewports", READS(&Driver::Zoom)},
  {"orbit", "BEARING ELEVATION", "where the perspective view looks from",
   READS(&Driver::Orbit, a.Number(), a.Number())},
  {"shade", "VIEW on|off", "shaded or in wire", READS(&Driver::Shade, a.ViewName(), a.Switch())},
  {"maximize", "[VIEW]", "one viewport alone, or all four", READS(&Driver::Maximize, ViewIfAny(a))},
  {"camera", "NODE", "look through it", READS(&Driver::LookThrough, a.Word())},

  {"time", "FRAME", "the current time", READS(&Driver::Time, a.Number())},
  {"range", "FIRST LAST", "the animation range", READS(&Driver::Range, a.Integer(), a.Integer())},
  {"animate", "on|off", "whether edits make keys", READS(&Driver::Animate, a.Switch())},
  {"real-time", "on|off", "whether playback keeps to the clock",
   READS(&Driver::RealTime, a.Switch())},
  {"key", "SHORTCUT", "such as Ctrl+Z or Escape", READS(&Driver::Key, a.Word())},
  {"undo", "", "one step", READS(&Driver::Undo)},
  {"redo", "", "one step", READS(&Driver::Redo)},
};
#undef READS
// clang-format on

}  // namespace

// The span refers to the table itself, which lives as long as the program, so callers may keep it.
std::span<const ReplayAction> ReplayActions() { return kActions; }

std::string DescribeReplayActions() {
  // Two blanks of indent and the name and usage come before this column.
  constexpr std::size_t kPurposeColumn = 34;
  std::string text;
  for (const ReplayAction& action : kActions) {
    std::string line = "  " + std::string(action.name) + ' ' + std::string(action.usage);
    // A short line such as "undo" is filled up to 34 characters. One longer than 32 just gets two
    // blanks, so its purpose starts further right: "track-drag" with its usage takes 49 and
    // becomes 51.
    line.resize(std::max(kPurposeColumn, line.size() + 2), ' ');
    text += line + std::string(action.purpose) + '\n';
  }
  return text;
}

}  // namespace vantor::app
