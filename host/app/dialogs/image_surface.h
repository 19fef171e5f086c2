// `Surface` on a QImage.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <span>
#include <string_view>

#include "host/ui/canvas.h"

namespace vantor::app {

class ImageSurface final : public Surface {
 public:
  /// Black, with `pixelRatio` device pixels to each of the canvas's.
  ImageSurface(int width, int height, qreal pixelRatio);

  /// Every surface in the program is one of these.
  static const QImage& ImageOf(const Surface& surface) {
    return static_cast<const ImageSurface&>(surface).image_;
  }

  /// Confines drawing to `area`.
  void SetClip(const Rect& area);
  /// For the host's own drawing; its pen and brush are anyone's to change.
  QPainter& Painter() { return painter_; }

  Rect Bounds() const override { return bounds_; }
  void Line(IPoint2 from, IPoint2 to, const Pen& pen) override;
  void Polyline(std::span<const IPoint2> points, const Pen& pen) override;
  void Polygon(std::span<const IPoint2> points, const Pen& pen, const Brush& brush) override;
  void Rectangle(const Rect& box, const Pen& pen, const Brush& brush) override;
  void Ellipse(const Rect& box, const Pen& pen, const Brush& brush) override;
  void Pie(const Rect& box, float fromAngle, float toAngle, const Pen& pen,
           const Brush& brush) override;
  void Text(IPoint2 topLeft, std::string_view text, Color color, Font font) override;
  IPoint2 TextExtent(std::string_view text, Font font) const override;
  void Blit(const Surface& source, const Rect& area, BlitMode mode) override;
  Color PixelAt(IPoint2 point) const override;

 private:
  void Use(const Pen& pen, const Brush& brush);

  Rect bounds_;
  QImage image_;
  QPainter painter_;  // Open for the surface's whole life: beginning one costs more than a line.
};

}  // namespace vantor::app
