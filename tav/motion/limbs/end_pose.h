// Orientation of a hand or foot, and the pose of its digits.
//
// A pose holds the orientation three ways: as heading, pitch and roll (what a planted foot is keyed
// by), as a quaternion in figure space, and as a quaternion relative to the frame that the end
// hangs from (what is drawn). The angles count from a quarter turn about z, which lays a foot flat.

#pragma once

#include "tav/motion/limbs/limb_record.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/limb_key.h"
#include "tav/motion/tracks/limb_path.h"

namespace vantor::tav {

/// Indices into `LimbPose::endAngles`.
inline constexpr int kEndHeading = 0;
inline constexpr int kEndPitch = 1;  ///< Negative raises the heel.
inline constexpr int kEndRoll = 2;

/// The orientation of an end whose three angles are 0, as a quaternion and as a frame.
Vec4 QuatQuarterTurnZ();
Mat4 EndQuarterTurn();

/// The figure-space quaternion from the three angles.
void PoseAnglesToEndQuat(LimbPose& pose);

/// From the angles of `curpos`: its figure-space quaternion and the rotation of `endWorld`.
void LimbPoseAnglesToEnd(LimbRecord& limb);

/// The same, and the relative quaternion against `parent`.
void LimbUpdateEndOrientation(LimbRecord& limb, const Mat4& parent);

/// Sets the angles and orients the end by them, with `endWorld` at the origin.
void LimbSetEndAngles(LimbRecord& limb, float heading, float pitch, float roll);

/// Lays the end flat against its parent frame.
void LimbResetEndOrientation(LimbRecord& limb);

/// The end's position and orientation in `targetFrame`. The outputs may be members of `curpos`.
void LimbEndInReferenceFrame(LimbRecord& limb, Vec4& position, Vec4& orientation);

/// Reads the end quaternion as given in `targetFrame`, and derives the relative quaternion against
/// `parent`. With `blend`, moves there from its present value only by the weight of `curpos`.
void LimbEndRelativeTo(LimbRecord& limb, const Mat4& parent, bool blend);

/// Straightens every digit of `curpos`.
void LimbResetDigitPoses(LimbRecord& limb);

/// Spreads `angle` evenly over the joints of each digit. An angle of 0 changes nothing.
void LimbCurlDigits(LimbRecord& limb, float angle);

/// `DigitPoseAdjust` on one digit of `curpos`.
void LimbAdjustDigit(LimbRecord& limb, int digit, int channel, float amount);

void CopyDigitPoses(LimbPose& dst, const LimbPose& src);

/// Gives every key of the path the digit poses of `key`.
void LimbPathCopyDigitPoses(LimbPath& path, const LimbKey& key);

}  // namespace vantor::tav
