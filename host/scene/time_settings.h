// How time is counted and whether edits make keys: the same for everything in the program.

#pragma once

#include "host/geom/interval.h"

namespace vantor {

inline constexpr TimeValue kDefaultTicksPerFrame = kTicksPerSecond / 30;

TimeValue GetTicksPerFrame();
/// Held between one tick and one second.
void SetTicksPerFrame(TimeValue ticks);

/// Whether the animate button is down.
bool Animating();
void SetAnimating(bool on);

}  // namespace vantor
