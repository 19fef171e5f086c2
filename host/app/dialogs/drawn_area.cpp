/*
 * Keeps a picture for a dialog's procedure to draw on and passes mouse input to it as events.
 * Redraw sends the picture out to be painted and then schedules a repaint, while paintEvent merely
 * copies it to the screen. Until the first Redraw there is no picture, and nothing is drawn.
 */
#include "host/app/dialogs/drawn_area.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "host/app/dialogs/qt_values.h"

namespace vantor::app {

DrawnArea::DrawnArea(int id, EventSink send) : id_(id), send_(std::move(send)) {
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  // Keeps right presses coming here instead of being turned into a context menu.
  setContextMenuPolicy(Qt::PreventContextMenu);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void DrawnArea::Redraw() {
  if (!picture_ || picture_->Bounds() != FromQt(rect())) {
    picture_.emplace(width(), height(), devicePixelRatioF());
  }
  send_(Paint{id_, *picture_});
  update();
}

Pointer DrawnArea::PointerOf(const QMouseEvent& event) const {
  const ModifierKeys keys = KeysOf(event.modifiers());
  return {.id = id_,
          .point = FromQt(event.pos()),
          .shift = keys.shift,
          .ctrl = keys.ctrl,
          .alt = keys.alt,
          .left = event.buttons().testFlag(Qt::LeftButton),
          .right = event.buttons().testFlag(Qt::RightButton)};
}

void DrawnArea::paintEvent(QPaintEvent*) {
  if (picture_) QPainter(this).drawImage(QPoint(), ImageSurface::ImageOf(*picture_));
}

void DrawnArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) send_(LeftPressed{PointerOf(*event)});
  if (event->button() == Qt::RightButton) send_(RightPressed{PointerOf(*event)});
}

void DrawnArea::mouseMoveEvent(QMouseEvent* event) { send_(PointerMoved{PointerOf(*event)}); }

// Qt's button state no longer includes the released button, so `left` is false in LeftReleased.
void DrawnArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) send_(LeftReleased{PointerOf(*event)});
}

}  // namespace vantor::app
