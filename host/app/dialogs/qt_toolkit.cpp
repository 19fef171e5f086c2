/*
 * Serves plug-ins their dialogs, messages, file choices, timers and input. `Create` builds a
 * dialog and notes it in `dialogs_` through a `QPointer`, which turns null by itself once the
 * dialog is deleted. Modal dialogs and file requests wait for a person through Qt or, with an
 * attendant installed, call `Attend` until they are answered. What an attendant throws stays in
 * `attendantFailure_`, and `Attend` refuses until `RethrowAttendantFailure` has passed it on.
 */
#include "host/app/dialogs/qt_toolkit.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <ranges>
#include <utility>

#include "host/app/dialogs/file_dialog.h"
#include "host/app/dialogs/form_dialog.h"
#include "host/app/dialogs/image_surface.h"
#include "host/app/dialogs/qt_values.h"
#include "host/app/dialogs/resource_file.h"
#include "host/app/dialogs/rollup_panel.h"

namespace vantor::app {
namespace {

/// A question put in the middle of a long operation is not answered with the wait cursor.
class ArrowWhileAsking {
 public:
  // Qt keeps override cursors on a stack, so the arrow covers the wait cursor and the destructor
  // uncovers it. `waiting_` is read once, before this body runs, so a pop happens just when there
  // was a push.
  ArrowWhileAsking() {
    if (waiting_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  }
  ~ArrowWhileAsking() {
    if (waiting_) QApplication::restoreOverrideCursor();
  }

 private:
  bool waiting_ = QApplication::overrideCursor() != nullptr;
};

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  if (icon == MessageIcon::kError) return QMessageBox::Critical;
  return icon == MessageIcon::kWarning ? QMessageBox::Warning : QMessageBox::Information;
}

}  // namespace

// Keepers nest, as when one modal dialog opens another: the inner one takes the count from 2 to 1
// and leaves, and the last one retires the dialogs. The list is emptied before the loop, so a
// dialog that joins `closed_` during `Retire` cannot disturb the iteration.
QtToolkit::KeepDialogs::~KeepDialogs() {
  if (--toolkit_.keepers_ > 0) return;
  for (const auto& dialog : std::exchange(toolkit_.closed_, {})) {
    if (dialog) dialog->Retire();
  }
}

QtToolkit::QtToolkit(QWidget& mainWindow)
    : mainWindow_(mainWindow), rollups_(new RollupPanel(&mainWindow)) {
  SetToolkit(this);
}

QtToolkit::~QtToolkit() {
  // Newest first. A dialog deleted along with another has a null pointer by its turn, and deleting
  // null does nothing.
  for (const auto& dialog : dialogs_ | std::views::reverse) delete dialog.data();
  if (GetToolkit() == this) SetToolkit(nullptr);
}

QWidget& QtToolkit::Rollups() { return *rollups_; }

void QtToolkit::CloseAllDialogs() {
  const KeepDialogs keep(*this);
  // `OpenDialogs` gives a separate list, so the loop does not depend on what `Close` does to
  // `dialogs_`.
  for (FormDialog* dialog : OpenDialogs()) dialog->Close();
}

std::vector<FormDialog*> QtToolkit::OpenDialogs() const {
  std::vector<FormDialog*> open;
  for (const auto& dialog : dialogs_) {
    if (dialog && dialog->IsOpen()) open.push_back(dialog);
  }
  return open;
}

std::unique_ptr<ResourceLibrary> QtToolkit::LoadResources(const std::filesystem::path& file) {
  return ResourceFile::Open(file);
}

/// The caller gives the dialog a parent at once.
FormDialog* QtToolkit::Create(const DialogRecipe& recipe) {
  FormDialog* dialog = FormDialog::Build(*this, recipe).release();
  std::erase(dialogs_, nullptr);
  if (dialog != nullptr) dialogs_.emplace_back(dialog);
  return dialog;
}

Dialog* QtToolkit::AddRollupPage(const DialogRecipe& recipe, std::string_view title,
                                 bool rolledUp) {
  FormDialog* page = Create(recipe);
  if (page == nullptr) return nullptr;
  page->BecomePage(title, rolledUp);
  rollups_->Add(*page);
  return page->Open();
}

Dialog* QtToolkit::OpenModeless(const DialogRecipe& recipe) {
  FormDialog* window = Create(recipe);
  if (window == nullptr) return nullptr;
  window->BecomeWindow(mainWindow_, Qt::Tool);  // Which keeps the main window's shortcuts working.
  window->setFocus();                           // As no field takes the keyboard unasked.
  return window->Open();
}

DialogResult QtToolkit::RunModal(const DialogRecipe& recipe) {
  FormDialog* dialog = Create(recipe);
  if (dialog == nullptr) return DialogResult::kCancel;
  const KeepDialogs keep(*this);
  const ArrowWhileAsking arrow;
  dialog->BecomeWindow(mainWindow_, Qt::Dialog);
  dialog->setWindowModality(Qt::ApplicationModal);
  modals_.push_back(dialog);
  dialog->Open();
  QEventLoop loop;
  while (dialog->IsOpen()) {
    // Without an attendant this sleeps until an event comes. With one it must return when the
    // queue is empty, so that `Attend` gets its turn. An action may install or remove an
    // attendant, hence the test on each pass.
    loop.processEvents(attendant_ ? QEventLoop::AllEvents : QEventLoop::WaitForMoreEvents);
    if (attendant_ && dialog->IsOpen() && !Attend()) dialog->Cancel();
  }
  modals_.pop_back();
  return dialog->Result();
}

FormDialog* QtToolkit::ActiveModal() const { return modals_.empty() ? nullptr : modals_.back(); }

void QtToolkit::ShowMessage(MessageIcon icon, std::string_view title, std::string_view text) {
  if (attendant_) {
    if (attendant_->onMessage) attendant_->onMessage(std::string(text));
    return;
  }
  const ArrowWhileAsking arrow;
  QMessageBox box(BoxIcon(icon), ToQt(title), ToQt(text), QMessageBox::Ok, &mainWindow_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::optional<FileChoice> QtToolkit::ChooseFile(const FileRequest& request) {
  if (attendant_) return AskAttendantForFile(request);
  const ArrowWhileAsking arrow;
  return RunFileDialog(mainWindow_, request);
}

std::optional<FileChoice> QtToolkit::AskAttendantForFile(const FileRequest& request) {
  // The request stays the caller's and is pointed to just during this call. The loop ends when
  // `AnswerFileRequest` clears the pointer or `Attend` gives up; an answer from the last action
  // counts even if that action returns false.
  fileRequest_ = &request;
  while (fileRequest_ != nullptr && Attend()) {
  }
  fileRequest_ = nullptr;
  return std::exchange(fileChoice_, std::nullopt);
}

const FileRequest* QtToolkit::OpenFileRequest() const { return fileRequest_; }

void QtToolkit::AnswerFileRequest(std::optional<FileChoice> choice) {
  // An answer with no request open is dropped; kept, it would be taken for the answer to the next
  // one.
  if (std::exchange(fileRequest_, nullptr) != nullptr) fileChoice_ = std::move(choice);
}

std::optional<Attendant> QtToolkit::SetAttendant(std::optional<Attendant> attendant) {
  return std::exchange(attendant_, std::move(attendant));
}

bool QtToolkit::Attend() {
  if (!attendant_ || !attendant_->nextAction || attendantFailure_) return false;
  try {
    const auto action = attendant_->nextAction;  // It may install another attendant.
    return action();
  } catch (...) {
    attendantFailure_ = std::current_exception();
    return false;
  }
}

void QtToolkit::RethrowAttendantFailure() {
  if (attendantFailure_) std::rethrow_exception(std::exchange(attendantFailure_, nullptr));
}

void QtToolkit::BeginWaiting() { QApplication::setOverrideCursor(Qt::WaitCursor); }
void QtToolkit::EndWaiting() { QApplication::restoreOverrideCursor(); }

// Calls are not counted: installing the filter twice still leaves one, and a single
// `EnableAccelerators` removes it.
void QtToolkit::DisableAccelerators() { qApp->installEventFilter(this); }
void QtToolkit::EnableAccelerators() { qApp->removeEventFilter(this); }

/// Qt offers each key to the focus first; claiming it there keeps it from every shortcut.
bool QtToolkit::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return false;
  event->accept();
  return true;
}

std::unique_ptr<Surface> QtToolkit::CreateSurface(int width, int height) {
  return std::make_unique<ImageSurface>(width, height, mainWindow_.devicePixelRatioF());
}

std::unique_ptr<Timer> QtToolkit::StartPeriodicTimer(std::chrono::milliseconds period,
                                                     std::function<void()> tick) {
  if (period.count() <= 0) return nullptr;
  return timers_.Start(period, TimerQueue::LateTicks::kMadeUp, std::move(tick));
}

bool QtToolkit::HandlePendingInput() {
  timers_.RunDue();
  QApplication::processEvents();
  // A caller's loop can thus end when the main window is hidden or, if attended, when the
  // attendant has no more to do.
  return attendant_ ? Attend() : mainWindow_.isVisible();
}

}  // namespace vantor::app
