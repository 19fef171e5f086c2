// The editor's overlay in the viewports: rings, profiles and muscle targets, deformed like skin.

#include <algorithm>
#include <array>
#include <vector>

#include "skin/deform/links/link.h"
#include "skin/deform/links/link_deformer.h"
#include "skin/deform/links/link_table.h"
#include "skin/deform/math/angles.h"

namespace vantor::carnelle {
namespace {

constexpr Color kMarkerColor = {};
constexpr int kMostRingSegments = 36;
constexpr int kRingSegmentsWithoutSection = 10;
constexpr int kMostMuscleRingSegments = 60;
constexpr int kProfileSegments = 10;

/// Places the overlay's points on a link, and keeps the link's box around them.
class Overlay {
 public:
  // Deforms with every effect on, whatever the skin itself is set to use.
  explicit Overlay(Link& link) : link_(link), deformer_(link, kDeformAll) {}

  // The box only grows here; emptying it before a new drawing is left to the caller.
  Point3 At(float distance, float degrees, float u) {
    const Point3 point = deformer_.Deform({.distance = distance, .angle = degrees, .u = u});
    link_.outlineBox += point;
    return point;
  }

  // The rule receives a point of full weight at the link's scaled mean distance, and what it
  // returns is used as the distance to draw at.
  Point3 At(const RadiusRule& radius, float scale, float degrees, float u) {
    const float base = link_.MeanDistance() * scale;
    return At(radius({.weight = 1.0f, .distance = base, .angle = degrees, .u = u}), degrees, u);
  }

 private:
  Link& link_;
  LinkDeformer deformer_;
};

MarkerKind MarkerFor(bool selected) { return selected ? MarkerKind::kBox : MarkerKind::kPlus; }

}  // namespace

// Without a section, this draws a coarse ring of 10 segments at the start of the link. A section
// of 24 points gets 24 segments, but one of 48 gets 36, so not every point then has a corner on
// the line.
void Link::DrawSection(LinkDrawCallback& drawer, const CrossSection* section,
                       const RadiusRule& radius, float scale) {
  const int points = section ? section->PointCount() : 0;
  const int segments =
      points > 0 ? std::min(points, kMostRingSegments) : kRingSegmentsWithoutSection;
  const float u = section ? section->position : 0.0f;
  Overlay overlay(*this);
  std::vector<Point3> ring;
  ring.reserve(segments + 1);  // Closed by its first point again.
  for (int i = 0; i < segments; ++i)
    ring.push_back(overlay.At(radius, scale, RingAngle(i, segments), u));
  ring.push_back(ring.front());
  drawer.PolyLine(ring);
}

// Bits of `selection` count all points of the section, not just the keys. Points beyond the
// shorter of the two are left out.
void Link::DrawSectionPoints(GraphicsWindow& window, const CrossSection& section,
                             const RadiusRule& radius, const BitArray& selection, float scale) {
  window.SetLineColor(kMarkerColor);
  Overlay overlay(*this);
  for (int point = 0; point < std::min(selection.Size(), section.PointCount()); ++point) {
    if (!section.IsKey(point)) continue;
    const float degrees = RingAngle(point, section.PointCount());
    window.Marker(overlay.At(radius, scale, degrees, section.position),
                  MarkerFor(selection[point]));
  }
}

// Samples 11 places, from u = 0 to u = 1 in steps of 0.1. The optional ends of the curve join the
// line as they are: they are neither deformed nor added to the box.
void Link::DrawProfile(LinkDrawCallback& drawer, float degrees, const RadiusRule& radius,
                       float scale, Flags<ProfileEnd> ends) {
  Overlay overlay(*this);
  std::vector<Point3> line;
  if (ends.Has(ProfileEnd::kFromStart)) line.push_back(curve.start);
  for (int i = 0; i <= kProfileSegments; ++i) {
    line.push_back(overlay.At(radius, scale, degrees, static_cast<float>(i) / kProfileSegments));
  }
  if (ends.Has(ProfileEnd::kToEnd)) line.push_back(curve.end);
  drawer.PolyLine(line);
}

// Draws the ring as two lines, one from 0 and one from the half turn. Distances come straight from
// the section's samples, with no radius rule or scale.
void Link::DrawMuscleSection(LinkDrawCallback& drawer, const MuscleSection& section) {
  if (section.Samples() == 0) return;
  const int segments = std::min(section.Samples(), kMostMuscleRingSegments);
  Overlay overlay(*this);
  for (const float start : {0.0f, kHalfTurn}) {
    std::vector<Point3> half;
    // Rounding up closes the ring for odd counts. With 60 segments each half takes 30 steps and
    // ends where the other begins; with 7 it takes 4 steps, about 206 degrees, so the halves
    // overlap where 3 steps would leave a gap.
    for (int i = 0; i <= (segments + 1) / 2; ++i) {
      const float degrees = start + RingAngle(i, segments);
      const float distance = section.distanceRing[RingIndex(degrees, section.Samples())];
      half.push_back(overlay.At(distance, degrees, section.position));
    }
    drawer.PolyLine(half);
  }
}

void Link::DrawMusclePoints(GraphicsWindow& window, LinkDrawCallback& drawer,
                            const MuscleSection& section, const LinkTable& links,
                            const BitArray& selection) {
  window.SetLineColor(kMarkerColor);
  for (int i = 0; i < section.TargetCount(); ++i) {
    const MuscleTarget& target = section.targets[i];
    const bool tied = target.SpansTwoLinks();
    // A target across two links is drawn from its second attachment, which names its own link by
    // table index. Otherwise the first attachment is used, on this link.
    const VertexAttachment& attachment = target.attach[tied ? 1 : 0];
    const Link* holder = tied ? links.Get(attachment.linkIndex) : this;
    // The table gives null for an index outside it, and such a target is not drawn.
    if (!holder) continue;
    const auto [point, centre, tangent] = holder->DeformPointBasic(attachment, kDeformAll);
    window.Marker(point, MarkerFor(selection[i]));
    if (tied && selection[i]) window.Marker(centre, MarkerKind::kPlus);
    drawer.PolyLine(std::array{point, centre});
    // The point counts towards this link's box even when another link holds it, because this link
    // is the one drawing it.
    outlineBox += point;
  }
}

}  // namespace vantor::carnelle
