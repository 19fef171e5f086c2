#include "tav/master/part_move.h"

#include <cmath>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/transforms.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/limbs/two_link_solver.h"
#include "tav/motion/math/host_frame.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

// Indices into `LimbRecord::P`.
constexpr int kMiddleJoint = 1;
constexpr int kEndJoint = 2;

/// The figure-space direction `d` as seen from the rigid `frame`.
Vec4 SeenFrom(const Mat4& frame, const Vec4& d) {
  return TransformDirection(d, RigidInverse(frame));
}

/// Makes the limb's lengths and posture those of its joints.
void FitLimbToJoints(LimbRecord& limb) {
  LimbFromJointPositions(limb);
  KinQuatFromAxes(limb.P[kMiddleJoint], limb.curpos.rot, limb.curpos.upperQuat);
  LimbForwardKinematics(limb);
}

void StretchToMiddleJoint(const FigureRecord& figure, LimbRecord& limb, const Vec4& d) {
  limb.P[kMiddleJoint] += d;
  FitLimbToJoints(limb);
  if (LimbIsLeg(limb)) return;
  // A hand hangs from the forearm, which has turned under it.
  const Mat4 hand = limb.end.endWorld;
  LimbUpdateTransforms(limb, figure.bodyMatrix);
  limb.curpos.pose.relativeEndQuat = QuatOf(hand * RigidInverse(limb.lastLinkWorld));
}

void StretchToEndJoint(LimbRecord& limb, const Vec4& d) {
  LimbPose& pose = limb.curpos.pose;
  QuatRotateByMat4(limb.lastLinkWorld, pose.relativeEndQuat, pose.endQuat);
  limb.P[kEndJoint] += d;
  FitLimbToJoints(limb);
}

/// Swings the whole limb, as it is bent, so that its knee or elbow points at the new place.
void AimMiddleJoint(LimbRecord& limb, const Vec4& d) {
  const Vec4 from = limb.P[kMiddleJoint];
  KinRotateByDirectionChange(from, from + d, limb.curpos.rot, limb.curpos.rot);
  KinQuatFromAxes(from + d, limb.curpos.rot, limb.curpos.upperQuat);
  LimbForwardKinematics(limb);
}

/// The limb's plane turns with the line to its end, so the knee or elbow does not flip on the way.
void ReachWithEnd(LimbRecord& limb, const Vec4& d) {
  const Vec4 from = limb.curpos.pos;
  KinRotateByDirectionChange(from, from + d, limb.curpos.rot, limb.curpos.rot);
  limb.curpos.pos += d;
  LimbInverseKinematics(limb);
}

/// The left offset is kept negated. Taking a sideways move with the other sign there makes the two
/// shoulders, dragged together, part or close.
void ShiftClavicle(FigureRecord& figure, LimbRecord& arm, const Vec4& move) {
  const Vec4 d = SeenFrom(figure.spine.topWorld, move);
  const bool sideways = std::abs(d.x) < std::abs(d.z) && std::abs(d.y) < std::abs(d.z);
  arm.shoulderOffset += arm.side == kLeft && !sideways ? -d : d;
  AniUpdateClavicles(figure);
}

bool MoveLimbLink(FigureRecord& figure, LimbRecord& limb, LinkRole role, const Vec4& move,
                  bool stretch) {
  const Vec4 d = SeenFrom(limb.base, move);
  switch (role) {
    case LinkRole::kUpper:
      stretch ? StretchToMiddleJoint(figure, limb, d) : AimMiddleJoint(limb, d);
      break;
    case LinkRole::kLower:
      stretch ? StretchToEndJoint(limb, d) : ReachWithEnd(limb, d);
      break;
    case LinkRole::kEnd:
      ReachWithEnd(limb, d);
      break;
    case LinkRole::kClavicle:
      if (!figure.mode) return false;
      ShiftClavicle(figure, limb, move);
      break;
    case LinkRole::kExtra:
      break;
  }
  UpdateFigureEnd(limb);
  return true;
}

bool MoveDigit(FigureRecord& figure, LimbRecord& limb, int link, const Vec4& move) {
  if (!figure.mode) return MoveLimbLink(figure, limb, LinkRole::kEnd, move, false);
  if (link % kMaxDigitLinks != 0) return false;
  Mat4& base = limb.end.digits[link / kMaxDigitLinks].baseFrame;
  base.SetOrigin(base.Origin() + SeenFrom(limb.end.endWorld, move));
  return true;
}

bool MoveChain(FigureRecord& figure, ChainRecord& chain, int link, const Vec4& move) {
  if (!figure.mode || link != 0) return false;
  const Vec4 d = TransformDirection(SeenFrom(chain.baseWorld, move), chain.baseLocal);
  chain.baseLocal.SetOrigin(chain.baseLocal.Origin() + d);
  AttachChain(figure, chain);
  return true;
}

void MoveBody(FigureRecord& figure, const Vec4& d, TimeValue t, bool stretch) {
  if (stretch) {
    figure.pelvisOffset += d;
    return;
  }
  figure.legdistKey.bodyHeight += d.y;
  AniTranslateBody(figure, d.x, d.y, d.z, t);
  AniApplyIKTargets(figure);
}

}  // namespace

bool MoveFigurePart(FigureRecord& figure, PartLink moved, const Point3& offset, TimeValue t,
                    bool stretch) {
  const auto [part, link] = moved;
  const Vec4 d = ToFigureFrame(offset);
  stretch = stretch && figure.mode;
  if (LimbRecord* limb = LimbOfPart(figure, part)) {
    if (IsDigitPart(part)) return MoveDigit(figure, *limb, link, d);
    return MoveLimbLink(figure, *limb, LimbLinkRole(figure, part, link), d, stretch);
  }
  if (ChainRecord* chain = ChainOfPart(figure, part)) return MoveChain(figure, *chain, link, d);
  if (part == BodyPart::kVertical && d.y != 0) MoveBody(figure, {0, d.y, 0}, t, stretch);
  if (part == BodyPart::kHorizontal) MoveBody(figure, OnGround(d), t, stretch);
  return true;
}

void UpdateFigureEnd(LimbRecord& limb) {
  limb.curpos.figureEnd = TransformPoint(limb.curpos.pos, limb.base);
}

void AnchorLimbEnd(const FigureRecord& figure, LimbRecord& limb) {
  LimbPose& pose = limb.curpos.pose;
  UpdateFigureEnd(limb);
  if (LimbIsLeg(limb)) {
    QuatRotateByMat4(figure.bodyMatrix, pose.relativeEndQuat, pose.endQuat);
  } else {
    // The right hand's frame is mirrored, and no quaternion can hold that.
    Mat4 hand = limb.end.endWorld;
    if (limb.side == kRight) hand[2] = -hand[2];
    pose.endQuat = QuatOf(hand);
  }
  LimbEndInReferenceFrame(limb, limb.target, limb.targetOrientation);
}

}  // namespace vantor::tav
