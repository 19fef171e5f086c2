// The phases of a stride, as foot keys, limb keys and body keys record them.
#pragma once

namespace vantor::tav {

/// Where a foot is in its stride. The values are stored in files.
///
/// The body's keys use the same codes for the figure as a whole: kTouch is a landing, kLift a
/// take-off, kTrans flight, kPlant a key between the two, and kWalk a key of unbroken support.
enum class FootState : int {
  kWalk = -1,
  kTouch = 0,  ///< Lands now.
  kPlant = 1,  ///< Stays down.
  kLift = 2,   ///< Leaves now.
  kTrans = 3,  ///< In the air, on its way to the next footstep.
  kStill = 4,
};

/// Whether a key borders on a flight of the whole body. The values are stored in files.
enum class GaitState : int { kOrdinary = 0, kFlight = 1 };

/// True from touch to lift, both included.
constexpr bool IsGrounded(FootState state) { return state < FootState::kTrans; }

/// True for the two ends of a contact, whose times belong to the footstep and not to the animator.
constexpr bool IsContactEdge(FootState state) {
  return state == FootState::kTouch || state == FootState::kLift;
}

/// The gait state between two keys: flight if either says so.
constexpr GaitState GaitStateBetween(GaitState a, GaitState b) {
  return a == GaitState::kOrdinary && b == GaitState::kOrdinary ? GaitState::kOrdinary
                                                                : GaitState::kFlight;
}

}  // namespace vantor::tav
