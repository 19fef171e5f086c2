/*
 * Keeps an unsorted list of closed spans and merges where an end of a new span falls inside one
 * already there. Both ends are looked up before anything changes, and which of them is found
 * decides between joining, extending and appending. Lookups scan from the back, so the latest
 * entry wins where ranges overlap.
 */
#include "tav/motion/tracks/range_set.h"

#include <algorithm>
#include <iterator>

namespace vantor::tav {
namespace {

// Stretches range `index` to `end`, and drops the ranges that it then covers.
void JoinRanges(RangeSet& set, int index, TimeValue end) {
  set.ranges[index].second = end;
  const IntPair joined = set.ranges[index];
  // Going backward, an erase shifts only entries already visited, so `index` stays right for as
  // long as it can still match.
  for (int i = static_cast<int>(std::ssize(set.ranges)) - 1; i >= 0; --i) {
    const IntPair range = set.ranges[i];
    if (i != index && joined.first <= range.first && range.second <= joined.second) {
      RemoveRangeFromSet(set, i);
    }
  }
}

}  // namespace

void ClearRangeSet(RangeSet& set) { set.ranges.clear(); }

void AddRangeToSet(RangeSet& set, TimeValue start, TimeValue end) {
  const std::optional<int> atStart = FindRangeInSet(set, start);
  const std::optional<int> atEnd = FindRangeInSet(set, end);
  if (atStart && atEnd) {
    if (*atStart == *atEnd) return;
    // With [0, 10] and [20, 30], adding [5, 25] stretches the first to [0, 30] and drops the
    // second.
    JoinRanges(set, *atStart, std::max(set.ranges[*atStart].second, set.ranges[*atEnd].second));
  } else if (atStart) {
    set.ranges[*atStart].second = std::max(set.ranges[*atStart].second, end);
  } else if (atEnd) {
    set.ranges[*atEnd].first = std::min(set.ranges[*atEnd].first, start);
  } else {
    set.ranges.push_back({start, end});
  }
}

bool RangeSetContains(const RangeSet& set, TimeValue time) {
  return FindRangeInSet(set, time).has_value();
}

std::optional<int> FindRangeInSet(const RangeSet& set, TimeValue time) {
  for (int i = static_cast<int>(std::ssize(set.ranges)) - 1; i >= 0; --i) {
    if (set.ranges[i].first <= time && time <= set.ranges[i].second) return i;
  }
  return std::nullopt;
}

void RemoveRangeFromSet(RangeSet& set, int index) { set.ranges.erase(set.ranges.begin() + index); }

}  // namespace vantor::tav
