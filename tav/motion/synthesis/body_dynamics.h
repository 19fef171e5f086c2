// Height of the pelvis under gravity.
//
// A flight is a parabola from take-off to landing, so its duration and the heights of its ends
// decide both vertical speeds. The body gathers the one in a crouch and absorbs the other in a
// compression, each blended with the height that the legs give. Where only a short contact parts
// two flights, a single bounce takes the place of both.

#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

struct FigureRecord;

/// The figure's gravity in units a tick squared; it is given for frames of 160 ticks.
float GravityPerTick(const FigureRecord& figure);

/// Rebuilds the figure's flights from its Body Vertical keys. Due after every change of them.
void AniBuildAirPeriods(FigureRecord& figure);

/// The pelvis height that gravity demands at `t`, and in `weight` how much it counts against the
/// height from the legs: 1 in flight, 0 far from any. Records the figure's `airPhase`.
float AniBodyHeightAt(FigureRecord& figure, TimeValue t, float& weight);

/// Upward speed, in units a tick, of a flight that lands `rise` higher after `duration` ticks under
/// a gravity of `g` units a tick squared. A speed that would point down becomes a very small one.
void AirTakeoffSpeed(float& speed, float rise, TimeValue duration, float g);

/// The downward speed at the end of the same flight.
void AirLandingSpeed(float& speed, float rise, TimeValue duration, float g);

}  // namespace vantor::tav
