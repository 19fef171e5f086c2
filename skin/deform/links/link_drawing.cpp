// Drawing and picking the bones.

#include "skin/deform/links/link_drawing.h"

#include <algorithm>
#include <array>

#include "skin/deform/links/link_tree.h"

namespace vantor::carnelle {
namespace {

constexpr Color kBoneColor = Color::FromUnit(0.85f, 0.5f, 0.0f);
constexpr Color kActiveColor = Color::FromUnit(1.0f, 1.0f, 0.0f);
constexpr Color kSelectedActiveColor = Color::FromUnit(0.75f, 0.0f, 0.0f);
constexpr Color kDegenerateColor = Color::FromUnit(0.25f, 0.25f, 0.25f);
constexpr Color kSelectedDegenerateColor = Color::FromUnit(0.5f, 0.25f, 0.25f);
constexpr Color kMuscleColor = Color::FromUnit(0.5f, 0.0f, 0.5f);

Color LinkLevelColor(const Link& link, bool selected) {
  if (link.IsActive()) return selected ? kSelectedActiveColor : kActiveColor;
  return selected ? kSelectedDegenerateColor : kDegenerateColor;
}

// A link without a parent spans no bone. Degenerate links do pass, and get their own colours at
// link level.
bool IsDrawn(const Link& link) { return link.parent && link.state != LinkState::kInactive; }

}  // namespace

// Besides drawing, this stores `outline` and `outlineBox`, which `HitTestOutline` and `display`
// read. Picking therefore works on the curve as last drawn.
void Link::DrawOutline(GraphicsWindow& window) {
  std::array<Point3, kOutlineSegments + 1> line;
  for (int k = 0; k <= kOutlineSegments; ++k) {
    // The cast keeps the division from truncating to 0. With 4 segments u would run 0, 0.25, 0.5,
    // 0.75, 1, both ends included.
    line[k] = curve.At(static_cast<float>(k) / kOutlineSegments).value;
  }
  // The start is left to the parent, so that a click on a joint picks one link.
  std::copy(line.begin() + 1, line.end(), outline.begin());
  // Emptied first, or the box would go on covering earlier poses.
  outlineBox = {};
  for (const Point3& point : outline) outlineBox += point;
  window.Polyline(line);
  window.Marker(line.back(), MarkerKind::kAsterisk);
}

void Link::HitTestOutline(GraphicsWindow& window) const { window.Polyline(outline); }

void Link::DrawMuscleOutline(GraphicsWindow& window) const {
  for (const MuscleSection& section : muscle.sections) {
    window.Marker(curve.At(section.position).value, MarkerKind::kPlus);
  }
}

// Rebuilds `box` from the links drawn in this pass. Muscle marks appear only on selected links,
// and only at link level.
void musc::display(GraphicsWindow& window, bool linkLevel) {
  box = {};
  Walk([&](Link& link) {
    if (!IsDrawn(link)) return;
    const bool chosen = is_selected(link.tableIndex);
    window.SetLineColor(linkLevel ? LinkLevelColor(link, chosen) : kBoneColor);
    link.DrawOutline(window);
    if (linkLevel && chosen) {
      window.SetLineColor(kMuscleColor);
      link.DrawMuscleOutline(window);
    }
    box += link.outlineBox;
  });
}

// Applies the same test as `display`, so a link that was not drawn cannot be hit through a stale
// outline. It draws nothing then, and `HitTestEach` has already cleared the hit code.
void musc::select_for_hit(GraphicsWindow& window, const Link& link) {
  if (IsDrawn(link)) link.HitTestOutline(window);
}

// The table index serves both as the selection key and as the index recorded in a hit.
bool musc::hit_test(GraphicsWindow& window, SkinHitList& hits, PickFlags flags) const {
  return HitTestEach(
      window, table.Count(), hits, flags, [&](int index) { return is_selected(index); },
      [&](int index) { select_for_hit(window, *table.Get(index)); });
}

}  // namespace vantor::carnelle
