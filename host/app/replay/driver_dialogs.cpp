// The driver's actions on pages and dialogs.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <algorithm>
#include <chrono>
#include <ranges>

#include "host/app/dialogs/drawn_area.h"
#include "host/app/dialogs/file_dialog.h"
#include "host/app/dialogs/form_dialog.h"
#include "host/app/dialogs/qt_toolkit.h"
#include "host/app/dialogs/spinner_widget.h"
#include "host/app/replay/driver.h"
#include "host/app/window/main_window.h"

namespace vantor::app {
namespace {

constexpr int kSpinSteps = 4;
constexpr int kIndicatorX = 8;  // A check box or radio button is only hit on its mark or its words.

FormDialog* FindOpen(const QtToolkit& toolkit, const NumberOrName& wanted) {
  const std::vector<FormDialog*> open = toolkit.OpenDialogs();
  // Walks from the back of the toolkit's list, so of several dialogs that match, the one listed
  // last is found.
  for (FormDialog* dialog : open | std::views::reverse) {
    if (wanted.Matches(dialog->FormId(), dialog->Name().toStdString())) return dialog;
  }
  return nullptr;
}

FormDialog& Require(const QtToolkit& toolkit, const NumberOrName& wanted) {
  FormDialog* dialog = FindOpen(toolkit, wanted);
  if (dialog == nullptr) throw UserError("no page or dialog " + wanted.Text() + " is open");
  return *dialog;
}

/// The dialog, ready for input as it would be for a person.
FormDialog& ReachDialog(Driver& driver, const NumberOrName& wanted) {
  // Pending events may still open or close dialogs, so they are handled before the search.
  driver.Settle();
  const QtToolkit& toolkit = driver.Window().Toolkit();
  FormDialog& dialog = Require(toolkit, wanted);
  if (toolkit.OpenFileRequest() != nullptr) throw UserError("a file dialog is waiting for a file");
  // A page inside the modal dialog passes, since its `window()` is that dialog; anything in
  // another window is refused.
  if (const FormDialog* modal = toolkit.ActiveModal(); modal && dialog.window() != modal) {
    throw UserError("dialog " + std::to_string(modal->FormId()) + " has to be closed first");
  }
  // Callers work out mouse positions from the widgets' geometry, so the page is rolled out and the
  // layout settled before it is handed back.
  dialog.RollOut();
  driver.Settle();
  return dialog;
}

/// Null when the dialog has no such control of this kind.
template <class Widget>
Widget* FindEnabled(const FormDialog& dialog, const NumberOrName& wanted) {
  // A control of another kind is passed over even if its number or name matches. That lets a
  // caller try one kind after another and treat null as "not this kind", while a disabled match
  // throws at once instead of falling through to the next kind.
  for (const FormControl& control : dialog.Controls()) {
    auto* widget = dynamic_cast<Widget*>(control.widget);
    if (widget == nullptr || !wanted.Matches(control.id, control.name.toStdString())) continue;
    if (!widget->isEnabled()) throw UserError("control " + wanted.Text() + " is disabled");
    return widget;
  }
  return nullptr;
}

template <class Widget>
Widget& Enabled(const FormDialog& dialog, const NumberOrName& wanted, const std::string& kind) {
  if (Widget* widget = FindEnabled<Widget>(dialog, wanted)) return *widget;
  throw UserError("dialog " + std::to_string(dialog.FormId()) + " has no " + kind + " " +
                  wanted.Text());
}

// Rows count from 0, so a list of three takes 0 to 2.
void CheckRow(int row, int count) {
  if (row < 0 || row >= count) throw UserError("there is no row " + std::to_string(row));
}

void ChooseInCombo(ComboWidget& combo, const std::vector<int>& rows) {
  if (rows.size() != 1) throw UserError("a combo box takes one row");
  combo.showPopup();
  // The popup is already open here, so it is closed before `CheckRow` throws; otherwise a refused
  // row would leave it on the screen.
  if (rows.front() < 0 || rows.front() >= combo.count()) combo.hidePopup();
  CheckRow(rows.front(), combo.count());
  combo.view()->setCurrentIndex(combo.model()->index(rows.front(), 0));
  // Return in the popup's view makes the combo box take the current row and close, as when a
  // person picks it. Setting the view's current index alone would only move the highlight.
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, {});
  QApplication::sendEvent(combo.view(), &enter);
}

void ChooseInList(ListWidget& list, const std::vector<int>& rows) {
  // All rows are checked before the old selection is cleared, so a bad row changes nothing. An
  // empty `rows` just clears the selection.
  for (const int row : rows) CheckRow(row, list.count());
  list.clearSelection();
  for (const int row : rows) {
    // Scrolling comes first because `visualItemRect` gives the row's place within the viewport at
    // the current scroll position.
    list.scrollToItem(list.item(row));
    const IPoint2 at{kIndicatorX, list.visualItemRect(list.item(row)).center().y()};
    // Ctrl keeps the rows chosen by the earlier passes, which a plain click would replace.
    DragMouse(*list.viewport(), {&at, 1}, {.ctrl = true});
  }
}

int FilterFor(const FileRequest& request, const std::filesystem::path& file) {
  // "Scene.OBJ" gives "*.obj". A file without an extension gives "*", and if no filter has the
  // pattern, the request's own filter stays chosen.
  const std::string pattern = "*" + ToQt(file.extension().string()).toLower().toStdString();
  const auto filter = std::ranges::find(request.filters, pattern, &FileFilter::pattern);
  return filter == request.filters.end() ? request.filter : int(filter - request.filters.begin());
}

}  // namespace

