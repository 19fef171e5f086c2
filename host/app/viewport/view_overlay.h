// What is painted flat over a viewport's picture.

#pragma once

#include <QPainter>

#include "host/app/viewport/viewport_widget.h"

namespace vantor::app {

/// The view's name, or its camera's.
void DrawLabel(QPainter& painter, const ViewportWidget& viewport);
/// The directions of the world's axes, in a corner.
void DrawCompass(QPainter& painter, const ViewportWidget& viewport);
/// Red while edits make keys.
void DrawActiveFrame(QPainter& painter, const QRect& bounds, bool animating);
void DrawBand(QPainter& painter, ViewportWidget::Band band, const QLineF& ends);

}  // namespace vantor::app
