/*
 * Draws triangles, lines and labels into a 32-bit image in software. Begin must come first: it
 * sizes and clears the buffers that the rest write to. Fill paints at once against a nearness
 * buffer, while Line and Text only queue their work. Finish then draws the selection's outline,
 * the lines and the labels, so lines are tested against the finished surfaces whatever order they
 * came in. Positions arrive in logical pixels, and `scale_` turns them into the image's own.
 */
#include "host/app/viewport/picture.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "host/app/viewport/segment_clip.h"
#include "host/app/viewport/view_colors.h"

namespace vantor::app {
namespace {

/// Lets neighbouring triangles overlap by a hair, so that rounding leaves no gap between them.
constexpr float kEdgeSlack = -1e-4f;
constexpr float kOutlineWidth = 1.5f;
constexpr int kLabelPixels = 11;

QRgb Packed(Color color) { return qRgb(color.red, color.green, color.blue); }

QRgb Lit(Color color, float brightness) {
  const auto channel = [&](int value) {
    // A brightness above 1 is allowed, and stops at 255: a channel of 200 at 1.5 gives 255, not
    // 300.
    return static_cast<int>(std::min(255.f, value * brightness));
  };
  return qRgb(channel(color.red), channel(color.green), channel(color.blue));
}

/// Red and blue are far enough apart in a word to be mixed in one multiplication.
QRgb Mix(QRgb under, QRgb over, float share) {
  // The weight runs from 0 to 256, so a share of 1 gives exactly `over`. The share must not pass
  // 1, or the unsigned 256 - weight would wrap round.
  const auto weight = static_cast<QRgb>(share * 256);
  const auto mix = [&](QRgb mask) {
    return ((under & mask) * (256 - weight) + (over & mask) * weight) >> 8 & mask;
  };
  return 0xFF000000 | mix(0xFF00FF) | mix(0x00FF00);
}

/// The pixels whose centres lie from `least` to `most`, among `count` of them.
std::pair<int, int> PixelRange(float least, float most, int count) {
  // From 2.3 to 5.5 this gives pixels 2 to 5, whose centres are 2.5 to 5.5. A span off either side
  // comes out with its first above its last, so loops over it do nothing. Clamping comes before
  // the cast, as a float too large for an int has no defined result.
  return {static_cast<int>(std::clamp(std::ceil(least - 0.5f), 0.f, static_cast<float>(count))),
          static_cast<int>(std::clamp(std::floor(most - 0.5f), -1.f, count - 1.f))};
}

}  // namespace

void Picture::Begin(ViewPoint size, float scale) {
  scale_ = scale;
  width_ = std::max(1, qRound(size.x * scale));
  height_ = std::max(1, qRound(size.y * scale));
  // If someone still holds a copy of the last picture, a new image is made, rather than having Qt
  // copy pixels that are about to be overwritten.
  if (image_.size() != QSize(width_, height_) || !image_.isDetached()) {
    image_ = QImage(width_, height_, QImage::Format_RGB32);
  }
  image_.setDevicePixelRatio(scale);
  pixels_ = reinterpret_cast<QRgb*>(image_.bits());
  for (int y = 0; y < height_; ++y) {
    const float down = static_cast<float>(y) / height_;
    // Rows of 32-bit pixels need no padding, so row `y` starts at y * width_.
    std::fill_n(pixels_ + y * width_, width_, Mix(Packed(kSkyColor), Packed(kFloorColor), down));
  }
  // The lowest float, so that any ordinary nearness passes the first test.
  nearness_.assign(width_ * height_, std::numeric_limits<float>::lowest());
  outlined_.assign(width_ * height_, false);
  outlinedArea_ = {};
  strokes_.clear();
  labels_.clear();
}

void Picture::Fill(const std::array<ShadedCorner, 3>& corners, Color color, bool outlined) {
  const auto& [first, second, third] = corners;
  const ViewPoint a = first.point.at * scale_, b = second.point.at * scale_,
                  c = third.point.at * scale_;
  const float area = Cross(b - a, c - a);
  // Skips triangles seen edge-on and those with broken coordinates, since the area is divided by
  // below. A negative area is fine: both windings are filled.
  if (!std::isnormal(area)) return;
  const auto [left, right] =
      PixelRange(std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x}), width_);
  const auto [top, bottom] =
      PixelRange(std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}), height_);
  if (left > right || top > bottom) return;
  if (outlined) outlinedArea_ |= QRect(QPoint(left, top), QPoint(right, bottom));

  // A pixel is a + u (b - a) + v (c - a), and lies inside when u, v and 1 - u - v are all positive.
  const ViewPoint towardsB = (b - a) * (1 / area), towardsC = (c - a) * (1 / area);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      const ViewPoint fromA = ViewPoint{x + 0.5f, y + 0.5f} - a;
      const float u = Cross(fromA, towardsC), v = Cross(towardsB, fromA);
      if (u < kEdgeSlack || v < kEdgeSlack || 1 - u - v < kEdgeSlack) continue;
      const auto blend = [&](float p, float q, float r) { return p + u * (q - p) + v * (r - p); };
      const int i = y * width_ + x;
      const float nearness =
          blend(first.point.nearness, second.point.nearness, third.point.nearness);
      // On a tie the earlier triangle stays, and a NaN is rejected.
      if (!(nearness > nearness_[i])) continue;
      nearness_[i] = nearness;
      // A nearer triangle that is not outlined clears the mark, so the outline follows only the
      // visible part of the selection.
      outlined_[i] = outlined;
      pixels_[i] = Lit(color, blend(first.brightness, second.brightness, third.brightness));
    }
  }
}

