/*
 * Keeps the footstep list, its bit arrays and the two leg scores in step, and reads time ranges
 * and selections from them. The scores are the source: `FootRebuildStepIndex` derives each
 * footstep's `leg` and `contact` from them, and `Contact` then relies on those two fields. Any
 * change that moves contacts within a score or renumbers footsteps therefore has to be followed by
 * a rebuild. Data from outside goes through `FootScoresConsistent` before the other functions can
 * count on its order and ranges.
 */
#include "tav/motion/footsteps/footstep_sequence.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <numbers>
#include <utility>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/limbs/side.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

/// Leaves room for the sums that the gait and the keys form: a time plus a duration plus a period.
constexpr TimeValue kLargestTime = std::numeric_limits<TimeValue>::max() / 8;

// Compares the raw fields without adding them, so even an extreme value cannot overflow during the
// check itself.
bool TimesInRange(const FootstepInterval& contact) {
  return contact.time >= -kLargestTime && contact.time <= kLargestTime && contact.dur >= 0 &&
         contact.dur <= kLargestTime;
}

// Time and sequence index must both never fall from one contact to the next. Equal neighbours pass
// here; a repeated index is caught by the bit count in `FootScoresConsistent`.
bool InOrder(const LegScore& score) {
  const auto reversed = [](const FootstepInterval& a, const FootstepInterval& b) {
    return b.time < a.time || b.locindex < a.locindex;
  };
  return std::ranges::adjacent_find(score, reversed) == score.end();
}

bool IsFinite(const Footstep& step) {
  return std::isfinite(step.loc.x) && std::isfinite(step.loc.y) && std::isfinite(step.loc.z) &&
         std::isfinite(step.dir);
}

/// `heading` moved by whole turns, one at a time in floats, to within half a turn of `centre`.
/// One that is many turns away is first brought near by a remainder, so that the steps end.
float WrappedNear(float heading, float centre) {
  constexpr float kHalfTurn = std::numbers::pi_v<float>;
  constexpr float kTurn = 2 * kHalfTurn;
  constexpr double kFewTurns = 64 * kTurn;
  const double offset = double{heading} - centre;
  // A float near 1e9 has a spacing of 64, so subtracting one turn of about 6.28 would leave it
  // unchanged and the loops below would never end. The remainder is taken in double and lands
  // within half a turn of `centre`.
  if (std::abs(offset) > kFewTurns) {
    heading = static_cast<float>(centre + std::remainder(offset, double{kTurn}));
  }
  while (heading - centre > kHalfTurn) heading -= kTurn;
  while (centre - heading > kHalfTurn) heading += kTurn;
  return heading;
}

}  // namespace

// Drops the snapshot even when the count stays the same. After shrinking, contacts in the scores
// may still name removed footsteps until the caller trims them.
void FootResize(FootstepSequence& seq, int count) {
  seq.footsteps.resize(count);
  for (BitArray* bits : {&seq.startSelected, &seq.endSelected, &seq.keyed, &seq.freeform}) {
    bits->SetSize(count, /*keepBits=*/true);
  }
  seq.stepRefs.clear();
}

// Contents stay the same, but storage may move, so pointers and references into these vectors must
// not be kept across the call.
void FootShrink(FootstepSequence& seq) {
  seq.footsteps.shrink_to_fit();
  for (LegScore& score : seq.score) score.shrink_to_fit();
  seq.trans.shrink_to_fit();
  seq.feetKeys.shrink_to_fit();
}

void FootCopy(FootstepSequence& dst, const FootstepSequence& src) {
  if (&dst == &src) return;
  // Set aside first, because the assignment below overwrites every member, the foot keys included.
  std::vector<FootKey> ownKeys = std::move(dst.feetKeys);
  dst = src;
  dst.feetKeys = std::move(ownKeys);
  dst.stepRefs.clear();
  FootRebuildStepIndex(dst);
}

bool FootScoresConsistent(const FootstepSequence& seq) {
  BitArray hasContact(seq.Count());
  for (const LegScore& score : seq.score) {
    if (!std::ranges::all_of(score, TimesInRange) || !InOrder(score)) return false;
    for (const FootstepInterval& contact : score) hasContact.Set(contact.locindex);
  }
  const auto contacts = std::ssize(seq.score[kRight]) + std::ssize(seq.score[kLeft]);
  // As many contacts as footsteps, and every footstep marked, leaves exactly one contact for each.
  // Indices 0, 1, 1 for three footsteps match in number but set only two bits, and fail.
  return contacts == seq.Count() && hasContact.NumberSet() == seq.Count() &&
         std::ranges::all_of(seq.footsteps, IsFinite);
}

