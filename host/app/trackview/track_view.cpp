/*
 * Builds the tool bar and the track sheet, and keeps the bar in step with the scene. The bar's
 * buttons all come from AddCommand, which stores each action beside a test of whether it can run
 * now. SceneChanged is the hub: the sheet's gestures, the commands and the key time field end in
 * it, and it repaints the sheet and queues UpdateToolBar, which reruns the tests. Things stand on
 * the bar in the order in which the constructor's helpers add them.
 */
#include "host/app/trackview/track_view.h"

#include <QActionGroup>
#include <QKeySequence>
#include <QVBoxLayout>
#include <array>

#include "host/app/dialogs/spinner_widget.h"
#include "host/app/trackview/track_sheet.h"

namespace vantor::app {
namespace {

constexpr int kKeyTimeWidth = 64;

// AddCommand also makes the action's object name from `name` in lower case, so "Move" becomes
// "move".
struct ToolButton {
  TrackTool tool;
  const char* name;
  const char* tip;
};

// The order here is the order on the bar, and AddTools places its separators by it.
constexpr std::array<ToolButton, 9> kToolButtons{{
    {TrackTool::kMove, "Move", "Select keys and drag them in time. Ctrl adds, Alt takes away"},
    {TrackTool::kSlide, "Slide", "Drag keys, and push along those that lie ahead of them"},
    {TrackTool::kScale, "Scale",
     "Drag the selected keys towards the current frame or away from it"},
    {TrackTool::kAdd, "Add",
     "Click to add a key. Shift gives it the current frame's pose; Alt deletes a key"},
    {TrackTool::kSpan, "Span",
     "Mark a span of time on the chosen tracks, to copy, paste or stretch"},
    {TrackTool::kStretch, "Stretch", "Drag to lengthen or shorten the marked span"},
    {TrackTool::kInsert, "Insert", "Drag to put time into the chosen tracks, or take it out"},
    {TrackTool::kRanges, "Ranges",
     "Drag a track's range, or an end of it, with its keys. Shift leaves the keys"},
    {TrackTool::kCurves, "Curves", "Show the chosen tracks' curves, and drag their handles"},
}};

}  // namespace

// The sheet keeps a reference to `editor_`, so `editor_` must stay declared before `sheet_` in the
// class.
TrackView::TrackView(Interface& host, QWidget* parent)
    : QWidget(parent),
      editor_(host),
      toolBar_(new QToolBar),
      sheet_(new TrackSheet(editor_, [this] { SceneChanged(); })) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins({});
  column->setSpacing(0);
  // Both widgets were made without a parent; adding them to this widget's layout makes them its
  // children, which it then deletes.
  column->addWidget(toolBar_);
  column->addWidget(sheet_);
  AddTools();
  AddKeyCommands();
  toolBar_->addSeparator();
  AddTrackCommands();
}

QSize TrackView::sizeHint() const { return {900, 260}; }

void TrackView::SceneChanged() {
  // A hidden view skips the work, and showEvent calls here again to catch up.
  if (!isVisible()) return;
  sheet_->viewport()->update();
  // Only the first call since the last update queues another, so a run of mouse moves handled in
  // one go costs one update.
  if (std::exchange(updatePending_, true)) return;
  // Later, as the scene may be in the middle of a change.
  QMetaObject::invokeMethod(this, &TrackView::UpdateToolBar, Qt::QueuedConnection);
}

void TrackView::showEvent(QShowEvent*) { SceneChanged(); }

void TrackView::UpdateToolBar() {
  // Cleared first, so that a change from here on can queue a new update.
  updatePending_ = false;
  for (const auto& [action, possible] : commands_) action->setEnabled(possible());
  const CommonKeyTime selected = editor_.SelectedKeysTime();
  keyTime_->Enable(selected.kind != CommonKeyTime::kNone);
  // While the user holds the field, its value is theirs; writing the keys' time now would undo the
  // drag under way.
  if (keyTime_->IsPressed()) return;
  keyTime_->SetValue(selected.time);
  // Any kind but kCommon leaves the field without a definite value, and that includes having no
  // selected keys.
  keyTime_->SetIndeterminate(selected.kind != CommonKeyTime::kCommon);
}

