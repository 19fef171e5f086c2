// The code that addresses a body part, its key track and its scene nodes.
//
// Codes name the left part first, while limb records hold the right side first.

#pragma once

#include "tav/motion/limbs/side.h"

namespace vantor::tav {

enum class BodyPart : int {
  kLeftArm = 0,
  kRightArm = 1,
  kLeftFingers = 2,  // Digits are keyed with their limb.
  kRightFingers = 3,
  kLeftLeg = 4,
  kRightLeg = 5,
  kLeftToes = 6,
  kRightToes = 7,
  kSpine = 8,
  kTail = 9,
  kHead = 10,
  kPelvis = 11,
  kVertical = 12,  // The three tracks of the body.
  kHorizontal = 13,
  kTurning = 14,
  kFootsteps = 15,
  kNeck = 16,  // Keyed with the head.

  // Markers without a track. For digit ends, the link number is the digit.
  kRightFingerEnds = 17,
  kLeftFingerEnds = 18,
  kLeftToeEnds = 19,
  kRightToeEnds = 20,
  kTailEnd = 21,
  kHeadEnd = 22,
};

inline constexpr int kTrackCount = 17;     ///< Codes below this have a track.
inline constexpr int kBodyPartCount = 23;  ///< With the markers.
inline constexpr int kMaxPartLinks = 16;

constexpr int PartIndex(BodyPart part) { return static_cast<int>(part); }

constexpr bool IsTrack(BodyPart part) {
  return part >= BodyPart::kLeftArm && part <= BodyPart::kNeck;
}

/// An arm or its fingers.
constexpr bool IsArmPart(BodyPart part) {
  return part >= BodyPart::kLeftArm && part <= BodyPart::kRightFingers;
}

/// A leg or its toes.
constexpr bool IsLegPart(BodyPart part) {
  return part >= BodyPart::kLeftLeg && part <= BodyPart::kRightToes;
}

constexpr bool IsLimbPart(BodyPart part) { return IsArmPart(part) || IsLegPart(part); }

/// Fingers or toes.
constexpr bool IsDigitPart(BodyPart part) { return IsLimbPart(part) && PartIndex(part) % 4 >= 2; }

/// The record of a limb part: `kRight` or `kLeft`.
constexpr int PartSide(BodyPart part) { return PartIndex(part) % 2 == 0 ? kLeft : kRight; }

/// The same part on the other side; a part without a side is its own opposite.
constexpr BodyPart OppositePart(BodyPart part) {
  return IsLimbPart(part) ? static_cast<BodyPart>(PartIndex(part) ^ 1) : part;
}

constexpr BodyPart ArmPart(int side) {
  return side == kRight ? BodyPart::kRightArm : BodyPart::kLeftArm;
}
constexpr BodyPart FingersPart(int side) {
  return side == kRight ? BodyPart::kRightFingers : BodyPart::kLeftFingers;
}
constexpr BodyPart LegPart(int side) {
  return side == kRight ? BodyPart::kRightLeg : BodyPart::kLeftLeg;
}
constexpr BodyPart ToesPart(int side) {
  return side == kRight ? BodyPart::kRightToes : BodyPart::kLeftToes;
}

}  // namespace vantor::tav
