/*
 * Shifts the selected sections along a link while keeping their order and spacing. Both public
 * functions wrap their vector in a small accessor and hand it to MoveInOrder, which does the
 * moving. They choose the visiting order from the sign of `du`, and groups leave out their first
 * and last section.
 */
#include "skin/editor/section_drag.h"

#include <algorithm>

namespace vantor::carnelle {
namespace {

/// Visits `indices` in the order given and moves each selected place by what is left of `du`.
template <typename Place>
void MoveInOrder(int first, int last, int step, const BitArray& selected, float du,
                 const Place& place, float lowest, float highest) {
  for (int i = first; i != last + step; i += step) {
    if (!selected[i]) continue;
    float& u = place(i);
    const float before = i > 0 ? place(i - 1) + kLeastSectionGap : lowest;
    const float after = place.Has(i + 1) ? place(i + 1) - kLeastSectionGap : highest;
    // Including `u` itself keeps the range valid and leaves a section in place that already stands
    // closer than the gap.
    const float target = std::clamp(u + du, std::min(before, u), std::max(after, u));
    // What is left goes on to the sections behind: from 0.50 with a neighbour at 0.52, a step of
    // 0.05 stops at 0.51 and leaves 0.01.
    du = target - u;
    u = target;
  }
}

}  // namespace

void MoveGroupSections(std::vector<CrossSection>& group, const BitArray& selected, float du) {
  const int count = static_cast<int>(group.size());
  // Fewer than three sections are all ends. With one section the loop would start past its stop
  // value and never meet it.
  if (count < 3 || du == 0.0f) return;
  struct {
    std::vector<CrossSection>& sections;
    float& operator()(int i) const { return sections[i].position; }
    bool Has(int i) const { return i < static_cast<int>(sections.size()); }
  } place{group};
  if (du > 0.0f) {
    MoveInOrder(count - 2, 1, -1, selected, du, place, 0.0f, 1.0f);
  } else {
    MoveInOrder(1, count - 2, 1, selected, du, place, 0.0f, 1.0f);
  }
}

void MoveMuscleSections(std::vector<MuscleSection>& sections, const BitArray& selected, float du) {
  const int count = static_cast<int>(sections.size());
  if (count == 0 || du == 0.0f) return;
  struct {
    std::vector<MuscleSection>& sections;
    float& operator()(int i) const { return sections[i].position; }
    bool Has(int i) const { return i < static_cast<int>(sections.size()); }
  } place{sections};
  if (du > 0.0f) {
    MoveInOrder(count - 1, 0, -1, selected, du, place, 0.0f, 1.0f);
  } else {
    MoveInOrder(0, count - 1, 1, selected, du, place, 0.0f, 1.0f);
  }
}

}  // namespace vantor::carnelle
