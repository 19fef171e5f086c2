/*
 * Carries out a replay's actions on the main window: the command panel, the nodes, time, undo and
 * keys. Most go through `Do` or `Trigger`, which first refuse if a dialog is waiting, then act,
 * then call `Settle` to let events run and to throw what went wrong meanwhile. Errors met inside
 * the event loop cannot reach the caller directly, so the window's handler stores them in
 * `refusal_` until `Settle` takes them out. Queued actions run from `NextWaitingAction`, which the
 * toolkit calls through the attendant set in the constructor.
 */
#include "host/app/replay/driver.h"

#include <QApplication>
#include <QTest>
#include <cmath>
#include <utility>

#include "host/app/dialogs/qt_values.h"
#include "host/app/window/command_panel.h"
#include "host/app/window/main_window.h"
#include "host/app/window/time_bar.h"
#include "host/scene/hold.h"

namespace vantor::app {
namespace {

/// Such as "0x9155,0".
std::optional<Class_ID> ParseClassId(std::string_view text) {
  const QStringList halves = ToQt(text).split(',');
  if (halves.size() != 2) return {};
  bool firstOk = false, secondOk = false;
  // Base 0 lets each half choose its own notation by its prefix, so "0x9155,0" reads as
  // hexadecimal 9155 and zero.
  const Class_ID id{halves[0].toUInt(&firstOk, 0), halves[1].toUInt(&secondOk, 0)};
  return firstOk && secondOk ? std::optional(id) : std::nullopt;
}

ClassDesc& ClassNamed(const ClassRegistry& classes, std::string_view name, bool modifier) {
  for (ClassDesc* descriptor : classes.Classes()) {
    const bool isModifier = descriptor->SuperClass() == SuperClassId::kModifier;
    if (!descriptor->Visible() || isModifier != modifier) continue;
    // A name that does not parse as an id gives an empty optional, which equals no class's id, so
    // only the display name can match then. The first match in the registry's order wins.
    if (descriptor->DisplayClassName() == name || descriptor->ClassIdent() == ParseClassId(name)) {
      return *descriptor;
    }
  }
  throw UserError((modifier ? "no such modifier: " : "no such class to create: ") +
                  std::string(name));
}

}  // namespace

TimeValue TimeOfFrame(double frame) {
  // Written as a negated comparison so that NaN, which fails every comparison, is refused too and
  // never reaches the rounding.
  if (!(std::abs(frame) <= kMostFrames)) throw UserError("the frame is out of range");
  return static_cast<TimeValue>(std::lround(frame * GetTicksPerFrame()));
}

Driver::Driver(MainWindow& window) : window_(window) {
  const auto hear = [this](const std::string& text) {
    messages_.push_back(text);
    if (onMessage) onMessage(text);
  };
  window_.Toolkit().SetAttendant(Attendant{hear, [this] { return NextWaitingAction(); }});
  window_.onError = [this](const UserError& error) { refusal_ = error; };
  window_.show();
  window_.activateWindow();
  Settle();
}

Driver::~Driver() {
  // Both hooks capture `this`, and the window may outlive the driver.
  window_.onError = nullptr;
  window_.Toolkit().SetAttendant({});
}

bool Driver::NextWaitingAction() {
  if (waitingActions_.empty()) return moreActions && moreActions();
  const std::function<void()> action = std::move(waitingActions_.front());
  // The action leaves the queue before it runs, because it may itself open something that waits
  // and so come back here for the next one.
  waitingActions_.pop_front();
  action();
  return true;
}

void Driver::Settle() {
  QApplication::processEvents();
  window_.Work().Refresh();
  QApplication::sendPostedEvents();
  // Taken out before the next line, which may throw; otherwise an old refusal would stay behind
  // and be thrown by some later, unrelated action.
  const std::optional<UserError> refusal = std::exchange(refusal_, {});
  window_.Toolkit().RethrowAttendantFailure();
  if (refusal) throw *refusal;
}

void Driver::Reach() {
  if (window_.Toolkit().ActiveModal() || window_.Toolkit().OpenFileRequest()) {
    throw UserError("a dialog is waiting for an answer");
  }
  window_.Work().Refresh();
}

void Driver::Do(const std::function<void()>& command) {
  Reach();
  command();
  Settle();
}

void Driver::Trigger(std::string_view name, std::optional<bool> on) {
  Reach();
  QAction& action = window_.Actions().Named(name);
  // An empty `on` equals neither true nor false, so a plain command always goes on to trigger. A
  // switch already in the wanted state returns here, even if it is disabled.
  if (action.isChecked() == on) return;
  if (!action.isEnabled()) throw UserError(action.iconText().toStdString() + " is disabled");
  action.trigger();
  Settle();
}

std::vector<std::string> Driver::TakeMessages() { return std::exchange(messages_, {}); }

Interface& Driver::Host() { return window_.Work(); }

ViewportWidget& Driver::ViewportOf(View view) { return window_.Work().Views().Of(view); }

Node& Driver::NodeNamed(std::string_view name) {
  Node* node = Host().GetScene().FindNode(name);
  if (!node) throw UserError("no such node: " + std::string(name));
  return *node;
}

std::string Driver::Prompt() const { return window_.Work().Prompt(); }
std::string Driver::UndoName() const { return theHold.UndoName(); }
std::string Driver::RedoName() const { return theHold.RedoName(); }

// The command panel.

void Driver::Panel(PanelTab tab) {
  Do([&] { window_.Panel().Tabs().setCurrentIndex(static_cast<int>(tab)); });
}

void Driver::Create(std::string_view className) {
  // The class is looked up before the tab changes, so an unknown name leaves the panel as it was.
  const ClassDesc& descriptor = ClassNamed(window_.Classes(), className, false);
  Panel(PanelTab::kCreate);
  QPushButton& button = *window_.Panel().ButtonOf(descriptor);
  if (!button.isChecked()) Do([&] { button.click(); });
}

void Driver::Modify(std::string_view className) {
  const ClassDesc& descriptor = ClassNamed(window_.Classes(), className, true);
  if (Host().SelectedNodes().empty()) throw UserError("nothing is selected");
  Panel(PanelTab::kModify);
  Do([&] { window_.Panel().ButtonOf(descriptor)->click(); });
}

void Driver::Level(int level) {
  EditSession& edit = window_.Work().Edit();
  // The bound is inclusive, as the levels count one more than the names: with three names, 0 to 3
  // are accepted.
  if (level < 0 || level > std::ssize(edit.LevelNames())) {
    throw UserError("there is no level " + std::to_string(level));
  }
  // Asking for the level already set is let through even while the levels are disabled.
  if (level != edit.Level() && !edit.LevelsAllowed()) throw UserError("the levels are disabled");
  Do([&] { edit.SetLevel(level); });
}

// Nodes.

void Driver::Select(const std::vector<std::string>& names) {
  std::vector<Node*> nodes;
  nodes.reserve(names.size());
  // Every name is resolved before anything is selected, so one unknown name leaves the selection
  // untouched.
  for (const std::string& name : names) nodes.push_back(&NodeNamed(name));
  if (Host().SelectionLocked()) throw UserError("the selection is locked");
  Do([&] { SelectNodes(window_.Work(), nodes); });
}

void Driver::Delete() { Trigger("delete"); }
void Driver::Clone() { Trigger("clone"); }
void Driver::Unlink() { Trigger("unlink"); }

void Driver::Link(std::string_view parent) {
  Do([&] { LinkSelection(window_.Work(), NodeNamed(parent)); });
}

// Time, keys and undo.

void Driver::Time(float frame) {
  Do([&] { GoToTime(window_.Work(), TimeOfFrame(frame)); });
}

void Driver::Range(int firstFrame, int lastFrame) {
  if (lastFrame < firstFrame) throw UserError("the last frame lies before the first");
  Do([&] { Host().SetAnimRange({TimeOfFrame(firstFrame), TimeOfFrame(lastFrame)}); });
}

void Driver::Animate(bool on) { Trigger("animate", on); }
void Driver::RealTime(bool on) { Trigger("real-time", on); }
void Driver::Undo() { Trigger("undo"); }
void Driver::Redo() { Trigger("redo"); }

void Driver::Key(std::string_view shortcut) {
  const QKeySequence keys(ToQt(shortcut));
  // Exactly one key with its modifiers is taken: an empty text has a count of 0, and a sequence
  // such as "Ctrl+K, Ctrl+C" has 2.
  if (keys.count() != 1 || keys[0].key() == Qt::Key_unknown) {
    throw UserError("no such key: " + std::string(shortcut));
  }
  // Shortcuts work only in the active window, and every dialog that opens takes that over.
  QWidget* modal = QApplication::activeModalWidget();
  QWidget& target = modal ? *modal : window_;
  target.activateWindow();
  // Lets the activation be handled before the key arrives.
  Settle();
  QTest::keyClick(&target, keys[0].key(), keys[0].keyboardModifiers());
  Settle();
}

}  // namespace vantor::app
