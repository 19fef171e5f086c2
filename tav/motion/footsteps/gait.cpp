/*
 * Two cursors walk the right and left legs' contacts side by side; wherever the supporting legs
 * change, a transition opens and the one before it gets its period. Flights are then marked on the
 * transitions, and the foot keys are cut from them, copying gait state, contact indices and
 * support, so the order transitions, gait states, keys is fixed. The lookups further down read the
 * stored keys, so after an edit of the scores they answer from the old ones until the gait is
 * computed again.
 */
#include "tav/motion/footsteps/gait.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <limits>

#include "tav/motion/limbs/side.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

constexpr int kLastPeriodFrames = 200;
constexpr TimeValue kNever = std::numeric_limits<TimeValue>::max();

/// Follows one leg's contacts through time.
class ContactCursor {
 public:
  explicit ContactCursor(const LegScore& score) : score_(score) {}

  /// Leaves behind the contacts that have ended by `now`, and gives the leg's next touch or lift.
  TimeValue NextEventAfter(TimeValue now) {
    while (!Done() && score_[index_].End() <= now) ++index_;
    if (Done()) return kNever;
    // Both results lie strictly after `now`, since ended contacts were skipped above, so the
    // merging loop always moves forward.
    return now < score_[index_].time ? score_[index_].time : score_[index_].End();
  }

  bool DownAt(TimeValue t) const {
    // At a lift-off `index_` still names the contact that ends at `t`, and the half-open test
    // reports that foot as up.
    return !Done() && score_[index_].time <= t && t < score_[index_].End();
  }

  /// Stays on the last contact once all have ended.
  int Contact() const { return Done() ? std::max(index_ - 1, 0) : index_; }

 private:
  bool Done() const { return index_ >= std::ssize(score_); }

  const LegScore& score_;
  int index_ = 0;
};

// The right leg is bit 0 and the left bit 1, so 3 means both; `Supports` reads the same bits by
// leg index.
SupportCode SupportOf(bool right, bool left) { return static_cast<SupportCode>(right + 2 * left); }

bool Supports(SupportCode code, int leg) { return (static_cast<int>(code) >> leg & 1) != 0; }

FootState StateBetween(bool wasDown, bool isDown) {
  if (wasDown) return isDown ? FootState::kPlant : FootState::kLift;
  return isDown ? FootState::kTouch : FootState::kTrans;
}

/// The key at `frame` in `phase`, where the support was `before` a moment earlier.
FootKey KeyOfPhase(const Transition& phase, TimeValue frame, SupportCode before) {
  FootKey key{frame, phase.gaitState, {phase.stepleg0, phase.stepleg1},
              {},    phase.period,    phase.code};
  for (const int leg : kSides) {
    key.states[leg] = StateBetween(Supports(before, leg), Supports(phase.code, leg));
  }
  return key;
}

void StandAt(FootKey& key) {
  for (FootState& state : key.states) {
    if (IsGrounded(state)) state = FootState::kPlant;
  }
}

/// The first foot key at or after `t`, else the last. There must be one.
int KeyAtOrAfter(const FootstepSequence& seq, TimeValue t) {
  // The search needs the keys in time order. With keys at 0, 80 and 160, tick 100 finds key 2, and
  // tick 200 falls back to it.
  const auto found = std::ranges::lower_bound(seq.feetKeys, t, {}, &FootKey::frame);
  return static_cast<int>(std::min(found, seq.feetKeys.end() - 1) - seq.feetKeys.begin());
}

/// A key's own support holds only from its frame on, and a foot that lifts there still supports.
SupportCode SupportLeadingTo(const FootstepSequence& seq, int k, TimeValue t, bool lifts) {
  // Between keys the support is the previous key's. If both feet are down until tick 160 and the
  // right one lifts there, asking at 160 with `lifts` still gives both, and without it the left
  // alone.
  const bool own = k == 0 || (t == seq.feetKeys[k].frame && !lifts);
  return seq.feetKeys[own ? k : k - 1].code;
}

}  // namespace

void FootComputeGait(FootstepSequence& seq) {
  if (seq.Empty()) return;
  FootBuildTransitions(seq);
  FootMarkGaitStates(seq);
  FootBuildFeetKeys(seq);
}

void FootBuildTransitions(FootstepSequence& seq) {
  const TimeValue frame = TicksPerFrame();
  ContactCursor right(seq.score[kRight]);
  ContactCursor left(seq.score[kLeft]);
  seq.trans.clear();

  // `NextEventAfter` looks strictly past `now`, so starting one tick early lets a touch on the
  // start frame count.
  TimeValue now = FootStartFrame(seq) - 1;
  // Both cursors must advance to the same `now` before `DownAt` is asked; the loop ends once both
  // are done.
  while ((now = std::min(right.NextEventAfter(now), left.NextEventAfter(now))) != kNever) {
    const SupportCode code = SupportOf(right.DownAt(now), left.DownAt(now));
    if (!seq.trans.empty()) {
      Transition& previous = seq.trans.back();
      // An event that leaves the support as it was opens no phase, so neighbouring transitions
      // differ in code.
      if (code == previous.code) continue;
      // The period runs one frame past the next start: with frames of 160 ticks, starts at 0 and
      // 1600 give 1760.
      previous.period = now + frame - previous.start;
    }
    seq.trans.push_back({right.Contact(), left.Contact(), now, kLastPeriodFrames * frame, code});
  }
}

