/*
 * Builds Qt mouse and key events and delivers them straight to a widget, so that its normal
 * handlers run before the call returns. SendMouse is the single step, and DragMouse strings such
 * steps into a press, moves and a release, with the event loop run after each. TypeText works
 * through key presses alone and relies on the field to handle Ctrl+A.
 */
#include "host/app/replay/input_events.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "host/app/dialogs/qt_values.h"

namespace vantor::app {
namespace {

Qt::KeyboardModifiers ModifiersOf(ModifierKeys keys) {
  return Qt::KeyboardModifiers()
      .setFlag(Qt::ShiftModifier, keys.shift)
      .setFlag(Qt::ControlModifier, keys.ctrl)
      .setFlag(Qt::AltModifier, keys.alt);
}

void PressKey(QWidget& widget, int key, Qt::KeyboardModifiers held = {}, const QString& text = {}) {
  QKeyEvent press(QEvent::KeyPress, key, held, text);
  QApplication::sendEvent(&widget, &press);
}

}  // namespace

void SendMouse(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held, ModifierKeys keys) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, ModifiersOf(keys));
  QApplication::sendEvent(&widget, &event);
}

void DragMouse(QWidget& widget, std::span<const IPoint2> path, ModifierKeys keys, DragEnd end) {
  // A handler may destroy the widget in mid-drag. The guarded pointer then turns null and the
  // remaining events are skipped.
  const QPointer<QWidget> target(&widget);
  const auto send = [&](QEvent::Type type, IPoint2 at, Qt::MouseButton button,
                        Qt::MouseButtons held) {
    if (target) SendMouse(*target, type, ToQt(at), button, held, keys);
    QApplication::processEvents();
  };
  send(QEvent::MouseButtonPress, path.front(), Qt::LeftButton, Qt::LeftButton);
  for (const IPoint2 at : path.subspan(1))
    send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
  // The left button stays held through the right click, so the widget sees the click as part of
  // the drag.
  if (end == DragEnd::kDrop) {
    send(QEvent::MouseButtonPress, path.back(), Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    send(QEvent::MouseButtonRelease, path.back(), Qt::RightButton, Qt::LeftButton);
  }
  send(QEvent::MouseButtonRelease, path.back(), Qt::LeftButton, Qt::NoButton);
}

void TypeText(QWidget& field, std::string_view text, bool confirm) {
  // Selecting everything first makes the next key replace the old text. An empty text would type
  // nothing and leave the old one, so Backspace deletes the selection instead.
  PressKey(field, Qt::Key_A, Qt::ControlModifier);
  text.empty() ? PressKey(field, Qt::Key_Backspace)
               : PressKey(field, Qt::Key_unknown, {}, ToQt(text));
  if (confirm) PressKey(field, Qt::Key_Return);
}

}  // namespace vantor::app
