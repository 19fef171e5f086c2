// A part of a dialog that its procedure draws, and in which it gets the mouse.
//
// The procedure draws into a picture that the area keeps. Being uncovered only shows that picture
// again, so the procedure paints when it has asked to and at no other time.
#pragma once

#include <QWidget>
#include <optional>

#include "host/app/dialogs/control_widgets.h"
#include "host/app/dialogs/image_surface.h"

namespace vantor::app {

class DrawnArea final : public QWidget {
 public:
  DrawnArea(int id, EventSink send);

  /// Sends `Paint`, on a black picture if the size has changed.
  void Redraw();

 private:
  Pointer PointerOf(const QMouseEvent& event) const;

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  int id_;
  EventSink send_;
  std::optional<ImageSurface> picture_;
};

}  // namespace vantor::app
