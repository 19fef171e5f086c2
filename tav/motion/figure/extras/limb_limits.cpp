/*
 * Offers separate limits and queries for single limbs, which work on the current pose in the
 * figure record and do not call one another. The limits change current values and leave the keys
 * alone.
 */
#include "tav/motion/figure/extras/limb_limits.h"

#include <algorithm>
#include <cmath>

#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/key_pair.h"
#include "tav/motion/limbs/right_angle.h"

namespace vantor::tav {

FootState LimbKeyStateAt(const LimbRecord& limb, TimeValue frame) {
  if (limb.path.Empty()) return FootState::kTrans;
  const KeyPair pair = KeyPairAt(limb.path.graph, frame);
  const FootState from = limb.path.keys[pair.current].state;
  return pair.onKey ? from : StateBetween(from, limb.path.keys[pair.next].state);
}

void AniLimitClavicles(FigureRecord& figure) {
  for (LimbRecord& arm : figure.Arms()) {
    auto& [swing, droop] = arm.curpos.clavicleAngles;
    swing = std::clamp(swing, -kRightAngle, kRightAngle);
    droop = std::clamp(droop, -kRightAngle, kRightAngle);

    const float sign = SideSign(arm.side);
    // A unit vector from the clavicle's base to the shoulder. With both angles 0 it points
    // straight out to the arm's side; positive droop lowers it and positive swing brings it toward
    // +x.
    const Vec4 along{std::sin(swing) * std::cos(droop), -std::sin(droop),
                     sign * std::cos(swing) * std::cos(droop)};
    arm.restBase.SetOrigin(sign * arm.shoulderOffset + arm.clavicle[kClavicleLength] * along);
  }
}

void AniLimitFootPitch(FigureRecord& figure, int side, TimeValue frame, Placement kind) {
  float limit = 0;
  AniFootPitchLimit(figure, side, frame, limit, kind);
  float& pitch = figure.leg[side].curpos.pose.endAngles[kEndPitch];
  // A negative pitch means a raised heel, so the smaller value is the higher heel: with a limit of
  // -0.5, -0.2 becomes -0.5 and -0.7 stays. Pitches of 0 or more are left alone.
  if (pitch < 0) pitch = std::min(pitch, limit);
  LimbUpdateEndOrientation(figure.leg[side], figure.bodyMatrix);
}

void AniClampEndToKeyGround(FigureRecord& figure, int side, int key, float lowest) {
  LimbRecord& leg = figure.leg[side];
  leg.curpos.figureEnd = OnGround(leg.path.keys[key].figureEnd);
  leg.curpos.pos = TransformPoint(leg.curpos.figureEnd, RigidInverse(leg.base));
  leg.curpos.pos.x = std::max(leg.curpos.pos.x, lowest);
}

}  // namespace vantor::tav