void FootMarkGaitStates(FootstepSequence& seq) {
  for (Transition& phase : seq.trans) phase.gaitState = GaitState::kOrdinary;
  // The bounds keep both neighbours inside the list and leave transition 0 ordinary. A flight at 2
  // marks transitions 1 to 3.
  for (int i = 2; i + 1 < std::ssize(seq.trans); ++i) {
    if (seq.trans[i].code != SupportCode::kNone) continue;
    for (const int j : {i - 1, i, i + 1}) seq.trans[j].gaitState = GaitState::kFlight;
  }
}

void FootBuildFeetKeys(FootstepSequence& seq) {
  seq.feetKeys.clear();
  if (seq.trans.empty()) return;

  SupportCode before = SupportCode::kNone;
  // Transition i gives keys 2i and 2i + 1, so n transitions end as 2n - 1 keys.
  for (const Transition& phase : seq.trans) {
    seq.feetKeys.push_back(KeyOfPhase(phase, phase.start, before));
    seq.feetKeys.push_back(KeyOfPhase(phase, phase.start + phase.period / 2, phase.code));
    before = phase.code;
  }
  seq.feetKeys.pop_back();  // The motion ends where its last phase begins.
  // Nothing supports before the first key, so a foot down there came out as touching. Only the
  // states change here, not the key's code.
  StandAt(seq.feetKeys.front());
  StandAt(seq.feetKeys.back());
}

void FootComputeBodyHeadings(FootstepSequence& seq) {
  if (seq.Empty()) return;
  for (const FootKey& key : seq.feetKeys) {
    // Both may be the same footstep when one leg has no contacts.
    Footstep& right = seq[FootKeyStep(seq, key, kRight)];
    Footstep& left = seq[FootKeyStep(seq, key, kLeft)];
    const bool rightDown = IsGrounded(key.states[kRight]);
    const bool leftDown = IsGrounded(key.states[kLeft]);
    if (rightDown && leftDown) {
      right.bodyHeading = left.bodyHeading = (right.dir + left.dir) / 2;
    } else if (rightDown) {
      right.bodyHeading = right.dir;
    } else if (leftDown) {
      left.bodyHeading = left.dir;
    }
  }
}

void FootSaveTransitions(FootstepSequence& seq) { seq.savedTrans = seq.trans; }

bool FootTransitionsUnchanged(const FootstepSequence& seq) {
  if (seq.savedTrans.size() != seq.trans.size()) {
    std::printf("numtransbuf %zu != F->numtrans %zu\n", seq.savedTrans.size(), seq.trans.size());
    return false;
  }
  const auto samePhase = [](const Transition& a, const Transition& b) {
    return a.stepleg0 == b.stepleg0 && a.stepleg1 == b.stepleg1 && a.gaitState == b.gaitState &&
           a.code == b.code;
  };
  return std::ranges::equal(seq.savedTrans, seq.trans, samePhase);
}

bool IsEndFootKey(const FootstepSequence& seq, int k) {
  return k == 0 || k + 1 == std::ssize(seq.feetKeys);
}

bool FootKeyInRange(const FootstepSequence& seq, int k, TimeValue a, TimeValue b) {
  return a <= seq.feetKeys[k].frame && seq.feetKeys[k].frame <= b;
}

int FootKeyContact(const FootstepSequence& seq, const FootKey& key, int leg) {
  return std::min(key.stepIndices[leg], static_cast<int>(seq.score[leg].size()) - 1);
}

int FootKeyStep(const FootstepSequence& seq, const FootKey& key, int leg) {
  // `leg` itself is switched, so the other leg's own stored index is used; the result is 0 when
  // neither has contacts.
  if (seq.score[leg].empty()) leg = OtherSide(leg);
  return seq.score[leg].empty() ? 0 : seq.score[leg][FootKeyContact(seq, key, leg)].locindex;
}

void FootKeyLegAt(const FootstepSequence& seq, TimeValue t, int leg, int& contact, int& footstep,
                  SupportCode& code) {
  contact = footstep = 0;
  code = SupportCode::kNone;
  if (seq.feetKeys.empty() || seq.score[leg].empty()) return;

  const int k = KeyAtOrAfter(seq, t);
  const FootKey& key = seq.feetKeys[k];
  contact = FootKeyContact(seq, key, leg);
  footstep = seq.score[leg][contact].locindex;
  code = SupportLeadingTo(seq, k, t, key.states[leg] == FootState::kLift);
}

void FootKeyAt(const FootstepSequence& seq, TimeValue t, std::array<int, 2>& contacts,
               std::array<int, 2>& footsteps, SupportCode& code) {
  // Each call overwrites `code`, which is why it is worked out again below, with a lift of either
  // foot counting.
  for (const int leg : kSides) FootKeyLegAt(seq, t, leg, contacts[leg], footsteps[leg], code);
  if (seq.feetKeys.empty()) return;
  const int k = KeyAtOrAfter(seq, t);
  code = SupportLeadingTo(seq, k, t, seq.feetKeys[k].Either(FootState::kLift));
}

}  // namespace vantor::tav