void FootRebuildStepIndex(FootstepSequence& seq) {
  for (const int leg : {kLeft, kRight}) {
    for (int i = 0; i < std::ssize(seq.score[leg]); ++i) {
      const int step = seq.score[leg][i].locindex;
      if (step < 0 || step >= seq.Count()) continue;
      seq[step].leg = leg;
      seq[step].contact = i;
    }
  }
}

void FootSnapToFrames(FootstepSequence& seq) {
  for (LegScore& score : seq.score) {
    for (FootstepInterval& contact : score) {
      contact.time = SnapToFrame(contact.time);
      // Rounded apart from the time, so the lift-off need not land on its own nearest frame. With
      // 100 ticks a frame, time 140 and duration 140 become 100 and 100: the end moves from 280 to
      // 200, not 300.
      contact.dur = SnapToFrame(contact.dur);
    }
  }
}

// Each heading is first brought into [-pi, pi] on its own, then near the one before it. A heading
// that is not finite cannot be turned, and takes the one before it.
void FootWrapHeadings(FootstepSequence& seq) {
  for (Footstep& step : seq.footsteps) {
    if (std::isfinite(step.dir)) step.dir = WrappedNear(step.dir, 0);
  }
  // Starting from 0 leaves the first heading in [-pi, pi], and gives a first heading that is not
  // finite the value 0. Later ones may leave that range: 3.0 followed by -3.0 becomes 3.0 and
  // about 3.28, a small turn instead of nearly a full one.
  float previous = 0;
  for (Footstep& step : seq.footsteps) {
    previous = step.dir = std::isfinite(step.dir) ? WrappedNear(step.dir, previous) : previous;
  }
}

TimeValue FootStartFrame(const FootstepSequence& seq) {
  const auto& [right, left] = seq.score;
  if (right.empty()) return left.empty() ? 0 : left.front().time;
  return left.empty() ? right.front().time : std::min(right.front().time, left.front().time);
}

TimeValue FootEndFrame(const FootstepSequence& seq) {
  // The last contact is enough, as a leg's contacts are in time order.
  const auto end = [](const LegScore& score) { return score.empty() ? 0 : score.back().End(); };
  return std::max(end(seq.score[kRight]), end(seq.score[kLeft]));
}

TimeValue FootSetEndFrame(const FootstepSequence& seq, FigureRecord& figure) {
  return figure.endFrame = FootEndFrame(seq);
}

bool FootTimeRange(const FootstepSequence& seq, TimeValue& first, TimeValue& end) {
  first = seq.Empty() ? 0 : seq.Contact(0).time;
  end = seq.Empty() ? 0 : FootEndFrame(seq);
  return !seq.Empty();
}

bool FootAnyUnkeyed(const FootstepSequence& seq) { return seq.keyed.NumberSet() < seq.Count(); }

bool FootUnkeyedRange(const FootstepSequence& seq, int& first, int& last) {
  first = last = -1;
  if (!FootAnyUnkeyed(seq)) return false;
  // The check above guarantees a clear bit, which is what stops both loops without a bounds test.
  // Keyed footsteps may lie inside the range: with only 0 and 2 keyed out of five, the answer is 1
  // to 4.
  first = 0;
  last = seq.Count() - 1;
  while (seq.keyed[first]) ++first;
  while (seq.keyed[last]) --last;
  return true;
}

bool FootFirstSelectedRun(const FootstepSequence& seq, int& first, int& last) {
  first = 0;
  while (first < seq.Count() && !seq.Selected(first)) ++first;
  // With 2, 3 and 5 selected, the run is 2 to 3. When nothing is selected, `first` is already the
  // count, and `last` stays there too.
  last = first;
  while (last + 1 < seq.Count() && seq.Selected(last + 1)) ++last;
  return first < seq.Count();
}

bool FootCheckScores(const FootstepSequence& seq) {
  return std::ranges::all_of(seq.score, LegScoreValid);
}

}  // namespace vantor::tav
