// The ground contacts of one leg, in time order.

#pragma once

#include <vector>

#include "host/geom/interval.h"

namespace vantor::tav {

/// One stay of a foot on the ground. It covers the ticks [time, time + dur).
struct FootstepInterval {
  TimeValue time = 0;  ///< Touch-down.
  TimeValue dur = 0;
  int locindex = 0;  ///< The footstep that the foot stands on.

  /// Lift-off: the first tick at which the foot is no longer down.
  TimeValue End() const { return time + dur; }

  bool operator==(const FootstepInterval&) const = default;
};

using LegScore = std::vector<FootstepInterval>;

/// Inserts a contact before contact `index`.
void LegScoreInsert(LegScore& score, int index, TimeValue time, TimeValue dur, int locindex);

/// Removes contact `index`; false when there is none.
bool LegScoreRemove(LegScore& score, int index);

/// Adds `shift` to the footstep index of the contacts from `index` on.
void LegScoreShiftRefs(LegScore& score, int index, int shift);

/// Whether no contact starts before 0, lasts under two frames, or follows the previous one's end by
/// less than a frame (less one tick).
bool LegScoreValid(const LegScore& score);

/// The number of contacts that have touched down at or before `t`.
int LegScoreStartedBy(const LegScore& score, TimeValue t);

/// The number of contacts that have lifted off at or before `t`.
int LegScoreEndedBy(const LegScore& score, TimeValue t);

/// The number of contacts whose footsteps come before sequence position `pos`.
int LegScoreStepsBefore(const LegScore& score, int pos);

/// Finds the contact that holds the foot down at `t` and for a frame more, searching forward from
/// contact `from` and then backward.
[[nodiscard]] bool LegScoreIntervalAt(const LegScore& score, TimeValue t, int from, int& index);

}  // namespace vantor::tav
