/*
 * Draws the window's icons from SVG path data when they are asked for. IconNamed looks the name up
 * in a table and has Draw render the path four times, in the normal and the disabled colour at two
 * sizes. Nothing is cached, so each call for a known name renders again.
 */
#include "host/app/window/icons.h"

#include <QPainter>
#include <QSvgRenderer>
#include <map>

#include "host/app/dialogs/qt_values.h"
#include "host/app/dialogs/theme.h"

namespace vantor::app {
namespace {

// Pixels along a side at density 1. It equals the side of the viewBox in Draw, so one unit of a
// path is then one pixel.
constexpr int kSide = 20;

/// SVG path data.
const std::map<std::string_view, std::string_view> kDrawings{
    {"undo", "M7 4 3 8l4 4M3 8h9a4.2 4.2 0 0 1 0 8.4H8"},
    {"redo", "M13 4l4 4-4 4M17 8H8a4.2 4.2 0 0 0 0 8.4h4"},
    {"select", "M5 2.5v13l3.4-3.2 2.4 5.2 2.2-1-2.4-5.1h4.7z"},
    {"move",
     "M10 2v16M2 10h16M7.7 4.3 10 2l2.3 2.3M7.7 15.7 10 18l2.3-2.3"
     "M4.3 7.7 2 10l2.3 2.3M15.7 7.7 18 10l-2.3 2.3"},
    {"rotate", "M16.5 11a6.6 6.6 0 1 1-1.6-5.3M15.5 2v4.2h-4.2"},
    {"scale", "M2.5 6h6v8h-6zM11 10h7M15.5 7.5 18 10l-2.5 2.5"},
    {"uniform-scale", "M3 10h7v7H3zM11.5 8.5 17 3M12.5 3H17v4.5M3 7V3h6M13 17h4v-6"},
    {"squash", "M2 13.5a8 3.5 0 0 0 16 0a8 3.5 0 0 0-16 0M10 2v5.5M7.5 5 10 7.5 12.5 5"},
    {"link",
     "M8 12l4-4M9 5.5l1.5-1.5a3.8 3.8 0 0 1 5.5 5.5L14.5 11"
     "M11 14.5 9.5 16A3.8 3.8 0 0 1 4 10.5L5.5 9"},
    {"unlink",
     "M9 5.5l1.5-1.5a3.8 3.8 0 0 1 5.5 5.5L14.5 11"
     "M11 14.5 9.5 16A3.8 3.8 0 0 1 4 10.5L5.5 9M3 3l3 3M17 17l-3-3"},
    {"pivot", "M8 12V3M8 12h9M8 12l-5 5M6 5l2-2 2 2M15 10l2 2-2 2"},
    {"snap", "M4 3v7a6 6 0 0 0 12 0V3h-4v7a2 2 0 0 1-4 0V3zM4 6.5h4M12 6.5h4"},
    {"lock", "M4.5 9h11v8h-11zM7 9V6a3 3 0 0 1 6 0v3M10 12v2"},
    {"zoom", "M3 7V3h4M13 3h4v4M17 13v4h-4M7 17H3v-4M7.5 7.5h5v5h-5z"},
    {"wire", "M10 2.5l7 3.5v8l-7 3.5L3 14V6zM3 6l7 3.5L17 6M10 9.5v8"},
    {"maximize", "M3 4h14v12H3zM10 4v12M3 10h14"},
    {"tracks",
     "M2 5h3M9 5h9M2 10h9M15 10h3M2 15h5M11 15h7M7 3l2 2-2 2-2-2zM13 8l2 2-2 2-2-2z"
     "M9 13l2 2-2 2-2-2z"},
    {"start", "M5 5v10M15 5l-7 5 7 5z"},
    {"previous-key", "M7 6l-4 4 4 4M13.5 6.5 17 10l-3.5 3.5L10 10z"},
    {"previous", "M12 5l-5 5 5 5"},
    {"play", "M6 4l10 6-10 6z"},
    {"next", "M8 5l5 5-5 5"},
    {"next-key", "M13 6l4 4-4 4M6.5 6.5 10 10l-3.5 3.5L3 10z"},
    {"end", "M15 5v10M5 5l7 5-7 5z"},
    {"program",
     "M8 3.5a2 2 0 0 0 4 0a2 2 0 0 0-4 0M10 6l-1 5-3 7M9 11l3.5 2.5.5 4.5"
     "M5.5 10 10 6.5l4.5 3.5"},
};

// At density 2 the pixmap is 40 by 40 and the renderer stretches the drawing to fill it, so the
// stroke of 1.4 units comes out 2.8 pixels wide.
QPixmap Draw(std::string_view path, const QColor& color, int density) {
  const QString svg = QStringLiteral(
      "<svg viewBox='0 0 20 20'><path d='%1' fill='none' stroke='%2' stroke-width='1.4' "
      "stroke-linecap='round' stroke-linejoin='round'/></svg>");
  QPixmap pixmap(kSide * density, kSide * density);
  // A new pixmap holds undefined pixels until it is filled.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  // The arg call with two strings fills both places in one pass, so nothing in the path can be
  // taken for a place marker. The colour goes in as #rrggbb, without its alpha.
  QSvgRenderer(svg.arg(ToQt(path), color.name()).toUtf8()).render(&painter);
  return pixmap;
}

}  // namespace

QIcon IconNamed(std::string_view name) {
  QIcon icon;
  const auto drawing = kDrawings.find(name);
  if (drawing == kDrawings.end()) return icon;
  for (const int density : {1, 2}) {
    icon.addPixmap(Draw(drawing->second, theme::kText, density));
    // Without a pixmap for this mode Qt would derive a disabled look of its own from the normal
    // one.
    icon.addPixmap(Draw(drawing->second, theme::kDisabledText, density), QIcon::Disabled);
  }
  return icon;
}

}  // namespace vantor::app
