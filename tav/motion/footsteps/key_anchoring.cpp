/*
 * Two pairs of functions write and read the same marks on graph points: in one pair `stepIndex`
 * counts support transitions, in the other a leg's contacts. A graph must therefore be retimed by
 * the partner of the function that anchored it, and anchored before the footsteps move. Retiming
 * rewrites the points' frames first and the graph's handles after them.
 */
#include "tav/motion/footsteps/key_anchoring.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/limbs/side.h"
#include "tav/motion/tracks/key_times.h"

namespace vantor::tav {
namespace {

/// The share of their fraction that keys after the last contact record.
constexpr float kAfterLastShare = 0.75f;

/// Rounded half up, before `from` as well as after it.
TimeValue TickAtFraction(TimeValue from, TimeValue to, float fraction) {
  // Between 100 and 90, a fraction of 0.17 is -1.7 ticks; adding 0.5 and flooring gives -2 and so
  // 98, where a bare cast would give 99.
  return from + static_cast<TimeValue>(std::floor(static_cast<double>(to - from) * fraction + 0.5));
}

TimeValue AnchoredTick(const FootstepSequence& seq, const LegScore& score, const KeyMarks& anchor) {
  const int last = static_cast<int>(score.size()) - 1;
  // The score must not be empty here. An index beyond a shortened score falls to its last contact.
  const int index = std::clamp(anchor.stepIndex, 0, last);
  const FootstepInterval& contact = score[index];
  switch (anchor.anchorKind) {
    case AnchorKind::kInContact:
      return TickAtFraction(contact.time, contact.End(), anchor.stepFraction);
    case AnchorKind::kInGap:
      // No next contact is left to bound the gap, so the key goes to the lift-off.
      if (index == last) return contact.End();
      return TickAtFraction(contact.End(), score[index + 1].time, anchor.stepFraction);
    case AnchorKind::kBeforeFirst:
      return TickAtFraction(FootStartFrame(seq), contact.time, anchor.stepFraction);
    case AnchorKind::kAfterLast:
      break;
  }
  return contact.End() + anchor.anchorOffset;
}

}  // namespace

void AnchorKeysToTransitions(const FootstepSequence& seq, TimingGraph& graph) {
  if (seq.trans.empty()) return;
  // `phase` only moves forward, so the points must be in time order. A key on a start tick belongs
  // to the phase that starts there.
  int phase = 0;
  for (int i = 0; i < graph.Count(); ++i) {
    const TimeValue t = graph.Frame(i);
    while (phase + 1 < std::ssize(seq.trans) && t >= seq.trans[phase + 1].start) ++phase;
    graph.Marks(i).stepIndex = phase;
    // With start 0 and period 1760, a key at 880 is stored as 0.5.
    graph.Marks(i).stepFraction = TickFraction(t - seq.trans[phase].start, seq.trans[phase].period);
  }
}

void RetimeKeysFromTransitions(const FootstepSequence& seq, TimingGraph& graph) {
  for (GraphPoint& point : graph.EditPoints()) {
    if (point.stepIndex < 0 || point.stepIndex >= std::ssize(seq.trans)) continue;
    const Transition& phase = seq.trans[point.stepIndex];
    point.frame = TickAtFraction(phase.start, phase.start + phase.period, point.stepFraction);
  }
  ComputeGraphHandles(graph);
}

LegPhase LegPhaseOfFrame(const FootstepSequence& seq, int leg, TimeValue t, TimeValue first,
                         TimeValue last) {
  const LegScore& score = seq.score[leg];
  if (score.empty()) return {};
  const auto stretch = [t](int contact, AnchorKind kind, TimeValue from, TimeValue to) {
    return LegPhase{contact, kind, from, to - from, TickFraction(t - from, to - from)};
  };

  // For a contact from 100 to 200, tick 200 still gives fraction 1 within it, and 201 lies past
  // it.
  const int i = LegScoreEndedBy(score, t - 1);  // A contact includes its lift-off.
  // This test must come first, as there is no `score[i]` past the end.
  if (i == std::ssize(score))
    return stretch(i - 1, AnchorKind::kAfterLast, score.back().End(), last);
  if (t >= score[i].time) return stretch(i, AnchorKind::kInContact, score[i].time, score[i].End());
  if (i == 0) return stretch(0, AnchorKind::kBeforeFirst, first, score[0].time);
  return stretch(i - 1, AnchorKind::kInGap, score[i - 1].End(), score[i].time);
}

void AnchorLegKeysToScores(const FootstepSequence& seq, FigureRecord& figure) {
  for (const int leg : kSides) {
    if (seq.score[leg].empty()) continue;
    TimingGraph& graph = figure.leg[leg].path.graph;
    for (int i = 0; i < graph.Count(); ++i) {
      const TimeValue t = graph.Frame(i);
      const LegPhase phase =
          LegPhaseOfFrame(seq, leg, t, GraphFirstFrame(graph), GraphLastFrame(graph));
      const bool afterLast = phase.kind == AnchorKind::kAfterLast;
      KeyMarks& anchor = graph.Marks(i);
      anchor.stepIndex = phase.contact;
      anchor.anchorKind = phase.kind;
      anchor.anchorBase = phase.base;
      anchor.stepFraction = afterLast ? kAfterLastShare * phase.fraction : phase.fraction;
      // After the last contact this is the ticks since lift-off, which retiming adds back;
      // elsewhere it is the stretch's length, which retiming does not read.
      anchor.anchorOffset = afterLast ? t - phase.base : phase.span;
    }
  }
}

void RetimeLegKeysFromScores(const FootstepSequence& seq, FigureRecord& figure) {
  for (const int leg : kSides) {
    if (seq.score[leg].empty()) continue;
    TimingGraph& graph = figure.leg[leg].path.graph;
    for (GraphPoint& point : graph.EditPoints()) {
      point.frame = AnchoredTick(seq, seq.score[leg], point);
    }
    ComputeGraphHandles(graph);
  }
}

}  // namespace vantor::tav
