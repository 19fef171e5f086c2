// What the footsteps imply for the whole figure: which legs carry it, and when each foot changes
// state. `gait.h` derives these records from the two legs' contacts.

#pragma once

#include <array>

#include "host/geom/interval.h"
#include "tav/motion/tracks/foot_state.h"

namespace vantor::tav {

/// Which legs are on the ground. Bit n stands for leg n.
enum class SupportCode : int { kNone = 0, kRight = 1, kLeft = 2, kBoth = 3 };

/// The start of a support phase: a moment at which the set of supporting legs changes.
struct Transition {
  int stepleg0 = 0;  ///< The right leg's contact: the one that it is on, leaves now or awaits.
  int stepleg1 = 0;  ///< The same for the left leg.
  TimeValue start = 0;
  TimeValue period = 0;  ///< Until the next transition, plus one frame; 200 frames for the last.
  SupportCode code = SupportCode::kNone;
  GaitState gaitState = GaitState::kOrdinary;

  bool operator==(const Transition&) const = default;
};

/// A moment at which motion is keyed: the start or the middle of a support phase.
struct FootKey {
  TimeValue frame = 0;
  GaitState gaitState = GaitState::kOrdinary;
  std::array<int, 2> stepIndices{};  ///< Each leg's contact, as in its transition.
  std::array<FootState, 2> states{};
  TimeValue in_period = 0;  ///< Its transition's period.
  SupportCode code = SupportCode::kNone;

  bool Either(FootState state) const { return states[0] == state || states[1] == state; }
  bool Both(FootState state) const { return states[0] == state && states[1] == state; }

  /// Whether one foot stays down while the other swings.
  bool OnOneFoot() const { return Either(FootState::kPlant) && Either(FootState::kTrans); }

  bool operator==(const FootKey&) const = default;
};

}  // namespace vantor::tav
