// Runs of footsteps on the clipboard.
//
// A clip is an ordinary sequence whose first footstep touches down at tick 0. It carries places,
// headings and timing, but no freeform marks.

#pragma once

#include <array>

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"

namespace vantor::tav {

/// Makes `clip` the footsteps first..last of `src`. Each leg's keys belong to the run from its
/// first touch-down at or after footstep `first` (`firstTimes`; the run's start when there is none)
/// to the tick before its first touch-down after footstep `last` (`spanEnds`), in `src`'s time.
void FootExtractSpan(const FootstepSequence& src, FootstepSequence& clip, int first, int last,
                     std::array<TimeValue, 2>& firstTimes, std::array<TimeValue, 2>& spanEnds);

/// Makes `dst` a copy of `src` with the clip's footsteps, unkeyed and `timeOffset` ticks later,
/// inserted at `pos`.
void FootInsertSpan(const FootstepSequence& clip, const FootstepSequence& src,
                    FootstepSequence& dst, int pos, TimeValue timeOffset);

/// Makes `dst` the footsteps of `src` before `pos`, followed by the clip, keyed and starting when
/// footstep `pos` did. `firstTimes` is each leg's first pasted touch-down, or the start of the
/// paste for a leg that the clip lacks. False when `pos` is no footstep or contacts would overlap.
[[nodiscard]] bool FootPasteSpan(const FootstepSequence& clip, const FootstepSequence& src, int pos,
                                 FootstepSequence& dst, std::array<TimeValue, 2>& firstTimes);

/// Whether a contact of either leg reaches or passes the start of the next.
bool FootScoresOverlap(const FootstepSequence& seq);

}  // namespace vantor::tav
