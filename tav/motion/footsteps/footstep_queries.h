// What the footsteps say about one tick.
//
// A leg's footstep at a tick is the last one that it has touched down on, or its first when it has
// not touched down yet. Every query is a binary search of the scores.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/foot_state.h"

namespace vantor::tav {

/// The first footstep in sequence order that touches down after `t`; the count when there is none.
int FootFirstStepAfter(const FootstepSequence& seq, TimeValue t);

/// Moves `t` to the next touch-down, if there is one.
void FootNextStartAfter(const FootstepSequence& seq, TimeValue& t);

/// Moves `t` back to a touch-down: the latest one when that foot has lifted again, else the one
/// before it. Two feet that land together count once.
void FootPrevStartBefore(const FootstepSequence& seq, TimeValue& t);

/// Height of the footstep that the figure stands on or is about to land on; 0 without footsteps.
float FootHeightAt(const FootstepSequence& seq, TimeValue t);

/// The state of a foot: planted before its first contact, and in the air when it has none.
FootState FootLegPhaseAt(const FootstepSequence& seq, int leg, TimeValue t);

/// Index of the leg's footstep; 0 for a leg without contacts.
int FootStepIndexAt(const FootstepSequence& seq, int leg, TimeValue t);

/// Position of the leg's footstep, at height 0 while `StepSynthesisActive`. `loc` is left alone for
/// a leg without contacts.
void FootStepPositionAt(const FootstepSequence& seq, Vec4& loc, int leg, TimeValue t);

/// The negated heading of the leg's footstep, or of the other leg's when it has none; else 0.
float FootTurnAt(const FootstepSequence& seq, int leg, TimeValue t);

/// The offset in the ground plane from the farther supporting footstep to `point`, and its length;
/// zero in flight.
float FootSupportOffset(const FootstepSequence& seq, const Vec4& point, TimeValue t, Vec4& offset);

}  // namespace vantor::tav
