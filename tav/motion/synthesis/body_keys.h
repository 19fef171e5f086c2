// The body's path over the ground and its heading.
//
// The body is put over the supporting foot in the middle of each step. That zigzag is smoothed,
// given keys at take-offs and landings so that flights run straight, and respaced toward an even
// speed.

#pragma once

#include <array>

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"

namespace vantor::tav {

/// Appends the Body Horizontal, Body Turning and pelvis keys of the whole motion.
void AniBodyKeysFromFootsteps(FootstepSequence& seq, FigureRecord& figure);

/// Replaces the Body Horizontal and Body Turning keys of the ticks [a, b], each unless its kind is
/// to be kept.
void AniBodyKeysInRange(FootstepSequence& seq, FigureRecord& figure, TimeValue a, TimeValue b);

/// Turns the body, upright, to the heading of its support at foot key `k`; to 0 in flight.
/// `current` holds each leg's footstep.
void FootKeyBodyYaw(const FootstepSequence& seq, FigureRecord& figure, int k,
                    const std::array<int, 2>& current);

/// Keys the body over its support at tick `t`, if foot key `k` of `count` is an end of the motion,
/// the middle of a single support, or the middle of a double support next to a flight. With
/// `append` the pelvis is keyed too, and the options to keep keys are not consulted.
void AutoInsertBodyKeys(FigureRecord& figure, int k, GaitState gait,
                        const std::array<FootState, 2>& states, bool append, int count,
                        TimeValue t);

/// Gives the body's path a key at each take-off and landing in [a, b] that has none.
void AutoTakeoffLandingKeys(const FootstepSequence& seq, FigureRecord& figure, TimeValue a,
                            TimeValue b);

/// Slides the take-off keys, and the walking keys that follow a stand, among first..last along the
/// path toward an even speed, but no farther than `limit` from their support. Returns the last
/// index considered.
int AutoRespaceHorizontalKeys(FigureRecord& figure, float limit, int first, int last);

/// Widens [a, b] to all the ticks at which the body's splines feel a change of the keys inside.
void AutoRegenFrameSpan(const FigureRecord& figure, TimeValue a, TimeValue b, TimeValue& start,
                        TimeValue& end);

}  // namespace vantor::tav
