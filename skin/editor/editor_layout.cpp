/*
 * Turns pixel sizes into the editor's rectangles and the scales of its two views. LayoutEditor
 * compares the room left of the panel column with the height below the tool strip, and puts the
 * profile view above the section view in a narrow window, beside it otherwise. The two Of
 * functions then derive centre and scale from a view's own size, which At and ToPolar use to go
 * from ring points to pixels and back.
 */
#include "skin/editor/editor_layout.h"

#include <algorithm>

#include "skin/deform/math/angles.h"

namespace vantor::carnelle {
namespace {

constexpr double kMargin = 0.02;
constexpr double kGap = 0.01;
constexpr double kViewShare = 0.95;
constexpr int kLeastProfileHeight = 24;
constexpr int kLeastProfileWidth = 48;
/// Where a view without room goes.
constexpr int kOutOfSight = 26;

constexpr float kViewHandleShare = 0.975f;
constexpr double kProfileMargin = 0.045;
constexpr float kProfileHalf = 0.454545f;

int AtLeastOne(int pixels) { return std::max(pixels, 1); }

}  // namespace

EditorLayout LayoutEditor(int clientWidth, int clientHeight) {
  const int W = clientWidth;
  // H leaves out the tool strip, so each y of a view adds kToolStripHeight back.
  const int H = clientHeight - kToolStripHeight;
  EditorLayout layout;
  layout.sidePanel =
      Rect::Sized(W - kPanelColumnWidth, kSidePanelTop, kPanelColumnWidth, kSidePanelHeight);
  layout.modePanel =
      Rect::Sized(W - kPanelColumnWidth, kModePanelTop, kPanelColumnWidth, kModePanelHeight);
  const int w = W - kPanelColumnWidth;
  const double a = kMargin * H;
  const int x = Rnd(kMargin * w);
  if (w < H) {
    const int s = AtLeastOne(Rnd(kViewShare * w));
    const int sectionY = Rnd(H + kToolStripHeight - (s + a));
    layout.sectionView = Rect::Sized(x, sectionY, s, s);
    const int y2 = Rnd(kMargin * H + kToolStripHeight);
    const int h2 = Rnd(sectionY - (kGap * H + y2));
    const int x2 = h2 < kLeastProfileHeight ? w + kOutOfSight : x;
    layout.profileView = Rect::Sized(x2, y2, s, AtLeastOne(h2));
  } else {
    const int s = AtLeastOne(Rnd(kViewShare * H));
    const int sectionY = Rnd(kMargin * H + kToolStripHeight);
    layout.sectionView = Rect::Sized(x, sectionY, s, s);
    // With W = 900 and H = 600, w is 800, x 16 and s 570; g becomes 594 and w2 198, enough to stay
    // in sight.
    const int g = Rnd(kGap * w + x + s);
    const int w2 = Rnd(w - (kGap * w + g));
    const int x2 = w2 < kLeastProfileWidth ? w + kOutOfSight : g;
    layout.profileView = Rect::Sized(x2, sectionY, AtLeastOne(w2), s);
  }
  return layout;
}

SectionGeometry SectionGeometry::Of(int width, int height) {
  SectionGeometry view;
  view.centre = Rnd(width / 2.0);
  // Cuts halves off where the profile view rounds them up: a height of 303 gives 101, then 50 here
  // but 51 there.
  view.unit = std::max(static_cast<int>(std::trunc((Rnd(height / 3.0) + 0.5) * 0.5)), 1);
  view.handle = kViewHandleShare * static_cast<float>(view.centre);
  return view;
}

IPoint2 SectionGeometry::At(float degrees, float radius) const {
  const auto [sine, cosine] = SinCosDegrees(degrees);
  const float reach = static_cast<float>(unit) * radius;
  return {Rnd(centre + reach * cosine), Rnd(centre + reach * sine)};
}

Polar ToPolar(const SectionGeometry& view, IPoint2 point) {
  const float dx = static_cast<float>(point.x - view.centre) / static_cast<float>(view.unit);
  const float dy = static_cast<float>(point.y - view.centre) / static_cast<float>(view.unit);
  const float radius = std::sqrt(dx * dx + dy * dy);
  if (radius == 0.0f) return {};
  const float degrees = AcosDegrees(dx / radius);
  // The arc cosine covers only half a turn, so points above the centre, where dy is negative, are
  // mirrored: straight up gives 270, not 90.
  return {radius, dy < 0.0f ? kFullTurn - degrees : degrees};
}

ProfileGeometry ProfileGeometry::Of(int width, int height) {
  ProfileGeometry view;
  view.centreX = Rnd(width / 2.0);
  view.centreY = Rnd(height / 2.0);
  view.unit = std::max(Rnd(Rnd(height / 3.0) * 0.5), 1);
  view.left = Rnd(kProfileMargin * width);
  view.half = kProfileHalf * static_cast<float>(width);
  return view;
}

}  // namespace vantor::carnelle
