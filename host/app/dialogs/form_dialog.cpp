/*
 * Runs a dialog built from a form and passes what happens in it to a procedure. Build creates it,
 * BecomePage or BecomeWindow can give it its place, and Open makes it live; Send reaches the
 * procedure only from then until Close has finished. Commands from controls, shortcuts and the
 * Enter key meet in RunCommand, where an unanswered OK closes the dialog. The procedure may close
 * the dialog while it is being called, so Open checks the state again after sending.
 */
#include "host/app/dialogs/form_dialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include <variant>

#include "host/app/dialogs/cursors.h"
#include "host/app/dialogs/drawn_area.h"
#include "host/app/dialogs/qt_toolkit.h"
#include "host/app/dialogs/qt_values.h"
#include "host/app/dialogs/rollup_panel.h"
#include "host/app/dialogs/spinner_widget.h"

namespace vantor::app {
namespace {

constexpr int kLeastWindowWidth = 260;

const EventSink kNowhere = [](const DialogEvent&) {};

/// A stored placement may come from a larger screen, or from a damaged file.
QRect WithinReach(const QRect& window, const QRect& screen) {
  // On a screen of 1920 by 1080 at the origin, a window stored at x = 3000 comes back to 1919 - 64
  // = 1855, which leaves a strip to drag it by. A size of 5000 by 900 becomes 2048 by 900.
  constexpr int kGrip = 64;
  constexpr QSize kAlwaysAllowed{2048, 2048};
  const QPoint corner(std::clamp(window.x(), screen.left(), screen.right() - kGrip),
                      std::clamp(window.y(), screen.top(), screen.bottom() - kGrip));
  return {corner, window.size().boundedTo(screen.size().expandedTo(kAlwaysAllowed))};
}

}  // namespace

FormDialog::FormDialog(QtToolkit& toolkit, const DialogRecipe& recipe)
    : toolkit_(toolkit),
      resources_(ResourceFile::Of(recipe.resources)),
      formId_(recipe.form),
      proc_(recipe.proc) {
  SetUserData(recipe.userData);
}

FormDialog::~FormDialog() { state_ = State::kClosed; }  // Dying controls may still lose the focus.

std::unique_ptr<FormDialog> FormDialog::Build(QtToolkit& toolkit, const DialogRecipe& recipe) {
  std::unique_ptr<FormDialog> dialog(new FormDialog(toolkit, recipe));
  // The event sink points at the dialog, so the dialog must exist first and keep its address.
  // Events that controls send while they are being filled are dropped, because the state is still
  // kBuilding.
  auto form = BuildForm(dialog->resources_, recipe.form,
                        std::bind_front(&FormDialog::OnControlEvent, dialog.get()));
  if (!form) return nullptr;
  dialog->form_ = std::move(*form);
  dialog->setWindowTitle(dialog->form_.title);
  auto* column = new QVBoxLayout(dialog.get());
  column->setContentsMargins({});
  column->setSpacing(0);
  // The layout makes the body a child widget while `form_.body` still owns it. Members die before
  // the QWidget base, and a dying child leaves its parent, so it is freed once.
  column->addWidget(dialog->form_.body.get());
  return dialog;
}

void FormDialog::BecomePage(std::string_view title, bool rolledUp) {
  header_ = new RollupHeader;
  static_cast<QBoxLayout*>(layout())->insertWidget(0, header_);
  header_->setChecked(!rolledUp);
  form_.body->setHidden(rolledUp);
  connect(header_, &QAbstractButton::toggled, form_.body.get(), &QWidget::setVisible);
  SetTitle(title);
}

void FormDialog::BecomeWindow(QWidget& owner, Qt::WindowType type) {
  setParent(&owner, type);
  const int width =
      form_.size.isValid() ? form_.size.width() : std::max(sizeHint().width(), kLeastWindowWidth);
  // Wrapped text can need more height than the form asks for: 400 by 200 becomes 400 by 240 if the
  // controls need 240 at that width. An unset size has height -1, so the needed height wins.
  const int needed = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
  resize(width, std::max(form_.size.height(), needed));
  if (!form_.resizable) setFixedSize(size().expandedTo(layout()->minimumSize()));
  if (form_.minimumSize.isValid()) setMinimumSize(form_.minimumSize);
  move(owner.geometry().center() - rect().center());
}

Dialog* FormDialog::Open() {
  // Send drops events until the state is kOpen. Noting the size before `show` keeps its resize
  // event from being reported as a change.
  state_ = State::kOpen;
  reportedSize_ = size();
  Invalidate();
  Send(Opened{});
  if (!IsOpen()) return nullptr;
  show();
  return this;
}

void FormDialog::Cancel() {
  Send(Command{kCancelButton});
  // If the procedure has already closed the dialog in answer to the command, this returns at once
  // and the earlier result stands.
  Close();
}

void FormDialog::Close(DialogResult result) {
  if (!IsOpen()) return;
  const QtToolkit::KeepDialogs keep(toolkit_);
  // kClosing makes a nested Close return at once but still lets Send deliver `Closed`; after
  // kClosed nothing more is sent.
  state_ = State::kClosing;
  result_ = result;
  for (SpinnerWidget* spinner : WidgetsOf<SpinnerWidget>()) spinner->LetGo();
  for (const auto& child : std::exchange(children_, {})) {
    if (child) child->Close();
  }
  // The procedure will not hear that its field lost the focus.
  if (isAncestorOf(QApplication::focusWidget())) toolkit_.EnableAccelerators();
  Send(Closed{});
  state_ = State::kClosed;
  timers_.clear();
  hide();
  // Close may have been called by this dialog's own procedure, which is then still running, so the
  // widget is handed to the toolkit and not deleted here.
  toolkit_.closed_.emplace_back(this);
}

void FormDialog::Retire() {
  proc_ = {};
  deleteLater();
}

bool FormDialog::Send(const DialogEvent& event) {
  if (state_ == State::kBuilding || state_ == State::kClosed || !proc_) return false;
  const QtToolkit::KeepDialogs keep(toolkit_);
  return proc_(*this, event);
}

void FormDialog::OnControlEvent(const DialogEvent& event) {
  if (const auto* command = std::get_if<Command>(&event)) return RunCommand(*command);
  Send(event);
}

void FormDialog::RunCommand(const Command& command) {
  if (command.id == kCancelButton) return Cancel();
  // Tool buttons and shortcuts take no focus, yet must act on what has just been typed.
  if (auto* field = dynamic_cast<EditWidget*>(QApplication::focusWidget())) field->Confirm();
  // If confirming the field has already closed the dialog, Send answers false and Close does
  // nothing.
  if (!Send(command) && command.id == kOkButton) Close(DialogResult::kOk);
}

void FormDialog::RequestClose() {
  if (!Send(CloseRequested{})) Cancel();
}

// A missing control, or one of another type, is reported and replaced by a hidden widget, so the
// caller still gets a valid reference. That widget belongs to the dialog but is not listed in the
// form, so Find does not see it.
template <class Api, class Widget, class... Arguments>
Api& FormDialog::Require(int id, Arguments... standInArguments) {
  if (Api* control = Find<Api>(id)) return *control;
  ReportBadResource(QString("form %1").arg(formId_), QString("no such control: %1").arg(id));
  auto* standIn = new Widget(standInArguments...);
  standIn->setParent(this);
  standIn->hide();
  return *standIn;
}

SpinnerControl& FormDialog::Spinner(int id) {
  return Require<SpinnerControl, SpinnerWidget>(id, id, 0, kNowhere);
}
ButtonControl& FormDialog::Button(int id) {
  return Require<ButtonControl, ButtonWidget<QPushButton>>(id, id, kNowhere);
}
TextControl& FormDialog::Text(int id) { return Require<TextControl, LabelWidget>(id); }
ListControl& FormDialog::List(int id) { return Require<ListControl, ListWidget>(id); }
ComboControl& FormDialog::Combo(int id) {
  return Require<ComboControl, ComboWidget>(id, id, kNowhere);
}

void FormDialog::SetTitle(std::string_view title) {
  setWindowTitle(ToQt(title));
  if (header_ != nullptr) header_->setText(ToQt(title));
}

bool FormDialog::IsRolledUp() const { return header_ != nullptr && !header_->isChecked(); }

void FormDialog::RollOut() {
  if (IsRolledUp()) header_->click();
}

Rect FormDialog::ClientRect() const {
  return FromQt(header_ != nullptr ? form_.body->rect() : rect());
}

Rect FormDialog::Placement() const {
  if (header_ == nullptr) return FromQt(geometry());
  return FromQt(QRect(mapToGlobal(QPoint()), size()));
}

void FormDialog::Place(const Rect& placement) {
  if (header_ != nullptr) return;
  const QRect wanted = ToQt(placement);
  setGeometry(isWindow() ? WithinReach(wanted, screen()->availableVirtualGeometry()) : wanted);
  // A hidden widget gets its resize event only when it is shown, so the size is reported here; the
  // later event then finds it unchanged.
  NoteSize();
}

Dialog* FormDialog::OpenChild(const DialogRecipe& recipe, std::string_view name) {
  FormDialog* child = IsOpen() ? toolkit_.Create(recipe) : nullptr;
  if (child == nullptr) return nullptr;
  if (!name.empty()) child->form_.name = ToQt(name);
  child->setParent(form_.body.get());
  child->setAutoFillBackground(true);
  // With the default constraint the layouts would keep the child at least as large as its controls
  // need, and a smaller size from its form would be lost.
  child->layout()->setSizeConstraint(QLayout::SetNoConstraint);
  child->form_.body->layout()->setSizeConstraint(QLayout::SetNoConstraint);
  child->resize(child->form_.size.isValid() ? child->form_.size : child->sizeHint());
  // Closed children are dropped now, so the list does not grow with each reopening. The new child
  // joins before Open, so that it is closed as well if its procedure closes the parent.
  std::erase_if(children_, [](const auto& other) { return !other || !other->IsOpen(); });
  children_.emplace_back(child);
  return child->Open();
}

void FormDialog::NoteSize() {
  if (!IsOpen() || std::exchange(reportedSize_, size()) == size()) return;
  Invalidate();
  const Rect client = ClientRect();
  Send(Resized{client.Width(), client.Height()});
}

void FormDialog::Invalidate() {
  if (std::exchange(refreshPending_, true)) return;
  // One queued call serves all requests made until it has run. With `this` as its context, it is
  // dropped if the dialog is deleted first.
  QMetaObject::invokeMethod(
      this, [this] { RefreshNow(); }, Qt::QueuedConnection);
}

void FormDialog::RefreshNow() {
  const QtToolkit::KeepDialogs keep(toolkit_);
  Send(Refresh{});
  refreshPending_ = false;  // Only now: what `Refresh` invalidates is painted right here.
  for (DrawnArea* area : WidgetsOf<DrawnArea>()) area->Redraw();
}

void FormDialog::SetCursor(const Cursor& cursor) {
  if (std::exchange(cursor_, cursor) == cursor) return;
  for (DrawnArea* area : WidgetsOf<DrawnArea>()) area->setCursor(ToQCursor(cursor));
}

void FormDialog::AddShortcuts(int table) {
  for (const auto& [command, keys] : resources_.Shortcuts(table)) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(shortcut, &QShortcut::activated, [this, id = command] { RunCommand(Command{id}); });
  }
}

void FormDialog::StartTimer(int id, std::chrono::milliseconds period) {
  if (!IsOpen()) return;
  // A timer already kept under this id is replaced. A period of 0 becomes 1 ms.
  timers_[id] =
      toolkit_.Timers().Start(std::max(period, std::chrono::milliseconds(1)),
                              TimerQueue::LateTicks::kMerged, [this, id] { Send(TimerFired{id}); });
}

void FormDialog::closeEvent(QCloseEvent* event) {
  RequestClose();
  // The window stays open when the procedure answers the request without closing it.
  event->setAccepted(!IsOpen());
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const ButtonControl* ok = FindButton(kOkButton);
  if (isModal() && event->key() == Qt::Key_Escape) return RequestClose();
  if (enter && ok != nullptr && ok->IsEnabled()) return RunCommand(Command{kOkButton});
  QWidget::keyPressEvent(event);
}

void FormDialog::resizeEvent(QResizeEvent*) { NoteSize(); }

}  // namespace vantor::app
