// Questions about which footsteps are selected.
#pragma once

#include <optional>

#include "tav/motion/footsteps/footstep_sequence.h"

namespace vantor::tav {

/// Footsteps from `first` to `last`, both included.
struct StepRange {
  int first = 0;
  int last = 0;

  bool operator==(const StepRange&) const = default;
};

/// From the first footstep with either end selected to the last; nothing when none is.
std::optional<StepRange> SelectedSteps(const FootstepSequence& steps);

/// From the first footstep of `range` that has its motion to the last; nothing when none has.
std::optional<StepRange> KeyedStepsWithin(const FootstepSequence& steps, StepRange range);

/// Whether some footsteps are selected, and all between them.
bool IsSelectionContiguous(const FootstepSequence& steps);

void SelectStep(FootstepSequence& steps, int step, bool select);
void ClearStepSelection(FootstepSequence& steps);

}  // namespace vantor::tav
