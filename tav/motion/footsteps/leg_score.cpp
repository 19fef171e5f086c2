/*
 * Edits and searches a score that is kept sorted by time. The counting functions share one binary
 * search, which is right only while the contacts that pass its test come before those that fail
 * it. Insertion does not check the order, so callers must choose an index that keeps it.
 */
#include "tav/motion/footsteps/leg_score.h"

#include <algorithm>
#include <iterator>

#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

template <class Predicate>
int CountLeading(const LegScore& score, Predicate holds) {
  return static_cast<int>(std::ranges::partition_point(score, holds) - score.begin());
}

}  // namespace

void LegScoreInsert(LegScore& score, int index, TimeValue time, TimeValue dur, int locindex) {
  score.insert(score.begin() + index, {time, dur, locindex});
}

bool LegScoreRemove(LegScore& score, int index) {
  if (index < 0 || index >= std::ssize(score)) return false;
  score.erase(score.begin() + index);
  return true;
}

void LegScoreShiftRefs(LegScore& score, int index, int shift) {
  for (int i = index; i < std::ssize(score); ++i) score[i].locindex += shift;
}

bool LegScoreValid(const LegScore& score) {
  const TimeValue frame = TicksPerFrame();
  TimeValue earliest = 0;
  for (const FootstepInterval& contact : score) {
    // With frames of 160 ticks, a contact from 0 to 320 is just long enough, and the next may
    // start at 479.
    if (contact.time < earliest || contact.dur < 2 * frame) return false;
    earliest = contact.End() + frame - 1;
  }
  return true;
}

int LegScoreStartedBy(const LegScore& score, TimeValue t) {
  return CountLeading(score, [t](const FootstepInterval& contact) { return contact.time <= t; });
}

int LegScoreEndedBy(const LegScore& score, TimeValue t) {
  return CountLeading(score, [t](const FootstepInterval& contact) { return contact.End() <= t; });
}

int LegScoreStepsBefore(const LegScore& score, int pos) {
  // This count relies on footstep indices rising along the score, not on times.
  return CountLeading(score,
                      [pos](const FootstepInterval& contact) { return contact.locindex < pos; });
}

bool LegScoreIntervalAt(const LegScore& score, TimeValue t, int from, int& index) {
  if (from < 0 || from >= std::ssize(score)) return false;
  const TimeValue frameLater = t + TicksPerFrame();
  for (int i = from; i < std::ssize(score) && score[i].time <= t; ++i) {
    if (frameLater < score[i].End()) {
      index = i;
      return true;
    }
  }
  // The backward pass accepts an end exactly one frame after `t`, which the forward pass refuses,
  // but no contact that starts at `t`. On failure `index` is left untouched.
  for (int i = from; i >= 0 && frameLater <= score[i].End(); --i) {
    if (score[i].time < t) {
      index = i;
      return true;
    }
  }
  return false;
}

}  // namespace vantor::tav