void Driver::Click(const NumberOrName& dialog, const NumberOrName& control) {
  auto& button = Enabled<QAbstractButton>(ReachDialog(*this, dialog), control, "button");
  // Near the left edge at half height, which lands on the mark of a check box or radio button.
  const IPoint2 at{kIndicatorX, button.height() / 2};
  DragMouse(button, {&at, 1});
  Settle();
}

void Driver::Set(const NumberOrName& dialog, const NumberOrName& control, std::string_view text) {
  const FormDialog& form = ReachDialog(*this, dialog);
  if (auto* spinner = FindEnabled<SpinnerWidget>(form, control)) {
    // Checked before any typing, so a text that is not a number leaves the field as it was.
    if (!SpinnerWidget::Parse(ToQt(text))) throw UserError(std::string(text) + " is not a number");
    TypeText(spinner->Field(), text);
  } else if (auto* combo = FindEnabled<ComboWidget>(form, control)) {
    TypeText(*combo, text, false);
  } else {
    TypeText(Enabled<EditWidget>(form, control, "spinner or field"), text);
  }
  Settle();
}

void Driver::Set(const NumberOrName& dialog, const NumberOrName& control, double number) {
  // The shortest text that reads back as the same number, so 0.1 is typed as "0.1" and not with a
  // tail of digits.
  Set(dialog, control, QString::number(number, 'g', QLocale::FloatingPointShortest).toStdString());
}

void Driver::Spin(const NumberOrName& dialog, const NumberOrName& control, int pixels,
                  DragEnd end) {
  auto& spinner = Enabled<SpinnerWidget>(ReachDialog(*this, dialog), control, "spinner");
  // A quarter of the way down is the middle of the upper half, where the up arrow is.
  const IPoint2 upArrow{spinner.Arrows().center().x(), spinner.height() / 4};
  std::vector<IPoint2> path;
  for (int step = 0; step <= kSpinSteps; ++step) {
    // Screen y grows downwards, so subtracting moves up, and negative `pixels` move down. For 10
    // pixels the offsets are 0, 2, 5, 7 and 10: fractions are cut off, but the last step lands
    // exactly on the whole distance.
    path.push_back(upArrow - IPoint2{0, int(double(pixels) * step / kSpinSteps)});
  }
  DragMouse(spinner, path, {}, end);
  Settle();
}

