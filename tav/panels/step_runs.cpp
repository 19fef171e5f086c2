/*
 * Finds stretches of consecutive selected footsteps by scanning the sequence forward, each search
 * resuming just past the previous run.
 */
#include "tav/panels/step_runs.h"

#include <algorithm>

namespace vantor::tav {

std::optional<StepRange> SelectedRunFrom(const FootstepSequence& steps, int from) {
  // A negative start counts as 0.
  int first = std::max(from, 0);
  while (first < steps.Count() && !steps.Selected(first)) ++first;
  if (first >= steps.Count()) return std::nullopt;
  int last = first;
  while (last + 1 < steps.Count() && steps.Selected(last + 1)) ++last;
  return StepRange{first, last};
}

std::vector<StepRange> ShapedRuns(const FootstepSequence& steps) {
  std::vector<StepRange> runs;
  for (auto run = SelectedRunFrom(steps, 0); run; run = SelectedRunFrom(steps, run->last + 1)) {
    // Of ten footsteps with 2, 4, 5 and 9 selected, the runs are 4 to 5 and 9 to 9; the lone 2 is
    // left out.
    const bool reachesEnd = run->last == steps.Count() - 1;
    if (reachesEnd || run->last > run->first) runs.push_back(*run);
  }
  return runs;
}

}  // namespace vantor::tav
