// Runs of selected footsteps: the stretches that bending, stride scaling and deletion work on.
//
// A footstep is selected when either of its ends is. A run is a stretch of consecutive selected
// footsteps in sequence order, bounded by unselected ones or the ends of the sequence.
#pragma once

#include <optional>
#include <vector>

#include "tav/master/footstep_selection.h"
#include "tav/motion/footsteps/footstep_sequence.h"

namespace vantor::tav {

/// The runs that a bend or a stride scale turns or stretches about: each of at least two
/// footsteps, and the one that reaches the last footstep whatever its length. A single footstep
/// in the middle has nothing to turn the trail about.
std::vector<StepRange> ShapedRuns(const FootstepSequence& steps);

/// The first run that starts at `from` or later; nothing when no footstep there is selected.
std::optional<StepRange> SelectedRunFrom(const FootstepSequence& steps, int from);

}  // namespace vantor::tav
