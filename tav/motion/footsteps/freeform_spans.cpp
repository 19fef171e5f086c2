#include "tav/motion/footsteps/freeform_spans.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/limbs/side.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

struct Span {
  TimeValue start = 0;
  TimeValue end = 0;
  int next = 0;
};

/// The footstep on which the other leg than that of `step` stays down past `t`.
std::optional<int> OtherLegDownAt(const FootstepSequence& seq, int step, TimeValue t) {
  const int other = FootOtherLegStep(seq, step);
  if (other < 0) return std::nullopt;
  const LegScore& score = seq.score[seq[other].leg];
  int contact = 0;
  if (!LegScoreIntervalAt(score, t, seq[other].contact, contact)) return std::nullopt;
  return score[contact].locindex;
}

std::optional<Span> SpanAfter(const FootstepSequence& seq, int step) {
  if (step < 0 || step + 1 >= seq.Count() || seq.Contact(step).dur <= 0) return std::nullopt;
  const TimeValue lift = seq.Contact(step).End();
  if (OtherLegDownAt(seq, step, lift)) return std::nullopt;

  const LegScore& own = seq.score[seq[step].leg];
  const int following = seq[step].contact + 1;
  if (following < std::ssize(own) && own[following].time <= lift) return std::nullopt;

  for (int next = step + 1; next < seq.Count(); ++next) {
    const TimeValue landing = seq.Contact(next).time;
    if (landing > lift) return Span{lift, landing - TicksPerFrame(), next};
  }
  return std::nullopt;
}

/// Whether either end of `span` lies within the span that `step` remembers.
bool MeetsRemembered(const Span& span, const Footstep& step) {
  const auto within = [&](TimeValue t) { return step.spanStart <= t && t <= step.spanEnd; };
  return within(span.start) || within(span.end);
}

void Remember(Footstep& step, const Span& span) {
  step.spanStart = span.start;
  step.spanEnd = span.end;
}

/// Passes the mark of `step` to `heir`, the other foot's footstep that is down as long or longer,
/// if the flight after that one is still the flight which was marked.
void HandMarkOver(FootstepSequence& seq, int step, int heir) {
  seq.freeform.Clear(step);
  const std::optional<Span> span = SpanAfter(seq, heir);
  if (!span || !MeetsRemembered(*span, seq[step])) return;

  if (seq.Contact(step).End() == seq.Contact(heir).End() && heir < step) {
    seq.freeform.Set(step);  // Of two feet that lift together, the later footstep has the mark.
    seq.freeform.Clear(heir);
  } else if (!seq.freeform[heir]) {
    seq.freeform.Set(heir);
    Remember(seq[heir], *span);
  }
}

}  // namespace

int FootOtherLegStep(const FootstepSequence& seq, int step) {
  const LegScore& other = seq.score[OtherSide(seq[step].leg)];
  if (other.empty()) return -1;
  const int following = LegScoreStepsBefore(other, step);
  return following < std::ssize(other) ? other[following].locindex : other.back().locindex;
}

bool FootSpanAfterStep(const FootstepSequence& seq, int step, TimeValue& start, TimeValue& end,
                       int& next) {
  const std::optional<Span> span = SpanAfter(seq, step);
  if (!span) return false;
  start = span->start;
  end = span->end;
  next = span->next;
  return true;
}

void FootUpdateFreeformSpans(FootstepSequence& seq) {
  for (int step = 0; step < seq.Count(); ++step) {
    Remember(seq[step], seq.freeform[step] ? SpanAfter(seq, step).value_or(Span{}) : Span{});
  }
}

void FootRevalidateFreeform(FootstepSequence& seq) {
  for (int step = 0; step < seq.Count(); ++step) {
    if (!seq.freeform[step]) continue;
    const std::optional<Span> span = SpanAfter(seq, step);
    const TimeValue lastFrameDown = seq.Contact(step).End() - TicksPerFrame();
    if (span && !MeetsRemembered(*span, seq[step])) {
      seq.freeform.Clear(step);
    } else if (const std::optional<int> heir = OtherLegDownAt(seq, step, lastFrameDown)) {
      HandMarkOver(seq, step, *heir);
    }
  }
}

bool FootInFreeformSpan(const FootstepSequence& seq, TimeValue t) {
  TimeValue start = 0, end = 0;
  int step = 0, next = 0;
  return FootFreeformSpanAt(seq, t, start, end, step, next);
}

bool FootFreeformSpanAt(const FootstepSequence& seq, TimeValue t, TimeValue& start, TimeValue& end,
                        int& step, int& next) {
  if (seq.freeform.NumberSet() == 0) return false;

  // A span that holds `t` ends at a touch-down after `t`, and no later than its own foot's next
  // one. That rules out all but the last footstep of each leg before the first such touch-down.
  const int firstAfter = FootFirstStepAfter(seq, t);
  bool found = false;
  for (const LegScore& score : seq.score) {
    const int from = std::max(LegScoreStepsBefore(score, firstAfter) - 1, 0);
    for (int i = from; i < std::ssize(score) && score[i].End() < t; ++i) {
      const int candidate = score[i].locindex;
      if (!seq.freeform[candidate] || (found && step < candidate)) continue;
      const std::optional<Span> span = SpanAfter(seq, candidate);
      if (!span || t > span->end) continue;
      start = span->start;
      end = span->end;
      next = span->next;
      step = candidate;
      found = true;
    }
  }
  return found;
}

bool FootInFreeformStep(const FootstepSequence& seq, TimeValue t) {
  for (const LegScore& score : seq.score) {
    for (int i = LegScoreEndedBy(score, t - 1); i < std::ssize(score) && score[i].time <= t; ++i) {
      if (seq.freeform[score[i].locindex]) return true;
    }
  }
  return false;
}

bool FootRangeInFreeformSpan(const FootstepSequence& seq, TimeValue t0, TimeValue t1) {
  const int before = FootFirstStepAfter(seq, t1) - 1;
  if (before < 0 || !seq.freeform[before]) return false;
  return before == seq.Count() - 1 || seq.Contact(before).End() <= t0;
}

}  // namespace vantor::tav
