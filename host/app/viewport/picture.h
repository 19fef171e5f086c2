// A viewport's image while it is being drawn: shaded triangles behind a depth buffer, then smooth
// lines and text.
//
// Sorting whole faces cannot show a bone that pierces a skin, so depth is kept for each pixel.
// Lines wait until every face is in place, and then show through what hides them as faintly as
// their style asks.

#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "host/app/viewport/view_camera.h"
#include "host/geom/color.h"

namespace vantor::app {

struct LineStyle {
  Color color;
  float opacity = 1;
  float hiddenOpacity = 0.4f;  ///< The share of it that is left behind a face.
  float width = 1.2f;          ///< In pixels.
};

struct ShadedCorner {
  ScreenPoint point;
  float brightness = 1;
};

class Picture {
 public:
  /// Clears to the background. `size` is in the pixels of everything below, and each of them is
  /// `scale` pixels of the image each way.
  void Begin(ViewPoint size, float scale);

  /// All that is visible of the `outlined` triangles gets one outline.
  void Fill(const std::array<ShadedCorner, 3>& corners, Color color, bool outlined);
  void Line(ScreenPoint from, ScreenPoint to, const LineStyle& style);
  /// With its baseline's left end at `at`.
  void Text(ViewPoint at, std::string text, Color color);

  /// Valid until the next Begin.
  const QImage& Finish();

 private:
  struct Stroke {
    ScreenPoint from, to;
    LineStyle style;
  };
  struct Label {
    ViewPoint at;
    std::string text;
    Color color;
  };

  void DrawOutline();
  void DrawStroke(Stroke stroke);
  void DrawLabels();

  float scale_ = 1;
  int width_ = 0;
  int height_ = 0;
  QImage image_;
  QRgb* pixels_ = nullptr;
  std::vector<float> nearness_;
  std::vector<std::uint8_t> outlined_;
  QRect outlinedArea_;
  std::vector<Stroke> strokes_;
  std::vector<Label> labels_;
};

}  // namespace vantor::app
