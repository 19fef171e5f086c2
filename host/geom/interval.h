// Time, and the spans of it over which a value stays the same.

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vantor {

/// In ticks.
using TimeValue = std::int32_t;

inline constexpr TimeValue kTicksPerSecond = 4800;
inline constexpr TimeValue kEarliestTime = std::numeric_limits<TimeValue>::min();
inline constexpr TimeValue kLatestTime = std::numeric_limits<TimeValue>::max();

/// Both ends belong to it. Empty when both are `kEarliestTime`, as they are at first.
struct Interval {
  TimeValue start = kEarliestTime;
  TimeValue end = kEarliestTime;

  constexpr bool IsEmpty() const { return end == kEarliestTime || end < start; }
  constexpr bool Contains(TimeValue t) const { return !IsEmpty() && start <= t && t <= end; }

  /// The time common to both.
  friend constexpr Interval operator&(Interval a, Interval b) {
    const Interval common{std::max(a.start, b.start), std::min(a.end, b.end)};
    return common.IsEmpty() ? Interval{} : common;
  }
  constexpr Interval& operator&=(Interval other) { return *this = *this & other; }

  friend constexpr bool operator==(const Interval&, const Interval&) = default;
};

inline constexpr Interval kNever{};
inline constexpr Interval kForever{kEarliestTime, kLatestTime};

constexpr Interval Instant(TimeValue t) { return {t, t}; }

}  // namespace vantor
