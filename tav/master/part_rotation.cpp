/*
 * Turns one joint of the figure about one axis. The host's quaternion is first reduced to a
 * `Turn`, which is then handed to the function for the kind of part: digit, limb link, chain,
 * head, pelvis or body. Each of these changes the posture values, or in figure mode the base frame
 * of a digit, and then recomputes what hangs on them, such as the limb's joints or the body's
 * balance. Feet that the footsteps hold are an exception to free turning: they are put back on
 * their steps after the change.
 */
#include "tav/master/part_rotation.h"

#include <cmath>
#include <optional>
#include <utility>

#include "tav/master/part_move.h"
#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/leg_planting.h"
#include "tav/motion/limbs/chain_pose.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

// The order matters: the values index the components of a quaternion and the table in `TurnBody`,
// and are used as offsets into the values of digits and chains.
enum Axis { kX, kY, kZ };

// Indices into `LimbKey::jnt` and `LimbKey::clavicleAngles`.
constexpr int kBendAngle = 0;
constexpr int kExtraLinkAngle = 1;
constexpr int kClavicleSwing = 0;
constexpr int kClavicleShrug = 1;

/// A rotation about one axis.
struct Turn {
  Vec4 quat;
  Axis axis;

  // A unit quaternion holds the sine of half the angle in its axis component and the cosine in w:
  // 0.7071 in both gives a half angle of 45 degrees and a turn of 90, in radians.
  float HalfAngle() const { return std::atan2(quat[axis], quat.w); }
  float Angle() const { return 2 * HalfAngle(); }
  float AngleAbout(Axis other) const { return other == axis ? Angle() : 0; }
  /// `orientation` with this turn made in its own axes.
  Vec4 Applied(const Vec4& orientation) const {
    return QuatProduct(QuatInverse(quat), orientation);
  }
};

// Tried from z down to x, so (0.1, 0, 0.2, w) counts as a turn about z. A rotation with no axis
// component gives no turn, and the caller then leaves the figure untouched.
std::optional<Turn> AsTurn(const Quat& q) {
  const Vec4 quat{q.x, q.y, q.z, q.w};
  for (const Axis axis : {kZ, kY, kX}) {
    if (quat[axis] != 0) return Turn{quat, axis};
  }
  return std::nullopt;
}

/// Whether the footsteps decide where the figure's supporting feet are at `t`.
bool StandsOnFootsteps(const FigureRecord& figure, TimeValue t) {
  // All four conditions must hold: not in figure mode, not in a freeform span, at least one
  // footstep, and none of them unkeyed.
  return !figure.mode && !AniInFreeformSpan(figure, t) && !figure.steps.Empty() &&
         !FootAnyUnkeyed(figure.steps);
}

bool IsPlanted(const FigureRecord& figure, const LimbRecord& leg, TimeValue t) {
  return IsGrounded(leg.curpos.state) && StandsOnFootsteps(figure, t);
}

// The foot's orientation comes first, because the ankle's place over the footstep follows from it;
// the leg then bends to reach that ankle.
void Replant(FigureRecord& figure, LimbRecord& leg, TimeValue t) {
  LimbUpdateEndOrientation(leg, figure.bodyMatrix);
  Vec4 ankle;
  AniPlantLeg(figure, leg.side, t, Placement::kStoredPivots, leg.end.pivot, leg.end.pivotKept,
              ankle);
  LimbReachFor(leg, ankle);
}

/// A planted foot pitches and rolls on its footstep, which keeps its heading.
void TurnFoot(FigureRecord& figure, LimbRecord& leg, const Turn& turn, TimeValue t) {
  LimbPose& pose = leg.curpos.pose;
  if (turn.axis != kX && IsPlanted(figure, leg, t)) {
    pose.endAngles[turn.axis == kY ? kEndRoll : kEndPitch] += turn.HalfAngle();
    // A turn about x never gets here. It is taken below only if the foot is in the `kTrans` state
    // or the figure has no footsteps; otherwise it is dropped.
    Replant(figure, leg, t);
  } else if (turn.axis != kX || leg.curpos.state == FootState::kTrans || figure.steps.Empty()) {
    pose.relativeEndQuat = turn.Applied(pose.relativeEndQuat);
  }
  QuatRotateByMat4(figure.bodyMatrix, pose.relativeEndQuat, pose.endQuat);
}

/// A hand's node is a quarter turn about x from its frame, which exchanges y and z.
void TurnHand(LimbRecord& arm, Turn turn) {
  LimbPose& pose = arm.curpos.pose;
  // `turn` is a copy, so the caller's is unchanged. Its `axis` still names the node's axis, which
  // does no harm since `Applied` reads only the quaternion.
  if (turn.axis != kX) std::swap(turn.quat.y, turn.quat.z);
  pose.relativeEndQuat = turn.Applied(pose.relativeEndQuat);
  QuatRotateByMat4(arm.lastLinkWorld, pose.relativeEndQuat, pose.endQuat);
}

// Turning about x swings the knee or elbow around the limb, and z bends it. A turn about y is
// ignored, as the hinge has no such freedom.
void TurnLowerLink(LimbRecord& limb, const Turn& turn) {
  if (turn.axis == kX) LimbSwivel(limb, turn.Angle());
  if (turn.axis == kZ) {
    limb.curpos.jnt[kBendAngle] -= turn.Angle();
    LimbForwardKinematics(limb);
  }
}

void TurnClavicle(FigureRecord& figure, LimbRecord& arm, const Turn& turn) {
  if (turn.axis == kX) return;
  arm.curpos.clavicleAngles[kClavicleShrug] -= turn.AngleAbout(kY);
  arm.curpos.clavicleAngles[kClavicleSwing] += turn.AngleAbout(kZ);
  AniUpdateClavicles(figure);
}