void Driver::Choose(const NumberOrName& dialog, const NumberOrName& control,
                    const std::vector<int>& rows) {
  const FormDialog& form = ReachDialog(*this, dialog);
  // The combo box is tried first, and only when there is none does the search for a list name both
  // kinds in its error.
  if (auto* combo = FindEnabled<ComboWidget>(form, control)) {
    ChooseInCombo(*combo, rows);
  } else {
    ChooseInList(Enabled<ListWidget>(form, control, "list or combo box"), rows);
  }
  Settle();
}

void Driver::Stroke(const NumberOrName& dialog, const std::vector<IPoint2>& path, ModifierKeys keys,
                    DragEnd end) {
  const auto areas = ReachDialog(*this, dialog).WidgetsOf<DrawnArea>();
  if (areas.empty()) throw UserError("dialog " + dialog.Text() + " has no drawn area");
  // Only the first point has to lie inside; the later ones may leave the area, as in a real drag.
  if (path.empty() || !areas.front()->rect().contains(ToQt(path.front()))) {
    throw UserError("a stroke has to begin inside the area");
  }
  DragMouse(*areas.front(), path, keys, end);
  Settle();
}

void Driver::ResizeDialog(const NumberOrName& dialog, int width, int height) {
  FormDialog& form = ReachDialog(*this, dialog);
  // A page inside another window has no frame of its own to resize.
  if (!form.isWindow()) throw UserError(dialog.Text() + " is not a window");
  form.Place(Rect::Sized(form.Placement().left, form.Placement().top, width, height));
  Settle();
}

void Driver::CloseDialog(const NumberOrName& dialog) {
  FormDialog& form = ReachDialog(*this, dialog);
  if (!form.isWindow()) throw UserError(dialog.Text() + " is not a window");
  form.close();
  Settle();
}

// This looks at the toolkit's request directly, because `ReachDialog` refuses while a file dialog
// is open. If a check throws, the request is still unanswered and another file can be given.
void Driver::File(const std::filesystem::path& file) {
  QtToolkit& toolkit = window_.Toolkit();
  const FileRequest* request = toolkit.OpenFileRequest();
  if (request == nullptr) throw UserError("no file dialog is open");
  const FileChoice choice = CompleteChoice(*request, file, FilterFor(*request, file));
  // Only opening needs a file that exists; a save may name a new one.
  if (request->purpose == FileRequest::Purpose::kOpen && !is_regular_file(choice.path)) {
    throw UserError("there is no file " + choice.path.string());
  }
  toolkit.AnswerFileRequest(choice);
}

bool Driver::IsAskedWhereToSave() const {
  const FileRequest* request = window_.Toolkit().OpenFileRequest();
  return request != nullptr && request->purpose == FileRequest::Purpose::kSave;
}

void Driver::Wait(int milliseconds) {
  if (milliseconds < 0) throw UserError("the clock cannot go back");
  window_.Toolkit().Timers().Advance(std::chrono::milliseconds(milliseconds));
  Settle();
}

void Driver::DialogShot(const std::filesystem::path& file, const NumberOrName& dialog) {
  // `Require` instead of `ReachDialog`, so a page can be pictured even while a modal dialog blocks
  // input to it.
  FormDialog& form = Require(window_.Toolkit(), dialog);
  form.RollOut();
  Settle();
  SavePicture(form, file);
}

Dialog* Driver::FindDialog(const NumberOrName& dialog) {
  // A plain look-up: nothing is settled or rolled out, so it can be called while something is
  // waiting.
  return FindOpen(window_.Toolkit(), dialog);
}

Dialog& Driver::DialogNamed(const NumberOrName& dialog) {
  return Require(window_.Toolkit(), dialog);
}

}  // namespace vantor::app
