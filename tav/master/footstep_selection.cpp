/*
 * Reduces scattered per-footstep flags to one inclusive span by trimming a range from both ends
 * until each end passes a test. Footsteps inside the span are not tested, so it may contain gaps.
 */
#include "tav/master/footstep_selection.h"

namespace vantor::tav {
namespace {

/// `range` with its ends drawn in to footsteps that pass the test.
std::optional<StepRange> Narrowed(StepRange range, auto passes) {
  while (range.first <= range.last && !passes(range.first)) ++range.first;
  while (range.first <= range.last && !passes(range.last)) --range.last;
  if (range.first > range.last) return std::nullopt;
  return range;
}

}  // namespace

std::optional<StepRange> SelectedSteps(const FootstepSequence& steps) {
  // An empty sequence gives the range 0 to -1, which comes out as nothing.
  return Narrowed({0, steps.Count() - 1}, [&](int step) { return steps.Selected(step); });
}

std::optional<StepRange> KeyedStepsWithin(const FootstepSequence& steps, StepRange range) {
  return Narrowed(range, [&](int step) { return steps.keyed[step]; });
}

bool IsSelectionContiguous(const FootstepSequence& steps) {
  StepRange run;
  // With 2, 3 and 5 selected the first run is 2 to 3 but the span is 2 to 5, so the answer is no.
  return FootFirstSelectedRun(steps, run.first, run.last) && run == SelectedSteps(steps);
}

void SelectStep(FootstepSequence& steps, int step, bool select) {
  steps.startSelected.Set(step, select);
  steps.endSelected.Set(step, select);
}

void ClearStepSelection(FootstepSequence& steps) {
  steps.startSelected.ClearAll();
  steps.endSelected.ClearAll();
}

}  // namespace vantor::tav
