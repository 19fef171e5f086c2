// Keeping a link's two section lists weighted, and in step with each other.

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "skin/deform/links/link.h"

namespace vantor::carnelle {
namespace {

/// A ring at `u` on a group's present profile, with keys wherever its neighbours have them. It is
/// to go in front of row `row`.
CrossSection SectionOnProfile(const Link& link, SectionListIndex list, int group, int row,
                              float u) {
  const std::vector<CrossSection>& rows = link.sections[list].groups[group].sections;
  const auto hasKey = [&](int neighbour, int point) {
    return neighbour >= 0 && neighbour < std::ssize(rows) && point < rows[neighbour].PointCount() &&
           rows[neighbour].IsKey(point);
  };
  CrossSection section;
  section.InitAt(u, rows.front().PointCount());
  section.SetRadiusRange(kMinimumRadius, kMaximumRadius);
  section.ResetRadii();
  for (int point = 0; point < section.PointCount(); ++point) {
    if (!hasKey(row - 1, point) && !hasKey(row, point)) continue;
    // Look-ups truncate, so ask in the middle of the point's sector, clear of rounding.
    const float degrees = RingAngle(2 * point + 1, 2 * section.PointCount());
    section.SetKey(point,
                   link.GroupRadiusAt({.distance = 1.0f, .angle = degrees, .u = u}, list, group));
  }
  section.InterpolateKeys();
  return section;
}

}  // namespace

void Link::NormalizeBulgeWeights() {
  auto& [first, second] = sections;
  if (first.Empty()) return;
  const float sum = first.GroupWeights(localRotation) +
                    second.GroupWeights(parent ? parent->localRotation : Quaternion::Identity());
  if (sum < 1.0f) first.groups.front().bulge.weight += 1.0f - sum;
  if (sum > 1.0f) {
    for (CrossSectionList& list : sections) {
      for (SectionGroup& group : list.groups) group.bulge.weight /= sum;
    }
  }
  first.BlendPositions(&second);
}

void Link::MatchGroupCounts() {
  const bool firstIsShorter =
      sections[kFirstList].CountFirstGroup() < sections[kSecondList].CountFirstGroup();
  const SectionListIndex index = firstIsShorter ? kFirstList : kSecondList;
  const CrossSectionList& shorter = sections[index];
  const CrossSectionList& longer = sections[firstIsShorter ? kSecondList : kFirstList];
  if (shorter.Empty()) return;
  // The rows before `row` are paired. A row waits for a later partner if that lies nearer to it.
  for (int row = 1; shorter.CountFirstGroup() < longer.CountFirstGroup(); ++row) {
    const auto gapTo = [&](int partner) {
      return std::abs(longer.Row(partner).position - shorter.Row(row).position);
    };
    const bool paired = row + 1 < shorter.CountFirstGroup() && gapTo(row) <= gapTo(row + 1);
    if (!paired) InsertPosition(longer.Row(row).position, index);
  }
}

int Link::InsertPosition(float u, SectionListIndex list) {
  std::vector<SectionGroup>& groups = sections[list].groups;
  int row = 0;
  while (row < sections[list].CountFirstGroup() && sections[list].Row(row).position < u) ++row;
  // All profiles are read before any of them has the new row, which would answer for itself.
  std::vector<CrossSection> added;
  added.reserve(groups.size());
  for (int group = 0; group < std::ssize(groups); ++group) {
    added.push_back(SectionOnProfile(*this, list, group, row, u));
  }
  for (int group = 0; group < std::ssize(groups); ++group) {
    std::vector<CrossSection>& rows = groups[group].sections;
    rows.insert(rows.begin() + std::min<int>(row, std::ssize(rows)), std::move(added[group]));
  }
  return row;
}

}  // namespace vantor::carnelle
