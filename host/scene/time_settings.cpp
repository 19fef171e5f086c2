/*
 * Keeps the frame length and the animate switch in two variables for the whole program, starting
 * at 30 frames a second and not animating.
 */
#include "host/scene/time_settings.h"

#include <algorithm>

namespace vantor {
namespace {

TimeValue ticksPerFrame = kDefaultTicksPerFrame;
bool animating = false;

}  // namespace

TimeValue GetTicksPerFrame() { return ticksPerFrame; }
void SetTicksPerFrame(TimeValue ticks) { ticksPerFrame = std::clamp(ticks, 1, kTicksPerSecond); }

bool Animating() { return animating; }
void SetAnimating(bool on) { animating = on; }

}  // namespace vantor
