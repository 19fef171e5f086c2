// One posture of an arm or leg, with its hand or foot and digits.
//
// The same record is a key of the limb's track and the limb's current posture, so setting a key is
// a copy. Quaternions are Vec4, and start as the identity.
#pragma once

#include <array>

#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/foot_state.h"

namespace vantor::tav {

inline constexpr int kMaxDigits = 5;
inline constexpr int kMaxDigitLinks = 3;
inline constexpr int kMaxLimbJoints = 4;

/// A finger or toe.
struct DigitPose {
  /// Bend of the second and third link, radians. The last value drives nothing.
  std::array<float, kMaxDigitLinks> joints{};
  Vec4 quat;  ///< Orientation of the first link on its base.

  bool operator==(const DigitPose&) const = default;
};

/// A hand or foot.
struct LimbPose {
  std::array<float, 3> endAngles{};  ///< A foot's tilt on its footstep, radians; [1] is the pitch.
  Vec4 relativeEndQuat;              ///< Orientation relative to the link that it hangs from.
  Vec4 offsetQuat;  ///< A swing key's orientation relative to that of the default swing.
  Vec4 endQuat;     ///< Orientation in figure space, or in the followed object's.
  std::array<DigitPose, kMaxDigits> digits;

  bool operator==(const LimbPose&) const = default;
};

/// The space in which a key holds the limb's end. The values are stored in files.
enum class EndLock : int {
  kBody = 0,    ///< The limb's own frame: the end moves with the body.
  kFigure = 1,  ///< Figure space: the end stays put.
  kObject = 2,  ///< The space of the object that the limb follows.
};

struct LimbKey {
  /// Radians. [0] is the interior angle at the elbow or knee. A four-link leg adds [1], the bend of
  /// its third link, and [2] and [3], that link's pitch and heading.
  std::array<float, kMaxLimbJoints> jnt{};
  Vec4 pos;         ///< The end in the limb's frame.
  Vec4 figureEnd;   ///< The end in figure space, or in the followed object's.
  Vec4 swingShape;  ///< A swing key's place between lift and touch: along, height, sideways ratios.
  Vec4 rot;         ///< Unit normal of the limb's plane.
  float swivel = 0;  ///< Turn of that plane about the line from base to end, radians.
  GaitState gaitState = GaitState::kOrdinary;
  FootState state = FootState::kTouch;
  Vec4 upperQuat;                                  ///< Orientation of the upper link.
  std::array<float, 2> clavicleAngles{-0.12f, 0};  ///< Arms only, radians.
  float weight =
      0;  ///< From 0, interpolate the joints, to 1, interpolate the end and solve for it.
  EndLock endLock = EndLock::kBody;
  LimbPose pose;

  bool operator==(const LimbKey&) const = default;
};

/// These copy everything but each digit's last joint value.
void CopyDigitPose(DigitPose& dst, const DigitPose& src);
void CopyLimbPose(LimbPose& dst, const LimbPose& src);
void CopyLimbKey(LimbKey& dst, const LimbKey& src);
inline constexpr auto& AssignLimbKey = CopyLimbKey;

}  // namespace vantor::tav