void Picture::Line(ScreenPoint from, ScreenPoint to, const LineStyle& style) {
  from.at = from.at * scale_;
  to.at = to.at * scale_;
  // Clipping here also bounds the walk in DrawStroke, however far off the line's ends were.
  if (ClipSegment(from, to, {0, 0}, {static_cast<float>(width_), static_cast<float>(height_)})) {
    strokes_.push_back({from, to, style});
  }
}

void Picture::Text(ViewPoint at, std::string text, Color color) {
  if (QRectF(0, 0, width_, height_).contains(at.x * scale_, at.y * scale_)) {
    // `at` is kept unscaled, because the painter in DrawLabels works in logical pixels.
    labels_.push_back({at, std::move(text), color});
  }
}

// The result refers to the picture's own image, which the next Begin clears or replaces.
const QImage& Picture::Finish() {
  DrawOutline();
  for (const Stroke& stroke : strokes_) DrawStroke(stroke);
  DrawLabels();
  return image_;
}

void Picture::DrawOutline() {
  if (outlinedArea_.isNull()) return;
  const int reach = static_cast<int>(kOutlineWidth * scale_);
  // The area grows by the outline's reach, then is held that far from the image's edges, so the
  // neighbours looked up below stay within the buffers.
  const QRect area = outlinedArea_.adjusted(-reach, -reach, reach, reach) &
                     QRect(reach, reach, width_ - 2 * reach, height_ - 2 * reach);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int i = y * width_ + area.left(), last = i + area.width(); i < last; ++i) {
      const bool beside = outlined_[i - reach] || outlined_[i + reach] ||
                          outlined_[i - reach * width_] || outlined_[i + reach * width_];
      // Only pixels outside the selection are coloured, and `outlined_` is left alone, so the
      // outline cannot spread as the loop goes on.
      if (beside && !outlined_[i]) pixels_[i] = Packed(kSelectionColor);
    }
  }
}

/// Walks the line's longer axis, and gives each pixel across it the share that the line covers.
void Picture::DrawStroke(Stroke stroke) {
  auto& [from, to, style] = stroke;
  const bool steep = std::abs(to.at.y - from.at.y) > std::abs(to.at.x - from.at.x);
  // Swaps the axes of a steep line, so that from here on x runs along it and y across it. The
  // index `i` below swaps them back.
  if (steep) std::swap(from.at.x, from.at.y), std::swap(to.at.x, to.at.y);
  if (from.at.x > to.at.x) std::swap(from, to);
  const float length = to.at.x - from.at.x;
  // A line without length draws nothing, and would divide by zero below.
  if (length <= 0) return;

  // Half the thickness measured straight across the walking axis, not square to the line: at 45
  // degrees a width of 1 gives about 0.71 instead of 0.5.
  const float halfWidth = 0.5f * style.width * scale_ * Distance(from.at, to.at) / length;
  const auto [first, last] = PixelRange(from.at.x, to.at.x, steep ? height_ : width_);
  const QRgb color = Packed(style.color);
  for (int along = first; along <= last; ++along) {
    const ScreenPoint middle = Lerp(from, to, (along + 0.5f - from.at.x) / length);
    const float low = std::max(middle.at.y - halfWidth, 0.f);
    const float high = std::min<float>(middle.at.y + halfWidth, steep ? width_ : height_);
    if (!(low < high)) continue;
    for (int across = static_cast<int>(low); across < high; ++across) {
      const int i = steep ? along * width_ + across : across * width_ + along;
      // If the line covers 2.3 to 4.1, pixel 2 gets 0.7, pixel 3 gets 1 and pixel 4 gets 0.1,
      // which smooths its edges.
      const float cover = std::min(high, across + 1.f) - std::max<float>(low, across);
      // Equal nearness counts as seen, so a line lying on a surface shows. Lines do not write to
      // `nearness_`, so they never hide one another.
      const float seen = middle.nearness >= nearness_[i] ? 1 : style.hiddenOpacity;
      pixels_[i] = Mix(pixels_[i], color, cover * seen * style.opacity);
    }
  }
}

void Picture::DrawLabels() {
  if (labels_.empty()) return;
  // The painter follows the image's device pixel ratio, so at a ratio of 2 the 11-pixel font
  // covers 22 image pixels.
  QPainter painter(&image_);
  QFont font = painter.font();
  font.setPixelSize(kLabelPixels);
  painter.setFont(font);
  for (const Label& label : labels_) {
    painter.setPen(Packed(label.color));
    painter.drawText(QPointF(label.at.x, label.at.y), QString::fromStdString(label.text));
  }
}

}  // namespace vantor::app
