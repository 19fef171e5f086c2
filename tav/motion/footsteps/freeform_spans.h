// Flights that the animator keys by hand.
//
// A freeform mark on a footstep takes the flight after it out of the synthesis. The span of that
// flight runs from the footstep's lift-off (exclusive) to one frame before the next touch-down
// (inclusive), and exists only when no foot is down in between.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"

namespace vantor::tav {

/// The other leg's first footstep after `step`, else its last one before; -1 when it has none.
int FootOtherLegStep(const FootstepSequence& seq, int step);

/// The flight after a footstep, marked or not, and the footstep that ends it. False for the last
/// footstep, and when the other foot is still down or the same foot is down again at its lift-off.
[[nodiscard]] bool FootSpanAfterStep(const FootstepSequence& seq, int step, TimeValue& start,
                                     TimeValue& end, int& next);

/// Remembers in each marked footstep the span that follows it; every other footstep gets 0.
void FootUpdateFreeformSpans(FootstepSequence& seq);

/// After contacts were retimed: drops the marks whose flight has left its remembered span, and
/// hands a mark over to the other foot where that one now lifts last.
void FootRevalidateFreeform(FootstepSequence& seq);

/// Whether `t` lies in the span of a marked footstep.
bool FootInFreeformSpan(const FootstepSequence& seq, TimeValue t);

/// The span that holds `t`, with its marked footstep and the footstep that ends it.
[[nodiscard]] bool FootFreeformSpanAt(const FootstepSequence& seq, TimeValue t, TimeValue& start,
                                      TimeValue& end, int& step, int& next);

/// Whether `t` lies in the contact of a marked footstep, its lift-off included.
bool FootInFreeformStep(const FootstepSequence& seq, TimeValue t);

/// Whether the ticks [t0, t1] lie between a marked footstep's lift-off and the next touch-down.
/// After the last touch-down only the last footstep's mark counts.
bool FootRangeInFreeformSpan(const FootstepSequence& seq, TimeValue t0, TimeValue t1);

}  // namespace vantor::tav
