/*
 * Draws lines, shapes, text and other surfaces into a memory image through one painter that the
 * constructor opens. Callers use logical coordinates, which the image's pixel ratio maps to real
 * pixels. Shapes set their pen and brush through Use, so neither carries over from an earlier
 * call, but a clip from SetClip stays until it is replaced.
 */
#include "host/app/dialogs/image_surface.h"

#include <QFont>
#include <QFontMetrics>
#include <QPolygon>
#include <algorithm>
#include <cmath>

#include "host/app/dialogs/qt_values.h"

namespace vantor::app {
namespace {

constexpr int kAngleUnitsPerDegree = 16;

QFont FontFor(Font font) {
  QFont result;
  result.setPixelSize(font == Font::kBold ? 11 : 10);
  result.setBold(font == Font::kBold);
  return result;
}

QPolygon ToPolygon(std::span<const IPoint2> points) {
  QPolygon polygon;
  polygon.reserve(points.size());
  for (const IPoint2 point : points) polygon.append(ToQt(point));
  return polygon;
}

/// Qt draws an outline one pixel beyond the shape's right and bottom.
QRect ShapeWithin(const Rect& box, const Pen& pen) {
  const int outline = pen.style == Pen::Style::kNone ? 0 : 1;
  // With a thin outline, a box 10 wide is passed on as 9, and Qt then covers 10 pixels. Without
  // one, the fill covers exactly 10 as it is.
  return ToQt(box).adjusted(0, 0, -outline, -outline);
}

QImage BlackImage(const Rect& bounds, qreal pixelRatio) {
  // 100 by 50 at ratio 2 gives 200 by 100 pixels. The fill is needed because a new QImage holds
  // undefined data.
  QImage image(ToQt(bounds).size() * pixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::black);
  return image;
}

}  // namespace

// A side below 1 is raised to 1, since a painter cannot work on an empty image. `image_` is made
// from `bounds_` and `painter_` from `image_`, so they must be initialised in this order.
ImageSurface::ImageSurface(int width, int height, qreal pixelRatio)
    : bounds_{0, 0, std::max(width, 1), std::max(height, 1)},
      image_(BlackImage(bounds_, pixelRatio)),
      painter_(&image_) {}

void ImageSurface::SetClip(const Rect& area) { painter_.setClipRect(ToQt(area)); }

void ImageSurface::Use(const Pen& pen, const Brush& brush) {
  if (pen.style == Pen::Style::kNone) {
    painter_.setPen(Qt::NoPen);
  } else {
    const auto style = pen.style == Pen::Style::kDotted ? Qt::DotLine : Qt::SolidLine;
    painter_.setPen(QPen(ToQt(pen.color), pen.width, style));
  }
  // A pattern wins over the brush's style and colour.
  if (brush.pattern != nullptr) {
    painter_.setBrush(ImageOf(*brush.pattern));
  } else if (brush.style == Brush::Style::kNone) {
    painter_.setBrush(Qt::NoBrush);
  } else {
    painter_.setBrush(ToQt(brush.color));
  }
}

void ImageSurface::Line(IPoint2 from, IPoint2 to, const Pen& pen) {
  Use(pen, kNoBrush);
  painter_.drawLine(ToQt(from), ToQt(to));
}

void ImageSurface::Polyline(std::span<const IPoint2> points, const Pen& pen) {
  Use(pen, kNoBrush);
  painter_.drawPolyline(ToPolygon(points));
}

void ImageSurface::Polygon(std::span<const IPoint2> points, const Pen& pen, const Brush& brush) {
  Use(pen, brush);
  painter_.drawPolygon(ToPolygon(points));
}

void ImageSurface::Rectangle(const Rect& box, const Pen& pen, const Brush& brush) {
  if (box.IsEmpty()) return;
  Use(pen, brush);
  painter_.drawRect(ShapeWithin(box, pen));
}

void ImageSurface::Ellipse(const Rect& box, const Pen& pen, const Brush& brush) {
  if (box.IsEmpty()) return;
  Use(pen, brush);
  painter_.drawEllipse(ShapeWithin(box, pen));
}

void ImageSurface::Pie(const Rect& box, float fromAngle, float toAngle, const Pen& pen,
                       const Brush& brush) {
  if (box.IsEmpty()) return;
  // Angles come clockwise in degrees; Qt wants them anticlockwise in sixteenths, and a span in
  // place of the end. From 90 to 180 gives a start of -1440 and a span of -1440.
  const auto anticlockwise = [](float degrees) {
    return static_cast<int>(std::lround(-degrees * kAngleUnitsPerDegree));
  };
  Use(pen, brush);
  painter_.drawPie(ShapeWithin(box, pen), anticlockwise(fromAngle),
                   anticlockwise(toAngle - fromAngle));
}

void ImageSurface::Text(IPoint2 topLeft, std::string_view text, Color color, Font font) {
  painter_.setFont(FontFor(font));
  painter_.setPen(ToQt(color));
  // Qt places text by its baseline, so the ascent is added: y = 20 with an ascent of 9 draws at
  // 29.
  painter_.drawText(topLeft.x, topLeft.y + painter_.fontMetrics().ascent(), ToQt(text));
}

IPoint2 ImageSurface::TextExtent(std::string_view text, Font font) const {
  const QFontMetrics metrics(FontFor(font));
  return {metrics.horizontalAdvance(ToQt(text)), metrics.height()};
}

void ImageSurface::Blit(const Surface& source, const Rect& area, BlitMode mode) {
  if (area.IsEmpty()) return;
  // The source is drawn at the origin, so `area` names the same place in both images. Saving and
  // restoring limits the narrowed clip and the mode to this call.
  painter_.save();
  painter_.setClipRect(ToQt(area), Qt::IntersectClip);
  if (mode == BlitMode::kXor) painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter_.drawImage(QPoint(), ImageOf(source));
  painter_.restore();
}

Color ImageSurface::PixelAt(IPoint2 point) const {
  if (!bounds_.Contains(point)) return kBlack;
  // At ratio 2, the point (5, 3) reads pixel (10, 6).
  const QRgb pixel = image_.pixel(ToQt(point) * image_.devicePixelRatio());
  return Color::FromBgr(qBlue(pixel) << 16 | qGreen(pixel) << 8 | qRed(pixel));
}

}  // namespace vantor::app
