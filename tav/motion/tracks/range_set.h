// A few spans of time, such as those in which generated motion replaces the animator's keys.
#pragma once

#include <optional>
#include <vector>

#include "host/geom/interval.h"

namespace vantor::tav {

/// Two indices, times or codes. As a range it is [first, second], both ends included.
struct IntPair {
  int first = 0;
  int second = 0;

  bool operator==(const IntPair&) const = default;
};

/// Closed ranges of ticks in the order they were added. They may overlap.
struct RangeSet {
  std::vector<IntPair> ranges;
};

void ClearRangeSet(RangeSet& set);

/// Adds [start, end]. A range that holds one of its ends is extended instead; two such are joined.
void AddRangeToSet(RangeSet& set, TimeValue start, TimeValue end);

bool RangeSetContains(const RangeSet& set, TimeValue time);

/// The index of the last range that holds `time`.
std::optional<int> FindRangeInSet(const RangeSet& set, TimeValue time);

void RemoveRangeFromSet(RangeSet& set, int index);

}  // namespace vantor::tav
