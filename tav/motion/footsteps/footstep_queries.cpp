/*
 * Answers what the feet do, and where they stand, at one tick, and leaves the sequence unchanged.
 * Questions about a single leg go through `ContactAt`; those that span both legs go through
 * `FirstStepBeyond`, which merges the two scores by sequence index. The answers hold only while
 * each score is in order and the footsteps' `leg` and `contact` agree with the scores.
 */
#include "tav/motion/footsteps/footstep_queries.h"

#include <algorithm>
#include <iterator>

#include "tav/motion/footsteps/step_synthesis.h"
#include "tav/motion/limbs/side.h"

namespace vantor::tav {
namespace {

/// The last contact begun by `t`, else the first. The score must not be empty.
const FootstepInterval& ContactAt(const LegScore& score, TimeValue t) {
  return score[std::max(LegScoreStartedBy(score, t) - 1, 0)];
}

/// The first footstep in sequence order that is not among the leading contacts which `passed`
/// counts in its score.
int FirstStepBeyond(const FootstepSequence& seq, int (*passed)(const LegScore&, TimeValue),
                    TimeValue t) {
  // One candidate a leg is enough, since a leg's later contacts have higher sequence indices. The
  // count remains when every contact has been passed.
  int first = seq.Count();
  for (const LegScore& score : seq.score) {
    const int index = passed(score, t);
    if (index < std::ssize(score)) first = std::min(first, score[index].locindex);
  }
  return first;
}

}  // namespace

int FootFirstStepAfter(const FootstepSequence& seq, TimeValue t) {
  return FirstStepBeyond(seq, LegScoreStartedBy, t);
}

void FootNextStartAfter(const FootstepSequence& seq, TimeValue& t) {
  const int next = FootFirstStepAfter(seq, t);
  if (next < seq.Count()) t = seq.Contact(next).time;
}

void FootPrevStartBefore(const FootstepSequence& seq, TimeValue& t) {
  int step = FootFirstStepAfter(seq, t) - 1;
  if (step < 0) return;
  const FootstepInterval& latest = seq.Contact(step);
  // With the latest contact from 100 to 110, `t` = 109 goes back to 100, but `t` = 108 goes to an
  // earlier touch-down. Footstep 0 has nothing before it, so its own touch-down is the answer even
  // while it is down.
  if (step > 0 && t < latest.End() - 1) {
    --step;
    if (step > 0 && seq.Contact(step).time == latest.time) --step;
  }
  t = seq.Contact(step).time;
}

float FootHeightAt(const FootstepSequence& seq, TimeValue t) {
  if (seq.Empty()) return 0;
  if (t < 0) return seq[0].loc.y;
  const int step = FirstStepBeyond(seq, LegScoreEndedBy, t);
  if (step + 1 >= seq.Count()) return seq.footsteps.back().loc.y;
  const FootstepInterval& next = seq.Contact(step + 1);
  // The newer footstep takes over as soon as it lands: with one down until 120 and the next from
  // 110, tick 115 gets the height of the next.
  return seq[next.time <= t && t < next.End() ? step + 1 : step].loc.y;
}

FootState FootLegPhaseAt(const FootstepSequence& seq, int leg, TimeValue t) {
  if (seq.score[leg].empty()) return FootState::kTrans;
  const FootstepInterval& contact = ContactAt(seq.score[leg], t);
  // Tested before the lift-off, so a contact of zero duration reads as `kTouch`.
  if (t == contact.time) return FootState::kTouch;
  if (t == contact.End()) return FootState::kLift;
  return t < contact.End() ? FootState::kPlant : FootState::kTrans;
}

int FootStepIndexAt(const FootstepSequence& seq, int leg, TimeValue t) {
  return seq.score[leg].empty() ? 0 : ContactAt(seq.score[leg], t).locindex;
}

void FootStepPositionAt(const FootstepSequence& seq, Vec4& loc, int leg, TimeValue t) {
  if (seq.score[leg].empty()) return;
  loc = seq[FootStepIndexAt(seq, leg, t)].loc;
  if (StepSynthesisActive) loc.y = 0;
}

float FootTurnAt(const FootstepSequence& seq, int leg, TimeValue t) {
  if (seq.score[leg].empty()) leg = OtherSide(leg);
  return seq.score[leg].empty() ? 0 : -seq[FootStepIndexAt(seq, leg, t)].dir;
}

float FootSupportOffset(const FootstepSequence& seq, const Vec4& point, TimeValue t, Vec4& offset) {
  Vec4 farthest;
  for (const int leg : kSides) {
    if (!IsGrounded(FootLegPhaseAt(seq, leg, t))) continue;
    const Vec4 fromStep = OnGround(point - seq[FootStepIndexAt(seq, leg, t)].loc);
    if (Vec4Length(fromStep) >= Vec4Length(farthest)) farthest = fromStep;
  }
  offset = farthest;
  return Vec4Length(offset);
}

}  // namespace vantor::tav
