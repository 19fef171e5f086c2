// The controls of `host/ui`, each on the Qt widget that looks the part.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/app/dialogs/qt_values.h"
#include "host/ui/controls.h"
#include "host/ui/dialog_event.h"

namespace vantor::app {

/// Where a control sends what the user does to it.
using EventSink = std::function<void(const DialogEvent&)>;

// Joins a Qt widget with one of the control interfaces, so that one object can be placed in a
// layout and handed to a dialog's procedure. The caption is optional, and calls made before
// SetCaption reach the control alone.
template <class Widget, class Api>
class ControlWidget : public Widget, public Api {
 public:
  /// The label beside the control, which fades with it and shares its tool tip.
  void SetCaption(QWidget* caption) { caption_ = caption; }

  void Enable(bool enabled) override {
    this->setEnabled(enabled);
    if (caption_ != nullptr) caption_->setEnabled(enabled);
  }
  bool IsEnabled() const override { return this->isEnabled(); }
  void SetToolTip(std::string_view text) override {
    this->setToolTip(ToQt(text));
    if (caption_ != nullptr) caption_->setToolTip(ToQt(text));
  }

 private:
  // Not owned; it must live as long as the control is enabled, disabled or given tool tips.
  QWidget* caption_ = nullptr;
};

// Works for any Qt button class. Only clicks send a Command: Qt does not emit clicked for
// setChecked, so SetChecked never reports back to the procedure that called it.
template <class Widget>
class ButtonWidget final : public ControlWidget<Widget, ButtonControl> {
 public:
  ButtonWidget(int id, EventSink send) {
    QObject::connect(this, &QAbstractButton::clicked, [id, send = std::move(send)](bool checked) {
      send(Command{id, checked});
    });
  }

  void SetImageSource(std::function<QIcon(int)> images) { images_ = std::move(images); }

  void SetChecked(bool checked) override {
    // Qt would refuse to uncheck the only checked radio button.
    const bool exclusive = this->autoExclusive();
    // Unchecking a radio button gives `true && false`, so exclusivity is off while setChecked runs
    // and Qt obeys. Checking one gives `true && true`, so Qt still unchecks its siblings. The old
    // setting is restored either way.
    this->setAutoExclusive(exclusive && checked);
    this->setChecked(checked);
    this->setAutoExclusive(exclusive);
  }
  bool IsChecked() const override { return this->isChecked(); }
  void SetImage(int index) override {
    // Without an image source the index is ignored and the icon stays as it was.
    if (images_) this->setIcon(images_(index));
  }

 private:
  std::function<QIcon(int)> images_;
};

class LabelWidget final : public ControlWidget<QLabel, TextControl> {
 public:
  // Otherwise Qt would guess the format, and text that looks like markup would be rendered as rich
  // text.
  LabelWidget() { setTextFormat(Qt::PlainText); }

  void SetText(std::string_view text) override { setText(ToQt(text)); }
  std::string Text() const override { return text().toStdString(); }
};

/// Typing is confirmed by Enter or by leaving the field, and taken back by Escape.
class EditWidget final : public ControlWidget<QLineEdit, TextControl> {
 public:
  // Replaces the earlier handler. It must not be empty, since Confirm calls it unchecked.
  void OnEntered(std::function<void()> handler) { onEntered_ = std::move(handler); }
  /// Does nothing unless something has been typed.
  void Confirm();

  void SetText(std::string_view text) override;
  std::string Text() const override { return text().toStdString(); }

 private:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

  std::function<void()> onEntered_ = [] {};
  // The text that Escape brings back: the last one set by SetText or accepted by Confirm.
  std::string confirmed_;
};

class ListWidget final : public ControlWidget<QListWidget, ListControl> {
 public:
  ListWidget() { setSelectionMode(ExtendedSelection); }

  void Add(std::string_view text, int data) override;
  int Count() const override { return count(); }
  void SelectAll(bool selected) override { selected ? selectAll() : clearSelection(); }
  // In row order, whatever the order of selection; empty when nothing is selected.
  std::vector<int> SelectedData() const override;
};

class ComboWidget final : public ControlWidget<QComboBox, ComboControl> {
 public:
  ComboWidget(int id, EventSink send);

  void Clear() override { clear(); }
  void Add(std::string_view text) override { addItem(ToQt(text)); }
  int Count() const override { return count(); }
  // Sends nothing, because Qt emits activated only for a choice made by the user.
  void SetCurrent(int row) override;
  int Current() const override { return currentIndex(); }
  std::string Text() const override { return currentText().toStdString(); }
  // Moving the cursor drops the selection, and position 0 shows the start of a long text.
  void DeselectText() override { lineEdit()->setCursorPosition(0); }

  void showPopup() override;
  void hidePopup() override;

 private:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The event carries only the id and the kind of change; the receiver asks the control for its
  // text or row.
  void Tell(ComboChanged::What what) { send_(ComboChanged{id_, what}); }

  int id_;
  EventSink send_;
};

}  // namespace vantor::app
