/*
 * Evaluates the limbs of a figure at a given time, from their key tracks into each limb's
 * `curpos`. The joints are splined and run through forward kinematics, then drawn towards an
 * inverse kinematics solution for the splined hand or foot position, by the key's weight. The hand
 * or foot and its digits follow, once their parent frame is known. Legs are pinned to their
 * footsteps at the end, which overrides the splined posture of a supporting leg. Arms need the
 * clavicles first, and the spine before their ends are taken to or from figure space.
 */
#include "tav/motion/figure/limb_evaluation.h"

#include <algorithm>
#include <array>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/transforms.h"
#include "tav/motion/footsteps/step_synthesis.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/hand_path.h"
#include "tav/motion/limbs/key_pair.h"
#include "tav/motion/limbs/limb_keys.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/limbs/two_link_solver.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

// A leg that pushes off into flight eases out of its planted posture. Both limits are in ticks, so
// only times between whole frames see the blend.
constexpr TimeValue kLongestLiftBlend = 10;
constexpr TimeValue kShortestLiftBlend = 8;

/// What forward kinematics needs of a posture.
struct JointPose {
  // The values are copied, so the limb can be solved again while the earlier posture is kept for
  // blending.
  explicit JointPose(const LimbKey& key) : jnt(key.jnt), upperQuat(key.upperQuat) {}
  std::array<float, kMaxLimbJoints> jnt;
  Vec4 upperQuat;
};

void SplineJoints(LimbRecord& limb) {
  LimbKey& key = limb.curpos;
  // This also splines the key's weight, which `LimbEvaluate` reads afterwards. `pathU` must
  // already be set for the time wanted.
  LimbPathSplineJnts(limb.path, limb.pathU, key.jnt, key.upperQuat, key.weight,
                     LimbIsFourLink(limb));
  LimbForwardKinematics(limb);
}

/// Before a point is taken between an arm's frame and figure space, its shoulder must be in place.
void FollowSpine(FigureRecord& figure, LimbRecord& limb) {
  if (LimbIsLeg(limb)) return;
  // The shoulder hangs from the spine, so the chain has to be updated before the arm is attached
  // to it.
  ChainUpdateGeometry(figure.spine, figure.mode);
  AttachArm(figure, limb);
}

void SolveForSplinedEnd(FigureRecord& figure, LimbRecord& limb) {
  LimbKey& key = limb.curpos;
  // An end without a figure or object lock is splined in the limb's own frame and solved there. A
  // figure lock splines it in figure space, and an object lock in the target's frame, from which
  // it is then taken to figure space.
  if (key.endLock != EndLock::kFigure && key.endLock != EndLock::kObject) {
    LimbPathSplinePos(limb.path, limb.pathU, key.pos);
    return LimbInverseKinematics(limb);
  }
  LimbPathSplineAltPos(limb.path, limb.pathU, key.figureEnd);
  if (key.endLock == EndLock::kObject)
    key.figureEnd = TransformPoint(key.figureEnd, limb.targetFrame);
  FollowSpine(figure, limb);
  LimbReachFor(limb, key.figureEnd);
}

/// Keeps only the share `weight` of the way from `start` to the current posture.
void BlendFrom(const JointPose& start, LimbRecord& limb, float weight) {
  LimbKey& key = limb.curpos;
  // A joint going from 0.2 to 0.6 with weight 0.25 ends at 0.3. Joints beyond `ikLinks` keep their
  // current values.
  for (int i = 0; i < limb.ikLinks; ++i)
    key.jnt[i] = mth_lerp_float(start.jnt[i], key.jnt[i], weight);
  // Aligning the signs first makes the upper limb turn the short way.
  key.upperQuat = Slerp(start.upperQuat, QuatAligned(start.upperQuat, key.upperQuat), weight);
  LimbForwardKinematics(limb);
}

/// The hand or foot and its digits, once the frame that they hang from is known.
void EvaluateEnd(LimbRecord& limb, const Mat4& parent) {
  LimbKey& key = limb.curpos;
  HandPathSpline(limb.path, limb.pathU, key);
  if (!StepSynthesisActive && key.endLock == EndLock::kObject)
    LimbEndRelativeTo(limb, parent, true);
  QuatRotateByMat4(parent, key.pose.relativeEndQuat, key.pose.endQuat);
}