void TrackView::AddTools() {
  // An action group is exclusive by default, so checking one tool unchecks the one before.
  auto* group = new QActionGroup(this);
  for (const ToolButton& button : kToolButtons) {
    QAction& action = AddCommand(
        button.name, button.tip, [] { return true; },
        [this, tool = button.tool] { editor_.tool = tool; });
    action.setCheckable(true);
    // setChecked does not emit `triggered`, so marking the starting tool does not run its command.
    action.setChecked(button.tool == editor_.tool);
    group->addAction(&action);
    // Splits the nine tools into runs of four, three and two.
    const bool endsGroup = button.tool == TrackTool::kAdd || button.tool == TrackTool::kInsert ||
                           button.tool == TrackTool::kCurves;
    if (endsGroup) toolBar_->addSeparator();
  }
}

void TrackView::AddKeyCommands() {
  const auto anyChosen = [this] { return !editor_.ChosenTracks().empty(); };
  // setText changes only the label, after AddCommand has set the object name, which stays
  // "previous"; likewise "next" below.
  AddCommand("Previous", "Go to the chosen tracks' previous key", anyChosen, [this] {
    editor_.GoToKey(KeyDirection::kPrevious);
  }).setText("◂");
  AddCommand("Next", "Go to the chosen tracks' next key", anyChosen, [this] {
    editor_.GoToKey(KeyDirection::kNext);
  }).setText("▸");
  // Called here so that the field stands between Next and Delete. It also sets `keyTime_`, which
  // UpdateToolBar uses without a null check.
  AddKeyTimeField();
  AddCommand(
      "Delete", "Delete the selected keys",
      [this] { return !editor_.TracksWithSelectedKeys().empty(); },
      [this] { editor_.DeleteKeys(KeyScope::kSelected); });
  AddCommand("Clear", "Delete every key of the chosen tracks that can be deleted", anyChosen,
             [this] { editor_.DeleteKeys(KeyScope::kAll); });
}

void TrackView::AddTrackCommands() {
  AddCommand(
      "Copy", "Copy the marked span of one chosen track", [this] { return editor_.CanCopy(); },
      [this] { editor_.Copy(); });
  AddCommand(
      "Paste", "Paste over the marked span, where the chosen tracks allow it",
      [this] { return editor_.CanPaste(); }, [this] { editor_.Paste(); });
  // Depends on the current tool. Choosing a tool is itself a command and ends in SceneChanged, so
  // this test is run again after each switch.
  AddCommand(
      "Reset", "Have the chosen tracks' ranges follow their keys again",
      [this] { return editor_.tool == TrackTool::kRanges; }, [this] { editor_.ResetRanges(); });
  AddCommand(
      "Properties", "Open the chosen track's own dialog (or right-click the track)",
      [this] { return editor_.HasProperties(); }, [this] { editor_.OpenProperties(); });
  AddCommand(
      "Fit", "Show the whole animation. The wheel zooms, and the middle button pans",
      [] { return true; }, [this] { sheet_->FitRange(); });
}

void TrackView::AddKeyTimeField() {
  keyTime_ = new SpinnerWidget(0, 0, [this](const DialogEvent& event) {
    Dispatch(
        event,
        [&](const SpinnerChanged& change) {
          // Changes in the middle of a drag are passed over, and the release below moves the keys
          // once, by the final value. A change without a drag is applied at once.
          if (!change.dragging) editor_.MoveSelectedKeys(change.intValue);
        },
        [&](const SpinnerReleased& release) {
          if (release.accepted && release.changed) editor_.MoveSelectedKeys(release.intValue);
        });
    // Runs even when a release was not accepted, so that the queued update can put the keys' real
    // time back in the field.
    SceneChanged();
  });
  keyTime_->SetKind(NumberKind::kTime);
  keyTime_->SetLimits(RoundToAxis(kEarliestTime), RoundToAxis(kLatestTime));
  // A quarter of a frame at the default rate. The divisor is a double, so the step is not cut to a
  // whole number.
  keyTime_->SetStep(kDefaultTicksPerFrame / 4.0);
  keyTime_->SetToolTip("The frame of the selected keys");
  keyTime_->setFixedWidth(kKeyTimeWidth);
  toolBar_->addWidget(keyTime_);
}

QAction& TrackView::AddCommand(const char* name, const char* tip, std::function<bool()> possible,
                               std::function<void()> run) {
  QAction* action = toolBar_->addAction(name);
  action->setObjectName(QString(name).toLower());
  action->setToolTip(tip);
  // The command runs first and the refresh follows, so no command has to ask for a repaint itself.
  connect(action, &QAction::triggered, [this, run = std::move(run)] {
    run();
    SceneChanged();
  });
  // A new action is enabled until UpdateToolBar first runs its test.
  commands_.emplace_back(action, std::move(possible));
  return *action;
}

}  // namespace vantor::app
