// Drawing and picking the points of a set.

#include "skin/deform/attach/attachment_set.h"

namespace vantor::carnelle {
namespace {

constexpr Color kUnselectedColor = Color::FromUnit(1.0f, 1.0f, 1.0f);
constexpr Color kFlexibleColor = Color::FromUnit(1.0f, 0.0f, 0.0f);
constexpr Color kRigidColor = Color::FromUnit(0.0f, 0.675f, 0.0f);
constexpr Color kRootColor = Color::FromUnit(0.0f, 0.0f, 0.95f);

// The sign settles every case, as link 0 holds rigid points only: index 3 gives red, -3 green and
// 0 blue.
Color SelectedColor(const VertexAttachment& attachment) {
  if (attachment.IsFlexible()) return kFlexibleColor;
  return attachment.linkIndex < 0 ? kRigidColor : kRootColor;
}

}  // namespace

void AttachmentSet::Display(GraphicsWindow& window) {
  // Started afresh on each draw, so the box never keeps places that the points have left.
  pointBox = {};
  for (int i = 0; i < std::ssize(points); ++i) {
    // Only a selected point looks up its attachment, so `attachments` must reach every selected
    // index.
    window.SetLineColor(pointSelection[i] ? SelectedColor(attachments[i]) : kUnselectedColor);
    window.Marker(points[i], MarkerKind::kPlus);
    pointBox += points[i];
  }
}

// Uses the same markers as `Display`, so picking matches what is seen.
bool AttachmentSet::HitTest(GraphicsWindow& window, SkinHitList& hits, PickFlags flags) const {
  return HitTestEach(
      window, static_cast<int>(points.size()), hits, flags,
      [&](int i) { return pointSelection[i]; },
      [&](int i) { window.Marker(points[i], MarkerKind::kPlus); });
}

}  // namespace vantor::carnelle