void EvaluateLeg(FigureRecord& figure, int side, TimeValue frame, Placement kind) {
  LimbRecord& leg = figure.leg[side];
  AttachLeg(figure, leg);
  leg.pathU = GraphUAtFrame(leg.path.graph, frame);
  // The states are evaluated first because the lift test below reads the leg's current one.
  LimbEvalStates(leg, figure, frame);

  const KeyPair pair = KeyPairAt(leg.path.graph, frame);
  const LimbKey& key = leg.path.keys[pair.current];
  const TimeValue keyTime = leg.path.Frame(pair.current);
  const TimeValue gap = std::min(kLongestLiftBlend, leg.path.Frame(pair.next) - keyTime);
  // A next key 30 ticks away gives a gap of 10, so the blend covers the first 10 ticks after the
  // lift; one 5 ticks away gives no blend. Since the gap must be at least 8, it is never 0 when
  // the blend divides by it.
  const bool justLifted = key.state == FootState::kLift && key.gaitState == GaitState::kFlight &&
                          leg.curpos.state == FootState::kTrans && gap >= kShortestLiftBlend &&
                          frame - keyTime < gap;
  if (!justLifted || kind != Placement::kGroundContact) {
    LimbEvaluate(figure, leg, justLifted, frame, side, keyTime, gap, 1);
  }
  EvaluateEnd(leg, figure.bodyMatrix);
}

void EvaluateArm(FigureRecord& figure, int side, TimeValue time) {
  LimbRecord& arm = figure.arm[side];
  // The lock decides how the end is solved, so it must be known before the limb is evaluated.
  LimbEvalEndLock(arm, time);
  LimbEvaluate(figure, arm, false, time, side, 0, 0, 1);
  // The hand hangs from the last arm link, whose frame is only right after this update.
  LimbUpdateFrames(arm, figure.bodyMatrix);
  EvaluateEnd(arm, arm.lastLinkWorld);
}

}  // namespace

void AniEvaluateLegs(FigureRecord& figure, TimeValue frame, Placement kind) {
  for (const int side : kSides) {
    if (!figure.leg[side].path.Empty()) EvaluateLeg(figure, side, frame, kind);
  }
  // Pinning waits until both legs are splined, since it replaces the posture of a leg on the
  // ground.
  AniPinLegs(figure, frame, kind);
}

void AniEvaluateArms(FigureRecord& figure, TimeValue time) {
  for (LimbRecord& arm : figure.Arms()) {
    // `EvaluateArm` relies on this parameter and does not set it, unlike `EvaluateLeg`.
    arm.pathU = GraphUAtFrame(arm.path.graph, time);
    LimbPathSplineScalars(arm.path, arm.pathU, arm.curpos.clavicleAngles);
  }
  AniUpdateClavicles(figure);
  for (int side = 0; side < figure.numArms; ++side) {
    if (!figure.arm[side].path.Empty()) EvaluateArm(figure, side, time);
  }
}

void LimbEvaluate(FigureRecord& figure, LimbRecord& limb, bool liftBlend, TimeValue time, int side,
                  TimeValue liftTime, TimeValue gap, float weight) {
  limb.base = limb.restBase * figure.bodyMatrix;
  if (liftBlend && !AniInFreeformSpan(figure, time)) {
    AniBlendLegAfterLift(figure, time, side, liftTime, gap);
  } else {
    SplineJoints(limb);
  }

  const float endWeight = limb.curpos.weight * weight;
  if (StepSynthesisActive || endWeight == 0) {
    // No solution is blended in here, but the end's figure-space position must still match the
    // splined joints, and for an arm that needs the shoulder in place.
    FollowSpine(figure, limb);
    limb.curpos.figureEnd = TransformPoint(limb.curpos.pos, limb.base);
    return;
  }
  // Solving overwrites the joints in `curpos`, so the splined ones are saved first. A final weight
  // of 0.5 leaves the limb halfway between the two.
  const JointPose splined(limb.curpos);
  SolveForSplinedEnd(figure, limb);
  BlendFrom(splined, limb, endWeight);
}

void AniBlendLegAfterLift(FigureRecord& figure, TimeValue frame, int side, TimeValue liftTime,
                          TimeValue gap) {
  LimbRecord& leg = figure.leg[side];
  LimbKey& key = leg.curpos;
  // Three steps follow: the splined posture at `frame` is saved, the leg is planted as it stood at
  // `liftTime` but hung from the present body, and the result is eased from the planted posture to
  // the splined one.
  SplineJoints(leg);
  JointPose splined(key);
  const float splinedHeight = key.pos.x;

  AttachLeg(figure, leg);
  AniLoadLegKeyEnd(figure, side, liftTime, Placement::kGroundContact);
  Vec4 ankle;
  AniPlantLeg(figure, side, liftTime, Placement::kStoredPivots, leg.end.pivot, leg.end.pivotKept,
              ankle);

  // The rising body must not stretch the leg beyond what its keys ask for.
  if (key.pos.x < splinedHeight) {
    key.pos.x = splinedHeight;
    LimbInverseKinematics(leg);
  }
  // Five ticks into a gap of 10 the ease receives 0.5. A caller must pass a gap above 0.
  const float t = EaseInOut(static_cast<float>(frame - liftTime) / gap, 0, 1);
  KinBlendJoint(t, key.jnt, splined.jnt, key.upperQuat, splined.upperQuat, key.jnt, key.upperQuat,
                LimbIsFourLink(leg));
  LimbForwardKinematics(leg);
}

}  // namespace vantor::tav
