/*
 * Decides from contact times alone whether a new contact fits before a given footstep, and changes
 * nothing.
 */
#include "tav/motion/editing/step_slot.h"

#include <algorithm>

#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

bool AniStepSlotFree(const FigureRecord& figure, TimeValue start, TimeValue end, int n, int leg) {
  const FootstepSequence& steps = figure.steps;
  if (steps.Empty()) return true;
  if (!IsSide(leg) || n < 0 || n > steps.Count()) return false;
  const LegScore& score = steps.score[leg];
  if (n == steps.Count()) return score.empty() || score.back().End() < start;
  if (steps.Contact(n).time <= start) return false;
  // Against a contact from 100 to 200, a start at 200 is free, but an end at 100 is not.
  return std::ranges::none_of(score, [&](const FootstepInterval& contact) {
    return start < contact.End() && contact.time <= end;
  });
}

}  // namespace vantor::tav
