// The flights of a motion: the stretches in which neither foot is on the ground.
//
// They are derived from the Body Vertical track and rebuilt, never edited; see `body_dynamics.h`.

#pragma once

#include <vector>

#include "host/geom/interval.h"

namespace vantor::tav {

struct AirPeriod {
  TimeValue ground = 0;  ///< Ticks on the ground since the previous landing, or since tick 0.
  TimeValue start = 0;   ///< Take-off.
  int startKey = 0;      ///< The Body Vertical key at the take-off.
  TimeValue duration = 0;
  TimeValue end = 0;       ///< Landing.
  int endKey = 0;          ///< The Body Vertical key at the landing.
  float takeoffSpeed = 0;  ///< Upward, units a tick.
  float landingSpeed = 0;  ///< Downward, units a tick.

  bool operator==(const AirPeriod&) const = default;
};

struct AirPeriodList {
  std::vector<AirPeriod> periods;  ///< In time order.

  /// Stands in for the period after the last. It holds the take-off of a flight that never lands.
  AirPeriod terminator;

  bool operator==(const AirPeriodList&) const = default;
};

/// Where the last evaluated height lay in a flight.
enum class AirPhase : int {
  kTakeoff = 0,
  kFlight = 1,
  kOnGround = 2,  ///< Crouching, absorbing a landing, or bouncing between two flights.
  kLanding = 3,
};

/// Gives back spare storage.
inline void ShrinkAirPeriods(AirPeriodList& list) { list.periods.shrink_to_fit(); }

/// Copies the periods and the terminator.
inline void CopyAirPeriods(AirPeriodList& dst, const AirPeriodList& src) { dst = src; }

}  // namespace vantor::tav
