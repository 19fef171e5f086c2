// The profile of the flesh along a link: a cubic spline through the rows of its cross-sections.
//
// A span between two rows takes its slopes from the rows on either side. At a continuous joint
// those belong to the next link, and the parent's last row stands for the joint as a whole. Beyond
// the outermost row of a link that does not run on, the profile is level.

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "skin/deform/math/angles.h"
#include "skin/deform/math/bezier.h"
#include "skin/deform/math/lanes.h"

namespace vantor::carnelle {

struct Link;

/// A row of a link as the profile of that link or a neighbour sees it.
struct ProfileKnot {
  const Link* link;
  int row;      ///< Negative counts from the end: -1 is the last.
  float place;  ///< In u of the link that the profile belongs to.

  /// The weighted radii of the row in both of the link's lists.
  float RowValue(float degrees) const;
};

/// The knot before a span, its start, its end, and the knot after it.
struct ProfileSpan {
  std::array<ProfileKnot, 4> knots;

  /// The Bezier values of the span when its knots have these values.
  Cubic<float> Controls(const std::array<float, 4>& values) const;
  float ValueAt(const std::array<float, 4>& values, float u) const;
};

/// The spans of one link. Span k ends at row k; span 0 and span `Rows()` are the level ones.
class RadiusProfile {
 public:
  /// Through the blended rows of a link that has some.
  explicit RadiusProfile(const Link& link);

  /// Through rows at `places` (at least one), running on into these neighbours unless null.
  RadiusProfile(const Link& link, std::vector<float> places, const Link* parent, const Link* child);

  /// The neighbours that a link's profile runs on into, where they have the rows for it.
  static const Link* ParentOf(const Link& link);
  static const Link* ChildOf(const Link& link);

  int Rows() const { return static_cast<int>(places_.size()); }

  int SpanIndexAt(float u) const {
    int passed = 0;
    for (const float place : places_) passed += place < u;
    return std::min(std::max(passed, firstSpan_), lastSpan_);
  }

  /// The same at four places. A lane where a row is passed holds -1 in the comparison.
  Int4 SpanIndexAt(Float4 u) const {
    Int4 passed{};
    for (const float place : places_) passed -= place < u;
    passed = passed < firstSpan_ ? firstSpan_ : passed;
    return passed > lastSpan_ ? lastSpan_ : passed;
  }

  ProfileSpan Span(int index) const;

 private:
  ProfileKnot Own(int row) const { return {link_, row, places_[row]}; }
  ProfileKnot KnotAt(int row) const;
  ProfileKnot KnotBeforeJoint() const;
  ProfileKnot KnotAfter(int row) const;

  const Link* link_;
  const Link* parent_;
  const Link* child_;
  std::vector<float> places_;
  int firstSpan_;
  int lastSpan_;
};

/// A link's profile worked out for every point of its rings, in the present pose. Gives exactly
/// what `Link::RadiusAt` does, for one look-up and one cubic in place of eight sums over the
/// groups.
class RadiusTable {
 public:
  /// None for a link without sections, or when the rings in reach differ in their number of points.
  static std::optional<RadiusTable> Of(const Link& link);

  float At(float degrees, float u) const {
    const int span = profile_.SpanIndexAt(u);
    const auto [start, end] = ranges_[span];
    return BezierFloat(controls_[span * points_ + RingIndex(degrees, points_)],
                       InverseLerp(start, end, u));
  }

  /// Four at once: each finds its span and its ring's sample, and the cubics go side by side.
  Float4 At(Float4 degrees, Float4 u) const {
    const Int4 spans = profile_.SpanIndexAt(u);
    std::array<const Cubic<float>*, kLaneCount> cubicOfLane;
    for (int lane = 0; lane < kLaneCount; ++lane) {
      cubicOfLane[lane] = &controls_[spans[lane] * points_ + RingIndex(degrees[lane], points_)];
    }
    Cubic<Float4> cubics;
    for (int k = 0; k < 4; ++k) {
      cubics[k] = FromLanes<Float4>([&](int lane) { return (*cubicOfLane[lane])[k]; });
    }
    const Float4 start = FromLanes<Float4>([&](int lane) { return ranges_[spans[lane]][0]; });
    const Float4 end = FromLanes<Float4>([&](int lane) { return ranges_[spans[lane]][1]; });
    return BezierFloat(cubics, InverseLerp(start, end, u));
  }

 private:
  class KnotRings;

  explicit RadiusTable(const Link& link);
  bool AddSpan(const ProfileSpan& span, KnotRings& rings);

  RadiusProfile profile_;
  int points_;
  std::vector<std::array<float, 2>> ranges_;  ///< By span.
  std::vector<Cubic<float>> controls_;        ///< By span, then by point.
};

}  // namespace vantor::carnelle
