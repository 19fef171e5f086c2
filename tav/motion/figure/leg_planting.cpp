/*
 * Plants supporting feet on their footsteps and derives the body's height from the planted legs. A
 * plant runs in a fixed order: the keyed foot is loaded and oriented, a target is formed from the
 * footstep's point plus an offset to the ankle, and inverse kinematics bends the leg to reach it.
 * Results go into the leg's current posture, while contact states and keyed extensions are read
 * from `legdistKey`, so that key must be current beforehand. The height methods plant each
 * supporting leg first and then choose between the heights that the two ask for.
 */
#include "tav/motion/figure/leg_planting.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/footsteps/step_synthesis.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/foot_contact.h"
#include "tav/motion/limbs/limb_keys.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/synthesis/foot_angles.h"

namespace vantor::tav {
namespace {

/// The start of a contact, or of the whole motion: there is no pivot to roll on from.
bool StartsAfresh(FootState state, TimeValue frame) {
  return state == FootState::kTouch || frame == 0;
}

void SetFootDown(LimbRecord& leg, TimeValue frame, const Vec4& stepPoint, Pivot& pivot,
                 Vec4& contactOffset) {
  Vec4 reference;
  FootGroundContact(leg, contactOffset, reference, pivot, frame);
  // The contact pivot comes back relative to the footstep; adding the step point takes it into
  // figure space.
  pivot.position += stepPoint;
}

void RollFoot(LimbRecord& leg, TimeValue frame, const Vec4& stepPoint, Pivot& pivot, bool& kept,
              Vec4& contactOffset) {
  FootFollowPivot(leg, pivot, kept, frame);
  // The roll moves the foot itself, so the offset is read back from where the ankle ended up. Step
  // point plus offset then gives that ankle again.
  contactOffset.SetXyz(leg.end.endWorld.Origin() - stepPoint);
}

/// Orients the foot from its angles and plants it.
void PlantFromKeys(FigureRecord& figure, int side, TimeValue frame, Placement kind, Pivot& pivot,
                   bool& kept, Vec4& ankle) {
  AniLoadLegKeyEnd(figure, side, frame, kind);
  LimbUpdateEndOrientation(figure.leg[side], figure.bodyMatrix);
  AniPlantLeg(figure, side, frame, kind, pivot, kept, ankle);
}

/// What one supporting leg asks of the body.
struct Support {
  float bodyHeight;
  float hipAhead;  ///< Of the ankle, along the body's forward axis.
};

/// The leg as the hypotenuse of a right triangle, over the ground between its ankle and its hip.
std::optional<Support> MeasureSupport(FigureRecord& figure, int side, TimeValue frame,
                                      Placement kind) {
  // A leg in transit bears nothing and has no say in the height.
  if (figure.legdistKey.state[side] == FootState::kTrans) return {};
  LimbRecord& leg = figure.leg[side];
  AttachLeg(figure, leg);
  Pivot pivot;
  bool kept = false;
  // This is a reference into the foot's matrix, so planting also moves the foot's frame to the
  // ankle.
  Vec4& ankle = leg.end.endWorld[3];
  PlantFromKeys(figure, side, frame, kind, pivot, kept, ankle);
  figure.legdistKey.footHeight[side] = ankle.y;

  const Vec4 toHip = OnGround(leg.base.Origin() - ankle);
  const float run = Vec4Length(toHip);
  const float extension = figure.legdistKey.extension[side];
  // With extension 5 and a ground run of 3 the hip stands 4 above the ankle. When the run reaches
  // or exceeds the extension the rise is 0, which also keeps the root's argument from going
  // negative.
  const float rise = run < extension ? std::sqrt(extension * extension - run * run) : 0;

  const Mat4& body = figure.bodyMatrix;
  const Vec4& hip = leg.restBase.Origin();
  // The hip's offset is turned by the body's present tilt, because the result must be the height
  // of the body and not of the hip. An ankle at 1, a rise of 4 and a hip 0.5 below the body give
  // 5.5.
  const float hipAboveBody = hip.y * body[1].y + hip.z * body[2].y;
  return Support{ankle.y + rise - hipAboveBody, Dot3(body[0], toHip)};
}

/// Of two supporting legs, the one with the smaller `measure` decides; the left one on a tie.
float SetBodyHeight(FigureRecord& figure, TimeValue frame, Placement kind,
                    float Support::*measure) {
  const std::optional<Support> right = MeasureSupport(figure, kRight, frame, kind);
  const std::optional<Support> left = MeasureSupport(figure, kLeft, frame, kind);
  // With measures of 0.2 on the right and 0.5 on the left, the right leg is chosen. If neither leg
  // supports, this picks the empty right one, and the keyed height is used below.
  const auto& chosen = !left || (right && (*right).*measure < (*left).*measure) ? right : left;
  const float height = chosen ? chosen->bodyHeight : figure.legdistKey.bodyHeight;
  // The matrix and the horizontal key both carry the height and must agree.
  figure.bodyMatrix[3].y = figure.horizKey.position.y = height;
  return height;
}

}  // namespace

void AniPlantLeg(FigureRecord& figure, int side, TimeValue frame, Placement kind, Pivot& pivot,
                 bool& kept, Vec4& ankle) {
  LimbRecord& leg = figure.leg[side];
  // `figureEnd` receives the footstep's point here, not the ankle. The ankle is only known once
  // the contact offset, possibly tilted, is added.
  AniFootTarget(leg, figure.steps, frame, figure.legdistKey.state[side], side, kind, pivot, kept,
                leg.curpos.figureEnd, leg.contactOffset);
  if (kind == Placement::kStoredPivots) {
    AniTiltFootToStep(figure.steps, leg.curpos.pose, figure.bodyMatrix, leg.contactOffset, side,
                      frame);
  }
  ankle.SetXyz(leg.curpos.figureEnd + leg.contactOffset);
  LimbReachFor(leg, ankle);
}

void AniFootTarget(LimbRecord& leg, const FootstepSequence& steps, TimeValue frame, FootState state,
                   int side, Placement kind, Pivot& pivot, bool& kept, Vec4& stepPoint,
                   Vec4& contactOffset) {
  FootStepPositionAt(steps, stepPoint, side, frame);
  // During step synthesis feet are placed as if every footstep lay at height 0.
  if (StepSynthesisActive) stepPoint.y = 0;

  switch (kind) {
    case Placement::kGroundContact:
      return SetFootDown(leg, frame, stepPoint, pivot, contactOffset);
    case Placement::kStoredPivots:
      // Without stored pivots there is nothing to roll about, so the foot is set down as for
      // ground contact.
      if (leg.end.pivots.empty()) return SetFootDown(leg, frame, stepPoint, pivot, contactOffset);
      FindPivotAt(leg.end.pivots, leg.end.pivot, frame);
      return RollFoot(leg, frame, stepPoint, pivot, kept, contactOffset);
    case Placement::kRunningPivot:
      // Between touches the pivot passed in is carried on from the previous evaluation, so frames
      // must be evaluated in order from a touch or from frame 0.
      if (!StartsAfresh(state, frame))
        return RollFoot(leg, frame, stepPoint, pivot, kept, contactOffset);
      kept = false;
      return SetFootDown(leg, frame, stepPoint, pivot, contactOffset);
  }
}

void AniTiltFootToStep(const FootstepSequence& steps, LimbPose& pose, const Mat4& bodyMatrix,
                       Vec4& contactOffset, int side, TimeValue frame) {
  if (steps.score[side].empty()) return;
  Mat4 heading, tilt;
  FootStepTiltMatrices(steps, FootStepIndexAt(steps, side, frame), heading, tilt);
  // Matrices apply from left to right: the footstep's heading is undone, the tilt is applied in
  // the footstep's own axes, and the heading is restored. A level footstep, whose tilt is the
  // identity, gives an identity slope at any heading.
  const Mat4 slope = RigidInverse(heading) * tilt * heading;

  QuatRotateByMat4(slope, pose.endQuat, pose.endQuat);
  // The orientation relative to the body is derived from the turned one, so this has to follow it.
  QuatRotateByMat4(RigidInverse(bodyMatrix), pose.endQuat, pose.relativeEndQuat);
  contactOffset = TransformDirection(contactOffset, slope);
}

void AniLoadLegKeyEnd(FigureRecord& figure, int side, TimeValue frame, Placement kind) {
  // Ground contact loads the keyed end at every frame. The other kinds load it only at a touch or
  // at frame 0, and in between the foot keeps the end it already has.
  if (kind == Placement::kGroundContact || StartsAfresh(figure.legdistKey.state[side], frame)) {
    LimbLoadKeyFigureEnd(figure.leg[side], frame);
  }
}

void AniPinLegs(FigureRecord& figure, TimeValue frame, Placement kind) {
  const bool onFootsteps =
      !figure.steps.Empty() && !FootAnyUnkeyed(figure.steps) && !AniInFreeformSpan(figure, frame);
  for (const int side : kSides) {
    LimbRecord& leg = figure.leg[side];
    // Attaching comes before the test, so a leg in the air still follows the body.
    AttachLeg(figure, leg);
    if (!onFootsteps || !IsGrounded(leg.curpos.state)) continue;
    Vec4 ankle;
    // The leg's own pivot is passed in, which leaves it in place for a running pivot to roll on
    // from at the next frame.
    PlantFromKeys(figure, side, frame, kind, leg.end.pivot, leg.end.pivotKept, ankle);
  }
}

void AniBodyHeightFromLegs(FigureRecord& figure, TimeValue frame, Placement kind) {
  SetBodyHeight(figure, frame, kind, &Support::hipAhead);
}

void AniBodyHeightLowest(FigureRecord& figure, TimeValue frame, Placement kind) {
  // With no leg in support the height returned is the keyed one, so the key keeps its value.
  figure.legdistKey.bodyHeight = SetBodyHeight(figure, frame, kind, &Support::bodyHeight);
}

void AniFootPitchLimit(FigureRecord& figure, int side, TimeValue frame, float& limit,
                       Placement kind) {
  LimbRecord& leg = figure.leg[side];
  Vec4 ankle;
  // Planting neither attaches the leg nor loads its keyed end, so the hip's frame and the foot's
  // orientation must already be current.
  AniPlantLeg(figure, side, frame, kind, leg.end.pivot, leg.end.pivotKept, ankle);

  // The foot is a lever about the point ahead of the footstep that is as far off as the pivot.
  const Mat4& foot = leg.end.endWorld;
  const Vec4 forward = Normalized(foot[1]);
  // Only the distance counts: a pivot 3 ahead of the footstep and one 3 behind it both give a
  // lever of 3.
  const float lever = std::abs(Dot3(leg.end.pivot.position - leg.curpos.figureEnd, forward));
  const Vec4 toe = leg.curpos.figureEnd + lever * forward;
  float leverAngle = 0, heelHeight = 0;
  FootPitchForReach(leg.base.Origin(), toe, lever * forward, lever,
                    figure.legdistKey.extension[side], leverAngle, heelHeight);

  // The ankle stands above the sole, so a flat foot already has some of that angle.
  const Vec4 toAnkle = ankle - toe;
  const float flatAngle =
      mth_atan2(std::abs(Dot3(toAnkle, foot[0])), std::abs(Dot3(toAnkle, foot[1])));
  // A lever angle of 1.0 with a flat angle of 0.785 gives a limit of -0.215. If the flat foot
  // already has the whole angle, the limit is 0 and the heel need not rise.
  limit = -std::max(leverAngle - flatAngle, 0.0f);
}

}  // namespace vantor::tav
