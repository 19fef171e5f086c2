/*
 * Makes a Qt cursor from a library's SVG drawing, or from a stock shape when no library is given
 * or it has no cursor of that id. The drawing is rendered at the screen's pixel ratio, and its hot
 * spot comes from an attribute in the SVG text.
 */
#include "host/app/dialogs/cursors.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QRegularExpression>

#include "host/app/dialogs/resource_file.h"

namespace vantor::app {
namespace {

Qt::CursorShape ShapeOf(StockCursor stock) {
  switch (stock) {
    case StockCursor::kWait:
      return Qt::WaitCursor;
    case StockCursor::kCross:
      return Qt::CrossCursor;
    case StockCursor::kForbidden:
      return Qt::ForbiddenCursor;
    case StockCursor::kArrow:
      break;
  }
  return Qt::ArrowCursor;
}

/// Qt takes (-1, -1) for the drawing's centre.
QPoint HotSpotOf(const QByteArray& svg) {
  // `data-hotspot="4 12"` gives (4, 12). Signs, fractions or other spacing do not match, and the
  // centre is used.
  static const QRegularExpression kPattern(R"re(data-hotspot="(\d+) (\d+)")re");
  const auto match = kPattern.match(QString::fromUtf8(svg));
  if (!match.hasMatch()) return {-1, -1};
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

}  // namespace

QCursor ToQCursor(const Cursor& cursor) {
  const ResourceFile::Entry* drawing =
      cursor.library ? ResourceFile::Of(*cursor.library).Find(ResourceKind::kCursor, cursor.id)
                     : nullptr;
  if (drawing == nullptr) return ShapeOf(cursor.stock);
  const QPoint hotSpot = HotSpotOf(drawing->bytes);
  return QCursor(RenderSvg(drawing->bytes, qGuiApp->devicePixelRatio()), hotSpot.x(), hotSpot.y());
}

}  // namespace vantor::app
