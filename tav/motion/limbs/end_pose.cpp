/*
 * Carries a hand or foot between its angle, quaternion and matrix forms, and writes the poses of
 * its digits. The three angles in `curpos` lead to `endQuat`, and that in turn to the rotation of
 * `endWorld` and to `relativeEndQuat`. Nothing updates itself, so a change to one form leaves the
 * others as they were until the matching function is called. Vectors are rows, so the left factor
 * of a matrix product acts first.
 */
#include "tav/motion/limbs/end_pose.h"

#include <algorithm>
#include <numbers>

#include "tav/motion/math/euler.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {

Vec4 QuatQuarterTurnZ() {
  constexpr float kHalfRoot = std::numbers::sqrt2_v<float> / 2;
  // Half of 90 degrees is 45, whose sine and cosine are both about 0.7071, hence equal z and w.
  return {0, 0, kHalfRoot, kHalfRoot};
}

Mat4 EndQuarterTurn() { return QuatMatrix(QuatQuarterTurnZ()); }

void PoseAnglesToEndQuat(LimbPose& pose) {
  const auto [heading, pitch, roll] = pose.endAngles;
  pose.endQuat = QuatOf(EndQuarterTurn() * RotationXZY(-heading, pitch, roll));
}

void LimbPoseAnglesToEnd(LimbRecord& limb) {
  PoseAnglesToEndQuat(limb.curpos.pose);
  QuatToMat4(limb.curpos.pose.endQuat, limb.end.endWorld);
}

void LimbUpdateEndOrientation(LimbRecord& limb, const Mat4& parent) {
  LimbPoseAnglesToEnd(limb);
  LimbPose& pose = limb.curpos.pose;
  QuatRotateByMat4(RigidInverse(parent), pose.endQuat, pose.relativeEndQuat);
}

void LimbSetEndAngles(LimbRecord& limb, float heading, float pitch, float roll) {
  limb.curpos.pose.endAngles = {heading, pitch, roll};
  // The conversion that follows renews only the rotation, so the old origin has to be cleared
  // here.
  limb.end.endWorld = {};
  LimbPoseAnglesToEnd(limb);
}

void LimbResetEndOrientation(LimbRecord& limb) {
  limb.curpos.pose.relativeEndQuat = QuatQuarterTurnZ();
}

void LimbEndInReferenceFrame(LimbRecord& limb, Vec4& position, Vec4& orientation) {
  LimbKey& key = limb.curpos;
  const Mat4 toTarget = RigidInverse(limb.targetFrame);
  // `figureEnd` is refreshed as a by-product, and the position is then taken from it.
  key.figureEnd = TransformPoint(key.pos, limb.base);
  position = TransformPoint(key.figureEnd, toTarget);
  QuatRotateByMat4(toTarget, key.pose.endQuat, orientation);
}

void LimbEndRelativeTo(LimbRecord& limb, const Mat4& parent, bool blend) {
  LimbPose& pose = limb.curpos.pose;
  Mat4 wanted = QuatMatrix(pose.endQuat) * limb.targetFrame;

  // The right forearm's frame is mirrored, and only a mirrored hand is a rotation away from it.
  if (limb.side == kRight && !LimbIsLeg(limb)) wanted[2] = -wanted[2];

  const Vec4 from = pose.relativeEndQuat;
  const Vec4 to = QuatOf(wanted * RigidInverse(parent));
  // A quaternion and its negative are the same rotation, so `to` first takes the sign nearer
  // `from`; otherwise the blend could go the long way round. Weight 0 stays at `from`, weight 1
  // arrives at `to`.
  pose.relativeEndQuat = blend ? Slerp(from, QuatAligned(from, to), limb.curpos.weight) : to;
}

void LimbResetDigitPoses(LimbRecord& limb) {
  for (int digit = 0; digit < limb.end.digitCount; ++digit) {
    DigitPose& pose = limb.curpos.pose.digits[digit];
    DigitPoseReset(pose);
    std::fill_n(pose.joints.begin(), limb.end.digits[digit].linkCount, 0.0f);
  }
}

void LimbCurlDigits(LimbRecord& limb, float angle) {
  if (angle == 0) return;
  for (int digit = 0; digit < limb.end.digitCount; ++digit) {
    const int links = limb.end.digits[digit].linkCount;
    // An angle of 0.9 over three links sets each joint to 0.3, replacing the earlier bend. A digit
    // without links never reaches the division.
    for (int i = 0; i < links; ++i) limb.curpos.pose.digits[digit].joints[i] = angle / links;
  }
}

void LimbAdjustDigit(LimbRecord& limb, int digit, int channel, float amount) {
  // The bound is the capacity, not `digitCount`, so a slot the end does not use at present can
  // still be adjusted.
  if (digit < 0 || digit >= kMaxDigits) return;
  DigitPoseAdjust(limb.curpos.pose.digits[digit], channel, amount);
}

void CopyDigitPoses(LimbPose& dst, const LimbPose& src) {
  for (int i = 0; i < kMaxDigits; ++i) CopyDigitPose(dst.digits[i], src.digits[i]);
}

void LimbPathCopyDigitPoses(LimbPath& path, const LimbKey& key) {
  for (LimbKey& each : path.keys) CopyDigitPoses(each.pose, key.pose);
}

}  // namespace vantor::tav
