#include "tav/motion/footsteps/footstep_editing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/limbs/side.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

constexpr int kStandingFrames = 5;

/// Grows by half again, and by at least 16, when full.
void RoomForOneMore(auto& items) {
  constexpr size_t kLeastGrowth = 16;
  if (items.size() < items.capacity()) return;
  items.reserve(items.size() + std::max(items.size() / 2, kLeastGrowth));
}

bool HasStep(const FootstepSequence& seq, int step) { return step >= 0 && step < seq.Count(); }

/// Makes the contacts follow the footsteps from `pos` on, which have moved by `shift` places.
void ShiftStepRefs(FootstepSequence& seq, int pos, int shift) {
  for (LegScore& score : seq.score)
    LegScoreShiftRefs(score, LegScoreStepsBefore(score, pos), shift);
}

/// The contact of the leg's last footstep before `pos`; null when it has none.
FootstepInterval* ContactBefore(FootstepSequence& seq, int leg, int pos) {
  const int count = LegScoreStepsBefore(seq.score[leg], pos);
  return count > 0 ? &seq.score[leg][count - 1] : nullptr;
}

void SwapBits(BitArray& bits, int i, int j) {
  const bool wasSet = bits[i];
  bits.Set(i, bits[j]);
  bits.Set(j, wasSet);
}

/// The last contacts before a new footstep. At least one of them exists.
struct Predecessors {
  FootstepInterval* own;
  FootstepInterval* other;
  bool ownLiftsLast;

  TimeValue LastLift() const { return ownLiftsLast ? own->End() : other->End(); }
};

/// A walking foot lands `overlap` ticks before the other lifts. Where that is too soon for it to
/// have swung, it lands after a normal swing, and the other foot may stay down to carry the step.
TimeValue WalkingStart(const Predecessors& before, TimeValue dur, TimeValue overlap,
                       bool otherMayWait) {
  const auto& [own, other, ownLiftsLast] = before;
  if (!ownLiftsLast && (!own || other->End() - overlap >= own->End())) {
    return other->End() - overlap;
  }
  if (otherMayWait && (!ownLiftsLast || other->time >= own->time)) {
    other->dur = own->End() + dur - overlap - other->time + 1;
  }
  return own->End() + dur - 2 * overlap;
}

/// A jumping foot lands beside the other if that one has landed alone, and otherwise flies anew.
TimeValue JumpingStart(const Predecessors& before, TimeValue gap, TimeValue dur, bool newJump) {
  const auto& [own, other, ownLiftsLast] = before;
  const bool otherIsAlone =
      !own || (!ownLiftsLast && own->End() <= other->time && dur == other->dur);
  return otherIsAlone && !newJump ? other->time : before.LastLift() + gap;
}

}  // namespace

bool FootInsertStep(FootstepSequence& seq, int pos, int leg, TimeValue time, TimeValue dur,
                    Vec4 loc, float dir) {
  if (pos < 0 || pos > seq.Count() || !IsSide(leg)) return false;
  // Storage is found before anything moves, so that running out of it leaves the footsteps whole.
  RoomForOneMore(seq.footsteps);
  RoomForOneMore(seq.score[leg]);

  ShiftStepRefs(seq, pos, +1);
  LegScoreInsert(seq.score[leg], LegScoreStepsBefore(seq.score[leg], pos), time, dur, pos);

  Footstep step;
  step.loc = loc;
  step.dir = dir;
  seq.footsteps.insert(seq.footsteps.begin() + pos, step);
  seq.keyed.Insert(pos, false);
  seq.freeform.Insert(pos, false);
  FootResize(seq, seq.Count());  // The selections grow at their end.

  FootRebuildStepIndex(seq);
  FootClearFreeformBefore(seq, pos);
  return true;
}

bool FootDeleteStep(FootstepSequence& seq, int pos) {
  if (!HasStep(seq, pos) || !LegScoreRemove(seq.score[seq[pos].leg], seq[pos].contact)) {
    return false;
  }
  ShiftStepRefs(seq, pos, -1);

  seq.footsteps.erase(seq.footsteps.begin() + pos);
  for (BitArray* bits : {&seq.startSelected, &seq.endSelected, &seq.keyed, &seq.freeform}) {
    bits->Erase(pos);
  }
  seq.stepRefs.clear();
  FootRebuildStepIndex(seq);
  return true;
}

void FootDropLast(FootstepSequence& seq) { FootDeleteStep(seq, seq.Count() - 1); }

void FootSwapSteps(FootstepSequence& seq, int i, int j) {
  if (!HasStep(seq, i) || !HasStep(seq, j)) return;
  std::swap(seq.Contact(i).locindex, seq.Contact(j).locindex);
  std::swap(seq[i], seq[j]);
  for (BitArray* bits : {&seq.startSelected, &seq.endSelected, &seq.keyed}) SwapBits(*bits, i, j);

  // The remembered spans belong to the marks, which stay.
  std::swap(seq[i].spanStart, seq[j].spanStart);
  std::swap(seq[i].spanEnd, seq[j].spanEnd);

  seq.stepRefs.clear();
  FootUpdateStepMatrix(seq, i);
  FootUpdateStepMatrix(seq, j);
}

void FootClearFreeformBefore(FootstepSequence& seq, int pos) {
  const auto order = [](const FootstepInterval& c) { return std::pair(c.End(), c.locindex); };
  const FootstepInterval* last = ContactBefore(seq, kRight, pos);
  const FootstepInterval* left = ContactBefore(seq, kLeft, pos);
  if (!last || (left && order(*left) > order(*last))) last = left;
  if (last) seq.freeform.Clear(last->locindex);
}

void FootCreateStandingPair(FigureRecord& figure, float x, float y, float z, float dir,
                            float halfSpacing, int firstLeg) {
  FootstepSequence& seq = figure.steps;
  seq.score = {};
  FootResize(seq, 0);

  const Vec4 toTheRight = Vec4(std::sin(dir), 0, std::cos(dir)) * halfSpacing;
  const int first = firstLeg == 0 ? kLeft : kRight;
  for (const int leg : {first, OtherSide(first)}) {
    FootInsertStep(seq, seq.Count(), leg, 0, kStandingFrames * TicksPerFrame(),
                   Vec4(x, y, z) + toTheRight * SideSign(leg), dir);
  }
  seq.refLegLength = figure.MinLegLength();
  seq.refHipHalfWidth = figure.pelvisSize[kHipHalfWidth];
  seq.gravity = figure.gravity;
  FootUpdateStepMatrices(seq);
}

TimeValue FootNewStepStart(FootstepSequence& seq, int pos, int leg, GaitType gait, TimeValue gap,
                           TimeValue dur, TimeValue overlap, bool adjustOther, bool newJump) {
  if (!IsSide(leg)) return kNoStepToFollow;
  const FootstepInterval* right = ContactBefore(seq, kRight, pos);
  const FootstepInterval* left = ContactBefore(seq, kLeft, pos);
  if (!right && !left) return kNoStepToFollow;

  const int lastLeg = left && (!right || right->End() <= left->End()) ? kLeft : kRight;
  const Predecessors before{ContactBefore(seq, leg, pos), ContactBefore(seq, OtherSide(leg), pos),
                            leg == lastLeg};
  if (gait == GaitType::kWalk) {
    const bool otherMayWait = adjustOther && before.other && !seq.keyed[before.other->locindex];
    return WalkingStart(before, dur, overlap, otherMayWait);
  }
  return gait == GaitType::kJump ? JumpingStart(before, gap, dur, newJump)
                                 : before.LastLift() + gap;
}

}  // namespace vantor::tav
