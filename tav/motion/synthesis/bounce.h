// The dip of the body during a short contact between two flights.
//
// Two power curves meet, level, at the lowest point. The first starts at the landing height with
// the landing speed; the second ends at the take-off height with the take-off speed. Each exponent
// follows from its half's depth, duration and speed. Speeds are in units a tick, and `drop` is how
// far the take-off lies below the landing.

#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

/// Below this exponent a half would have to keep its full speed to the very bottom.
inline constexpr float kLeastBounceExponent = 0.01f;

/// The dip is at least this many times the difference between the two heights.
inline constexpr float kDepthOverDrop = 1.2f;

constexpr float AirLargerFloat(float a, float b) { return a <= b ? b : a; }

/// Height relative to the landing, `elapsed` ticks into a contact of `duration` ticks that should
/// dip `depth` below the take-off. The dip is made shallower where the speeds cannot carry it.
float AirBounceOffset(float landingSpeed, float takeoffSpeed, float drop, float depth,
                      TimeValue elapsed, TimeValue duration);

/// Exponent of the speed curve that covers `depth` in `ticks`, between `speed` and rest. At 0 the
/// speed is constant; below 0 there is no such curve. Without depth it is as large as can be.
float AirBounceExponent(float depth, float speed, TimeValue ticks);

/// Whether either half is too deep for its speed and duration.
bool AirBounceExponentLow(float landingSpeed, float takeoffSpeed, float drop, float depth,
                          TimeValue fallTicks, TimeValue riseTicks);

/// Reduces `depth` to what the weaker half can cover, but not below `minDepth`.
void AirBounceFitDepth(float landingSpeed, float takeoffSpeed, float drop, float minDepth,
                       float& depth, TimeValue fallTicks, TimeValue riseTicks);

}  // namespace vantor::tav
