// Footsteps and their gait as text on standard output, for debugging.

#pragma once

#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/tracks/foot_state.h"

namespace vantor::tav {

/// Five characters, such as "touch"; empty for a value that is no state.
const char* FootStateName(FootState state);

/// Four characters, such as "both"; empty for a value that is no code.
const char* SupportCodeName(SupportCode code);

/// The footsteps, then the left and the right score.
void FootPrintSteps(const FootstepSequence& seq);

/// The transitions and the foot keys, one a line.
void FootPrintGait(const FootstepSequence& seq);

/// The transitions, one field a line.
void FootPrintTransitions(const FootstepSequence& seq);

}  // namespace vantor::tav
