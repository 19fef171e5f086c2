/*
 * Turns what a person does to text fields, lists and combo boxes into a handler call or events for
 * a sink. A text field pairs Qt's modified flag with the last confirmed text: typing sets the
 * flag, and Confirm and SetText clear it, so each edit is settled once. The combo box passes
 * choices, edits, popup changes and focus changes through Tell.
 */
#include "host/app/dialogs/control_widgets.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace vantor::app {

void EditWidget::Confirm() {
  if (!isModified()) return;
  // Cleared before the handler runs: if that takes the focus away, focusOutEvent calls Confirm
  // again and must find nothing left to do.
  setModified(false);
  confirmed_ = Text();
  onEntered_();
}

// Qt's setText clears the modified flag, so a text set by the program is never reported as
// entered.
void EditWidget::SetText(std::string_view text) {
  confirmed_ = text;
  setText(ToQt(confirmed_));
  setCursorPosition(0);
}

/// With nothing typed, undo and redo are the program's and not the field's.
bool EditWidget::event(QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride && !isModified()) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) return false;
  }
  return QLineEdit::event(event);
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!isModified() || !(enter || event->key() == Qt::Key_Escape)) {
    return QLineEdit::keyPressEvent(event);  // Either key then goes on to the dialog's buttons.
  }
  // Both branches clear the modified flag, so the focus loss caused by clearFocus does not confirm
  // a second time.
  enter ? Confirm() : SetText(confirmed_);
  clearFocus();  // The keyboard goes back to the shortcuts.
}

void EditWidget::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // A popup, such as the field's own context menu, borrows the focus only briefly, so the typing
  // stays open.
  if (event->reason() != Qt::PopupFocusReason) Confirm();
}

void ListWidget::Add(std::string_view text, int data) {
  (new QListWidgetItem(ToQt(text), this))->setData(Qt::UserRole, data);
}

std::vector<int> ListWidget::SelectedData() const {
  std::vector<int> selected;
  for (int row = 0; row < count(); ++row) {
    if (item(row)->isSelected()) selected.push_back(item(row)->data(Qt::UserRole).toInt());
  }
  return selected;
}

ComboWidget::ComboWidget(int id, EventSink send) : id_(id), send_(std::move(send)) {
  setEditable(true);
  setInsertPolicy(NoInsert);
  setCompleter(nullptr);
  setDuplicatesEnabled(true);  // Otherwise Enter would jump to another row of the same text.
  connect(this, &QComboBox::activated, [this] { Tell(ComboChanged::What::kSelected); });
  connect(lineEdit(), &QLineEdit::textEdited, [this] { Tell(ComboChanged::What::kEdited); });
}

void ComboWidget::SetCurrent(int row) {
  setCurrentIndex(row);
  DeselectText();
}

void ComboWidget::showPopup() {
  // Sent before the list opens, so the receiver can still change the rows that will be shown.
  Tell(ComboChanged::What::kDroppingDown);
  QComboBox::showPopup();
}

void ComboWidget::hidePopup() {
  // Read before the base call hides the view; a call with no list open then sends no kClosedUp.
  const bool wasOpen = view()->isVisible();
  QComboBox::hidePopup();
  if (wasOpen) Tell(ComboChanged::What::kClosedUp);
}

void ComboWidget::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  Tell(ComboChanged::What::kFocused);
}

void ComboWidget::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  Tell(ComboChanged::What::kUnfocused);
}

}  // namespace vantor::app
