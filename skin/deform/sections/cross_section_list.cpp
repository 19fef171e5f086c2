/*
 * Keeps groups of cross-sections, sorted by position within each group, and blends them row by row
 * for a pose. `GroupWeights` stores a weight in each group, and `BlendPositions`, `RowRadius` and
 * `AddRowRadii` read it, so it has to run first whenever the pose changes. A row is the same index
 * in every group, and its blended place is kept in the first group.
 */
#include "skin/deform/sections/cross_section_list.h"

#include <algorithm>
#include <utility>

namespace vantor::carnelle {
namespace {

/// The section that a group has in a row, if the group acts in the present pose.
const CrossSection* ActingSection(const SectionGroup& group, int row) {
  // Groups may differ in their number of rows, so a row of one can be past the end of another.
  const bool acts = group.bulge.weight > 0.0f && row >= 0 && row < std::ssize(group.sections);
  return acts ? &group.sections[row] : nullptr;
}

CrossSection RoundSection(float u, int keys, int points, float minimum, float maximum) {
  CrossSection section;
  section.InitAt(u, points);
  section.SetRadiusRange(minimum, maximum);
  // The change of range leaves a ring without keys at its old stored steps, which no longer mean
  // 1.0.
  section.ResetRadii();
  for (int key = 0; key < keys && points > 0; ++key) {
    // A key goes to the point at or before its angle: 4 keys on 10 points sit at 0, 2, 5 and 7.
    section.SetKey(RingIndex(RingAngle(key, keys), points), 1.0f);
  }
  section.InterpolateKeys();
  return section;
}

}  // namespace

void SectionGroup::MakeDefaultBulge() {
  bulge = {};
  name = "default buldge 0";
}

void SectionGroup::CopyGroupBulge(const SectionGroup& other) {
  bulge = other.bulge;
  name = other.name;
}

// The section goes to the first group that has none at exactly its position, so a second one at
// 0.5 ends up in a later group, or in a new one. It is moved from only just before returning,
// which keeps it whole while groups are passed over.
void CrossSectionList::Insert(CrossSection section) {
  for (SectionGroup& group : groups) {
    const auto place =
        std::ranges::lower_bound(group.sections, section.position, {}, &CrossSection::position);
    if (place != group.sections.end() && place->position == section.position) continue;
    group.sections.insert(place, std::move(section));
    return;
  }
  groups.emplace_back().sections.push_back(std::move(section));
}

void CrossSectionList::RemoveRow(int row) {
  for (SectionGroup& group : groups) {
    if (row < 0 || row >= std::ssize(group.sections)) continue;
    group.sections.erase(group.sections.begin() + row);
  }
}

void CrossSectionList::Rebuild(int sections, int keys, int points, const Quaternion& orientation,
                               float minimum, float maximum) {
  Clear();
  // At least one interval, so that a single section lies at 0 instead of dividing by zero; five
  // lie at 0, 0.25, 0.5, 0.75 and 1.
  const auto intervals = static_cast<float>(std::max(sections - 1, 1));
  for (int row = 0; row < sections; ++row) {
    Insert(RoundSection(static_cast<float>(row) / intervals, keys, points, minimum, maximum));
  }
  // Without sections no group was made, and `front()` needs one.
  if (Empty()) return;
  groups.front().orientation = orientation;
  groups.front().MakeDefaultBulge();
}

void CrossSectionList::Copy(const CrossSectionList& other) {
  groups = other.groups;
  for (SectionGroup& group : groups) {
    for (CrossSection& section : group.sections) section.blendedPosition = section.position;
  }
}

void CrossSectionList::SetPointCount(int points) {
  if (Empty() || Row(0).PointCount() == points) return;
  for (SectionGroup& group : groups) {
    for (CrossSection& section : group.sections) section.SetPointCount(points);
  }
}

// The weights are stored as they come, not scaled to add up to 1; the sum is returned for the
// caller.
float CrossSectionList::GroupWeights(const Quaternion& pose) {
  float sum = 0.0f;
  for (SectionGroup& group : groups) {
    group.bulge.weight = group.bulge.WeightAt(Dot(group.orientation, pose));
    sum += group.bulge.weight;
  }
  return sum;
}

void CrossSectionList::BlendPositions(CrossSectionList* other) {
  // The other list is blended first because its finished places are added to this one's below.
  if (other) other->BlendPositions(nullptr);
  for (int row = 0; row < CountFirstGroup(); ++row) {
    float place = 0.0f;
    for (const SectionGroup& group : groups) {
      if (const CrossSection* section = ActingSection(group, row)) {
        // Weights 0.75 and 0.25 on positions 0.4 and 0.8 give 0.3 + 0.2 = 0.5. A row in which no
        // group acts gets 0 from this list.
        place += group.bulge.weight * section->position;
      }
    }
    if (other && row < other->CountFirstGroup()) place += other->Row(row).blendedPosition;
    groups.front().sections[row].blendedPosition = place;
  }
}

float CrossSectionList::RowRadius(float degrees, int row) const {
  float radius = 0.0f;
  for (const SectionGroup& group : groups) {
    if (const CrossSection* section = ActingSection(group, row)) {
      radius += group.bulge.weight * section->RadiusAtAngle(degrees);
    }
  }
  return radius;
}

// Adds to what `ring` already holds, so the caller sets its starting values. A result of false can
// come after earlier groups were added, which leaves `ring` partly summed.
bool CrossSectionList::AddRowRadii(int row, std::span<float> ring) const {
  for (const SectionGroup& group : groups) {
    const CrossSection* section = ActingSection(group, row);
    if (!section) continue;
    if (section->radii.size() != ring.size()) return false;
    for (int point = 0; point < section->PointCount(); ++point) {
      ring[point] += group.bulge.weight * section->Radius(point);
    }
  }
  return true;
}

}  // namespace vantor::carnelle
