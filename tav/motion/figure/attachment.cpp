/*
 * Places the base frames of chains, legs and arms from the body's matrix, and solves limbs for
 * their targets from those bases. An arm also depends on its clavicle angles and on the top of the
 * spine, so both must be current before it is attached.
 */
#include "tav/motion/figure/attachment.h"

#include <algorithm>

#include "tav/motion/figure/transforms.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/math/euler.h"

namespace vantor::tav {
namespace {

void UpdateClavicle(LimbRecord& arm, int side, bool figureMode) {
  auto& angles = arm.curpos.clavicleAngles;
  // The limit is written back to the current pose. It applies to the angles before the stored pose
  // is added, so the sum may exceed it.
  for (float& angle : angles) angle = std::clamp(angle, -kRightAngle, kRightAngle);
  const float swing = angles[0] + (figureMode ? 0 : arm.storedPose.clavicleAngles[0]);
  const float droop = angles[1] + (figureMode ? 0 : arm.storedPose.clavicleAngles[1]);

  const float sign = SideSign(side);
  // The sign mirrors the frame, so equal angles on both sides give symmetrical shoulders.
  arm.clavicleFrame = RotationXZY(sign * swing, 0, sign * droop);
  arm.clavicleFrame[2] *= sign;
  arm.clavicleFrame.SetOrigin(sign * arm.shoulderOffset);
  // The arm hangs from the clavicle's far end, its length along z carried through the new frame.
  arm.restBase[3] = Vec4{0, 0, arm.clavicle[kClavicleLength]} * arm.clavicleFrame;
}

void ReachTarget(LimbRecord& limb) {
  LimbReachFor(limb, TransformPoint(limb.target, limb.targetFrame));
  limb.curpos.figureEnd = TransformPoint(limb.curpos.pos, limb.base);
}

void TurnEndToTarget(LimbRecord& limb, const Mat4& parent) {
  limb.curpos.pose.endQuat = limb.targetOrientation;
  LimbEndRelativeTo(limb, parent, false);
}

}  // namespace

void AttachChain(const FigureRecord& figure, ChainRecord& chain) {
  chain.baseWorld = chain.baseLocal * figure.bodyMatrix;
}

void AttachLeg(const FigureRecord& figure, LimbRecord& leg) {
  leg.base = leg.restBase * figure.bodyMatrix;
}

void AttachArm(const FigureRecord& figure, LimbRecord& arm) {
  arm.base = arm.restBase * figure.bodyMatrix;
  arm.base.SetOrigin(TransformPoint(arm.restBase.Origin(), figure.spine.topWorld));
}

void AniUpdateClavicles(FigureRecord& figure) {
  for (int side = 0; side < figure.numArms; ++side)
    UpdateClavicle(figure.arm[side], side, figure.mode);
}

void AniApplyIKTargets(FigureRecord& figure) {
  for (LimbRecord& arm : figure.Arms()) {
    if (!arm.ikTarget) continue;
    // Brings the spine's top up to date, which `AttachArm` reads for the shoulder.
    ChainUpdateGeometry(figure.spine, figure.mode);
    AttachArm(figure, arm);
    ReachTarget(arm);
    // The hand is turned relative to the last link, so that link's world frame must follow the
    // solved reach first. A foot is turned relative to the body and skips this step.
    LimbUpdateTransforms(arm, figure.bodyMatrix);
    TurnEndToTarget(arm, arm.lastLinkWorld);
  }
  for (LimbRecord& leg : figure.Legs()) {
    if (!leg.ikTarget) continue;
    AttachLeg(figure, leg);
    ReachTarget(leg);
    TurnEndToTarget(leg, figure.bodyMatrix);
  }
}

}  // namespace vantor::tav
