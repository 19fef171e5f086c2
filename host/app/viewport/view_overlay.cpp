/*
 * Paints the name, the compass, the active frame and the band with QPainter, in the widget's
 * pixels. Each function sets the pen it needs and leaves it set on the painter.
 */
#include "host/app/viewport/view_overlay.h"

#include "host/app/dialogs/qt_values.h"
#include "host/app/dialogs/theme.h"
#include "host/app/viewport/view_colors.h"

namespace vantor::app {
namespace {

constexpr qreal kCompassArm = 17;
constexpr qreal kCompassInset = 30;

}  // namespace

void DrawLabel(QPainter& painter, const ViewportWidget& viewport) {
  QString name = ToQt(NameOf(viewport.Which()));
  // Just the view's own name is capitalised; a camera's name replaces it as it is spelt.
  name[0] = name[0].toUpper();
  if (const Node* camera = viewport.CameraNode()) name = ToQt(camera->Name());
  painter.setPen(theme::kText);
  painter.drawText(viewport.rect().adjusted(9, 6, 0, 0), Qt::AlignLeft | Qt::AlignTop, name);
}

void DrawCompass(QPainter& painter, const ViewportWidget& viewport) {
  const Matrix3& view = viewport.Camera().Orientation();
  const QPointF origin(kCompassInset, viewport.height() - kCompassInset);
  for (int axis = 0; axis < 3; ++axis) {
    // The axis's shares along the view's right and up, so it shortens as it turns towards the
    // viewer. Up is negated because y grows downwards in the widget.
    const QPointF direction(view[0][axis], -view[1][axis]);
    // An axis that points almost at the viewer, as z does in the top view, would put its letter
    // over the origin.
    if (direction.manhattanLength() < 0.1) continue;
    painter.setPen(QPen(ToQt(kAxisColors[axis]), 1.5));
    painter.drawLine(origin, origin + direction * kCompassArm);
    const QPointF letter = origin + direction * (kCompassArm + 7);
    painter.drawText(QRectF(letter - QPointF(8, 9), QSizeF(16, 16)), Qt::AlignCenter,
                     QChar("xyz"[axis]));
  }
}

void DrawActiveFrame(QPainter& painter, const QRect& bounds, bool animating) {
  painter.setPen(QPen(animating ? ToQt(kAnimatingColor) : theme::kAccent.lighter(125), 2));
  painter.setBrush(Qt::NoBrush);
  // Half of the 2 pixel pen falls outside the rectangle, so the inset keeps the whole line in
  // view.
  painter.drawRect(bounds.adjusted(1, 1, -1, -1));
}

void DrawBand(QPainter& painter, ViewportWidget::Band band, const QLineF& ends) {
  painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
  painter.setBrush(QColor(255, 255, 255, 24));
  if (band == ViewportWidget::Band::kLine) return painter.drawLine(ends);
  painter.drawRect(QRectF(ends.p1(), ends.p2()));
}

}  // namespace vantor::app