void TurnLimbLink(FigureRecord& figure, LimbRecord& limb, LinkRole role, const Turn& turn,
                  TimeValue t) {
  switch (role) {
    case LinkRole::kUpper:
      limb.curpos.upperQuat = turn.Applied(limb.curpos.upperQuat);
      LimbForwardKinematics(limb);
      break;
    case LinkRole::kLower:
      TurnLowerLink(limb, turn);
      break;
    case LinkRole::kEnd:
      LimbIsLeg(limb) ? TurnFoot(figure, limb, turn, t) : TurnHand(limb, turn);
      break;
    case LinkRole::kClavicle:
      TurnClavicle(figure, limb, turn);
      break;
    case LinkRole::kExtra:
      limb.curpos.jnt[kExtraLinkAngle] += turn.Angle();
      LimbForwardKinematics(limb);
      // The new angle of the extra link has moved the ankle, so a planted foot must be brought
      // back to its footstep.
      if (IsPlanted(figure, limb, t)) Replant(figure, limb, t);
      break;
  }
  // Every role ends here, since any of these turns may have moved the hand or foot and `figureEnd`
  // would be out of date.
  UpdateFigureEnd(limb);
}

/// A digit turns freely at its base; its other joints are hinges.
void TurnDigit(const FigureRecord& figure, LimbRecord& limb, int link, const Turn& turn) {
  // Links count on through all digits: link kMaxDigitLinks + 2 is joint 2 of digit 1, whose hinge
  // is value kDigitFirstJoint + 1.
  const int digit = link / kMaxDigitLinks;
  const int joint = link % kMaxDigitLinks;
  if (joint > 0) {
    if (turn.axis == kZ) LimbAdjustDigit(limb, digit, kDigitFirstJoint + joint - 1, turn.Angle());
  } else if (figure.mode) {
    // In figure mode the turn changes how the digit is rooted; outside it, only the digit's
    // posture values.
    LimbRotateDigitBase(limb.end.digits[digit], turn.axis, turn.Angle());
  } else {
    LimbAdjustDigit(limb, digit, kDigitTurnX + turn.axis, turn.Angle());
  }
}

/// Shifts the body under its centre of mass, which its keyed path holds in place.
void Rebalance(FigureRecord& figure, TimeValue t) {
  if (!figure.mode && !figure.path.Empty()) AniUpdateBodyPosition(figure, t);
}

// `turned.part` must be a spine, tail or neck, since the record is dereferenced unchecked. With
// three values a link, a y turn of link 2 goes to value 2 * 3 + 1 = 7.
void TurnChain(FigureRecord& figure, PartLink turned, const Turn& turn, TimeValue t, bool whole) {
  ChainRecord& chain = *ChainOfPart(figure, turned.part);
  const bool isSpine = turned.part == BodyPart::kSpine;
  if (whole) {
    const auto share = [&](Axis axis) { return axis == turn.axis ? turn.quat[axis] : 0; };
    ChainOffsetValues(chain, share(kZ), share(kY), share(kX), isSpine);
  } else {
    // A link's three values are its turns about its node's z, y and x.
    ChainAddToValue(chain, turned.link * kValuesPerChainLink + (kZ - turn.axis), turn.Angle());
  }
  // The head key keeps its own copy of the neck's values, which has to follow each change to the
  // chain.
  if (turned.part == BodyPart::kNeck) figure.headKey.neck = chain.values;
  if (isSpine) Rebalance(figure, t);
}

void TurnPelvis(FigureRecord& figure, const Turn& turn, TimeValue t) {
  if (turn.axis != kY) return;
  AniRotatePelvis(figure, turn.Angle());
  if (StandsOnFootsteps(figure, t)) {
    AniTranslateBody(figure, 0, 0, 0, t);
    AniUpdateBodyHeight(figure, t);
    // The legs are pinned last, after the body's height has been settled, because that height
    // decides how far they must reach.
    AniPinLegs(figure, t, Placement::kStoredPivots);
  } else {
    for (LimbRecord& leg : figure.Legs()) AttachLeg(figure, leg);
  }
}

/// The Body node's z is the figure's y.
void TurnBody(FigureRecord& figure, const Turn& turn, TimeValue t) {
  // Indexed by `Axis`, so the entries must stay in the order of the node's x, y and z.
  constexpr std::array kTurnAbout = {AniRotateBodyX, AniRotateBodyZ, AniRotateBodyY};
  kTurnAbout[turn.axis](figure, turn.Angle(), t);
  Rebalance(figure, t);
}

}  // namespace

void RotateFigurePart(FigureRecord& figure, PartLink turned, const Quat& rotation, TimeValue t,
                      bool wholeChain) {
  const std::optional<Turn> turn = AsTurn(rotation);
  if (!turn) return;
  const auto [part, link] = turned;
  // Digits are limb parts too, so they must be tested first or they would be turned as links of
  // the arm or leg.
  if (IsDigitPart(part)) {
    TurnDigit(figure, *LimbOfPart(figure, part), link, *turn);
  } else if (IsLimbPart(part)) {
    TurnLimbLink(figure, *LimbOfPart(figure, part), LimbLinkRole(figure, part, link), *turn, t);
  } else if (ChainOfPart(figure, part)) {
    TurnChain(figure, turned, *turn, t, wholeChain);
  } else if (part == BodyPart::kHead) {
    HeadPathRotateEuler(figure.headKey.quat, turn->AngleAbout(kX), turn->AngleAbout(kZ),
                        turn->AngleAbout(kY));
  } else if (part == BodyPart::kPelvis) {
    TurnPelvis(figure, *turn, t);
  } else if (part == BodyPart::kTurning) {
    TurnBody(figure, *turn, t);
  }
}

}  // namespace vantor::tav
