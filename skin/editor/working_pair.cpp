/*
 * Averages the distances of a link's points into a coarse grid and reads the result back as a
 * smooth radius at any place along the link. Start must come first, as it empties the bins and
 * fixes the divisor; Accumulate then takes the points one by one, and Apply writes the means into
 * the first list. RadiusAt reads only the lists, so before Apply it sees plain tubes. The second
 * list stays a tube, but lends its rings to the curve at the joint.
 */
#include "skin/editor/working_pair.h"

#include <cmath>

#include "skin/deform/links/link.h"
#include "skin/deform/math/angles.h"
#include "skin/deform/math/bezier.h"

namespace vantor::carnelle {
namespace {

// A multiple of kColumns, so that each key falls exactly on a ring point: column 2 becomes point
// 12.
constexpr int kRingPoints = 36;
constexpr float kColumnDegrees = kFullTurn / WorkingPair::kColumns;
constexpr int kLastRow = WorkingPair::kRows - 1;

float RadiusOf(const CrossSection& section, float degrees) {
  return section.RadiusAtAngle(WrapOnce(degrees));
}

}  // namespace

void WorkingPair::Clear() {
  for (CrossSectionList& list : lists) {
    list.Rebuild(kRows, 0, kRingPoints, Quaternion{}, kMinimumRadius, kMaximumRadius);
  }
  sums_ = {};
  counts_ = {};
  divisor_ = 1.0f;
}

void WorkingPair::Start(const Link* link, int currentIndex, int partner) {
  Clear();
  linkIndex = currentIndex;
  partnerIndex = partner;
  if (link && currentIndex > 0) {
    // The mean distance of the link's points: a sum of 50 over 10 points gives 5, and a point at
    // distance 6 then counts as 1.2.
    divisor_ = link->attachedCount > 0 ? link->distanceSum / static_cast<float>(link->attachedCount)
                                       : 1.0f;
  }
}

void WorkingPair::Accumulate(const VertexAttachment& attachment) {
  if (linkIndex <= 0 || attachment.linkIndex != linkIndex) return;
  const float d = divisor_ > 0.0f ? attachment.distance / divisor_ : 0.0f;
  // Written as a negation so that NaN is refused too; one bad value would spoil the sums of four
  // bins.
  if (!(d > 0.0f) || !std::isfinite(d)) return;
  // Points that hold local offsets carry no place along the link.
  if (!(attachment.u >= 0.0f && attachment.u <= 1.0f) || !std::isfinite(attachment.angle)) return;
  float degrees = std::fmod(attachment.angle, kFullTurn);
  if (degrees < 0.0f) degrees += kFullTurn;
  int row = static_cast<int>(attachment.u * kLastRow);
  // At u = 1 the product is 5; stepping back to 4 keeps `row + 1` inside the grid.
  if (row >= kLastRow) row = kLastRow - 1;
  // A tiny negative angle can round to a full turn when 360 is added, which would give column 6.
  const int column = std::min(static_cast<int>(degrees / kColumnDegrees), kColumns - 1);
  // The point counts in full at all four corners of its cell: u = 0.5 at 330 degrees goes to rows
  // 2 and 3, columns 5 and 0.
  for (const int r : {row, row + 1}) {
    for (const int c : {column, (column + 1) % kColumns}) {
      sums_[r][c] += d;
      ++counts_[r][c];
    }
  }
}

void WorkingPair::Apply() {
  std::vector<CrossSection>& rings = lists[0].groups.front().sections;
  for (int row = 0; row < kRows; ++row) {
    CrossSection& ring = rings[row];
    for (int column = 0; column < kColumns; ++column) {
      // A bin without points sets no key, so there is no division by zero.
      if (counts_[row][column] == 0) continue;
      ring.SetKey(column * kRingPoints / kColumns,
                  sums_[row][column] / static_cast<float>(counts_[row][column]));
    }
    ring.InterpolateKeys();
  }
}

float WorkingPair::RadiusAt(const VertexAttachment& query, bool second) const {
  const CrossSectionList& list = lists[second ? 1 : 0];
  const float scale = query.distance;
  if (list.Empty()) return scale;
  const std::vector<CrossSection>& rings = list.groups.front().sections;
  const int count = static_cast<int>(rings.size());
  const float u = query.u;
  int r = 0;
  while (r < count - 1 && rings[r].position < u) ++r;
  // A query at the very start still needs a span, so it takes the one from ring 0 to ring 1.
  if (r == 0 && count > 1) r = 1;
  const float degrees = query.angle;

  const float R1 = RadiusOf(rings[r], degrees);
  const float u1 = rings[r].position;
  float R0 = 0, Rm = 0, u0 = 0, um = 0;
  const int p = r - 1;
  if (p > 0) {
    R0 = RadiusOf(rings[p], degrees);
    u0 = rings[p].position;
    Rm = RadiusOf(rings[p - 1], degrees);
    um = rings[p - 1].position;
  } else if (p == 0 && second && lists[0].CountFirstGroup() > 1) {
    const std::vector<CrossSection>& before = lists[0].groups.front().sections;
    R0 = RadiusOf(before.back(), degrees);
    Rm = RadiusOf(before[before.size() - 2], degrees);
    // The first link's rings lie before this one's start: one at 0.8 there counts as -0.2 here.
    um = before[before.size() - 2].position - 1.0f;
  } else {
    R0 = Rm = RadiusOf(rings[std::max(p, 0)], degrees);
  }

  float Rn = R1;
  float un = 1.0f;
  if (rings[r].position >= 1.0f) {
    if (!second && partnerIndex >= 0 && lists[1].CountFirstGroup() > 1) {
      const CrossSection& after = lists[1].groups.front().sections[1];
      Rn = RadiusOf(after, degrees);
      un = after.position + 1.0f;
    }
  } else if (r + 1 < count) {
    Rn = RadiusOf(rings[r + 1], degrees);
    un = rings[r + 1].position;
  }

  // Guards the divisions below; a single ring at 0 ends here.
  if (u1 == u0) return scale * R1;
  const float t = (u - u0) / (u1 - u0);
  const float h = (u1 - u0) / 3.0f;
  // The slope at each end is taken through the rings on either side, so neighbouring spans meet
  // without a kink, also across the joint of the two lists. A missing neighbour leaves the slope
  // of the straight line between R0 and R1.
  const float c1 = R0 + (R1 - Rm) * h / (u1 - um);
  const float c2 = R1 - (Rn - R0) * h / (un - u0);
  return scale * BezierFloat({R0, c1, c2, R1}, t);
}

}  // namespace vantor::carnelle
