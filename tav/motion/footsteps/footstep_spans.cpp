/*
 * Cuts runs of footsteps out of a sequence, and puts them into another by insertion or by
 * replacing its tail. Extraction shifts times so that the clip's first footstep lands at tick 0;
 * inserting and pasting add an offset back. Extraction and pasting share `AppendSteps`, while
 * insertion goes through `FootInsertStep` one footstep at a time. The clip must be a different
 * object from the sequence it is cut from or put into, since the destination is overwritten first.
 */
#include "tav/motion/footsteps/footstep_spans.h"

#include <algorithm>
#include <iterator>

#include "tav/motion/footsteps/footstep_editing.h"
#include "tav/motion/limbs/side.h"

namespace vantor::tav {
namespace {

/// The leg's first contact at or after sequence position `pos`; null when there is none.
const FootstepInterval* ContactFrom(const LegScore& score, int pos) {
  const int index = LegScoreStepsBefore(score, pos);
  return index < std::ssize(score) ? &score[index] : nullptr;
}

/// Gives the footsteps of `dst` from `pos` on the places and contacts of footsteps first..last of
/// `src`, `shift` ticks later. The scores of `dst` must end before `pos`.
void AppendSteps(FootstepSequence& dst, int pos, const FootstepSequence& src, int first, int last,
                 TimeValue shift) {
  // Resizing comes first so that the new footsteps exist to be filled. Pushing in sequence order
  // keeps each score in time order, because the two orders agree within a leg of `src`.
  FootResize(dst, pos + last - first + 1);
  for (int from = first, to = pos; from <= last; ++from, ++to) {
    const FootstepInterval& contact = src.Contact(from);
    dst.score[src[from].leg].push_back({contact.time + shift, contact.dur, to});
    dst[to].loc = src[from].loc;
    dst[to].dir = src[from].dir;
  }
  FootRebuildStepIndex(dst);
}

}  // namespace

void FootExtractSpan(const FootstepSequence& src, FootstepSequence& clip, int first, int last,
                     std::array<TimeValue, 2>& firstTimes, std::array<TimeValue, 2>& spanEnds) {
  clip.score = {};
  FootResize(clip, 0);
  firstTimes = spanEnds = {};
  if (first < 0 || last < first || last >= src.Count()) return;

  const TimeValue base = src.Contact(first).time;
  for (const int leg : kSides) {
    const FootstepInterval* opening = ContactFrom(src.score[leg], first);
    const FootstepInterval* following = ContactFrom(src.score[leg], last + 1);
    firstTimes[leg] = opening ? opening->time : base;
    // A next touch-down at 400 ends the leg's span at 399. Without one, the span runs to the
    // latest lift-off of either leg.
    spanEnds[leg] = following ? following->time - 1 : FootEndFrame(src);
  }
  AppendSteps(clip, 0, src, first, last, -base);
  // `AppendSteps` carries only place, heading and contact, so the tilt has to be copied here.
  for (int i = 0; i < clip.Count(); ++i) clip[i].placement = src[first + i].placement;
}

void FootInsertSpan(const FootstepSequence& clip, const FootstepSequence& src,
                    FootstepSequence& dst, int pos, TimeValue timeOffset) {
  FootCopy(dst, src);
  for (int i = 0; i < clip.Count(); ++i) {
    const FootstepInterval& contact = clip.Contact(i);
    FootInsertStep(dst, pos + i, clip[i].leg, timeOffset + contact.time, contact.dur, clip[i].loc,
                   clip[i].dir);
  }
}

bool FootPasteSpan(const FootstepSequence& clip, const FootstepSequence& src, int pos,
                   FootstepSequence& dst, std::array<TimeValue, 2>& firstTimes) {
  if (pos < 0 || pos >= src.Count()) return false;
  const TimeValue base = src.Contact(pos).time;

  FootCopy(dst, src);
  // Contacts from `pos` on must go before `AppendSteps` pushes the clip's, or the scores would be
  // out of order.
  for (LegScore& score : dst.score) score.resize(LegScoreStepsBefore(score, pos));
  const LegScore& otherLeg = dst.score[OtherSide(src[pos].leg)];
  // If footsteps 4 and 5 land together and `pos` is 5, footstep 4 survives the cut with the same
  // touch-down as the clip's start. It is then the last one left on the other leg.
  const bool landedTogether = !otherLeg.empty() && otherLeg.back().time == base;

  AppendSteps(dst, pos, clip, 0, clip.Count() - 1, base);
  for (int step = pos; step < dst.Count(); ++step) dst.keyed.Set(step);
  if (landedTogether) FootDeleteStep(dst, pos - 1);  // The clip replaces the whole landing.
  // By now `dst` has been rewritten, so a caller that gets false here must discard it.
  if (FootScoresOverlap(dst)) return false;

  for (const int leg : kSides) {
    firstTimes[leg] = base + (clip.score[leg].empty() ? 0 : clip.score[leg].front().time);
  }
  return true;
}

bool FootScoresOverlap(const FootstepSequence& seq) {
  const auto meet = [](const FootstepInterval& a, const FootstepInterval& b) {
    // Contacts that merely touch count as well: one ending at 200 meets one starting at 200. Only
    // neighbours on the same leg are compared, so the two feet may be down together.
    return a.End() >= b.time;
  };
  return std::ranges::any_of(seq.score, [&](const LegScore& score) {
    return std::ranges::adjacent_find(score, meet) != score.end();
  });
}

}  // namespace vantor::tav
