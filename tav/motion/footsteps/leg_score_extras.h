// Building a leg's contacts one after another, which the footstep operations do not use: they
// insert each contact where it belongs.
#pragma once

#include "tav/motion/footsteps/leg_score.h"

namespace vantor::tav {

/// The time that makes `LegScoreAppend` place a contact relative to the last one.
inline constexpr TimeValue kAfterLastContact = -1;

/// Appends a contact and returns its index. With `kAfterLastContact` as its time it starts `gap`
/// ticks after the last contact ends, or at 0 in an empty score.
int LegScoreAppend(LegScore& score, TimeValue time, TimeValue gap, TimeValue dur, int locindex);

}  // namespace vantor::tav
