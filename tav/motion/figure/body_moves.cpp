/*
 * Moves and turns the body and pelvis, and places the body from its supporting feet. A move or
 * turn changes bodyMatrix, records the result in the body's current key, then pins the legs and
 * re-attaches the spine and tail, which would otherwise stay at the old place. Pelvis calls change
 * one angle and derive both hip origins from it. The support functions set the body's origin but
 * re-attach nothing, so their caller has to.
 */
#include "tav/motion/figure/body_moves.h"

#include <cmath>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/leg_planting.h"
#include "tav/motion/math/euler.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

constexpr float kHipDrop = 0.05f;    // Pelvis angle while one leg carries the body.
constexpr float kBallOfFoot = 0.7f;  // From the ankle toward the toes, in sole lengths.

void FollowBody(FigureRecord& figure, TimeValue frame) {
  AniPinLegs(figure, frame, Placement::kStoredPivots);
  AttachChain(figure, figure.spine);
  if (figure.hasTail) AttachChain(figure, figure.tail);
}

void RotateBody(FigureRecord& figure, const Vec4& angles, TimeValue frame) {
  quat_rotate_euler(figure.rotKey.quat, angles);
  QuatToMat4(figure.rotKey.quat, figure.bodyMatrix);
  FollowBody(figure, frame);
}

// The hips are the two ends of a bar turning about the pelvis centre, so each stays a half width
// away from it. At angle 0 and half width 10 they lie at z = 10 and z = -10, both with y = 0.
void PlaceHips(FigureRecord& figure) {
  for (const int side : kSides) {
    const float reach = SideSign(side) * figure.pelvisSize[kHipHalfWidth];
    Vec4& hip = figure.leg[side].restBase[3];
    hip.y = std::sin(figure.pelvisAngle) * reach;
    hip.z = std::cos(figure.pelvisAngle) * reach;
  }
}

void StandOn(FigureRecord& figure, int side) {
  AniRootOverFoot(figure, side);
  figure.pelvisAngle = SideSign(side) * kHipDrop;
}

}  // namespace

void AniTranslateBody(FigureRecord& figure, float dx, float dy, float dz, TimeValue frame) {
  figure.bodyMatrix[3] += {dx, dy, dz};
  figure.horizKey.position = figure.bodyMatrix.Origin();
  FollowBody(figure, frame);
}

void AniRotateBodyX(FigureRecord& figure, float angle, TimeValue frame) {
  RotateBody(figure, {angle, 0, 0}, frame);
}

void AniRotateBodyY(FigureRecord& figure, float angle, TimeValue frame) {
  RotateBody(figure, {0, angle, 0}, frame);
}

void AniRotateBodyZ(FigureRecord& figure, float angle, TimeValue frame) {
  RotateBody(figure, {0, 0, angle}, frame);
}

void AniRotatePelvis(FigureRecord& figure, float angle) {
  figure.pelvisAngle += angle;
  PlaceHips(figure);
}

void AniEvaluatePelvis(FigureRecord& figure, TimeValue frame) {
  const FloatPath& track = figure.pelvisPath;
  if (!track.Empty()) FloatPathSpline(track, GraphUAtFrame(track.graph, frame), figure.pelvisAngle);
  PlaceHips(figure);
}

void AniPlaceBodyForSupport(FigureRecord& figure, GaitState gait,
                            const std::array<FootState, kSideCount>& states) {
  const bool flightGait = gait == GaitState::kFlight;
  // Outside a flight gait it is enough that the other foot is in transit, so with both in transit
  // the left one is chosen. In a flight gait the foot itself must also be grounded, and the same
  // states put the body between the feet.
  const auto standsOn = [&](int side) {
    return states[OtherSide(side)] == FootState::kTrans &&
           (!flightGait || IsGrounded(states[side]));
  };
  if (standsOn(kLeft)) {
    StandOn(figure, kLeft);
  } else if (standsOn(kRight)) {
    StandOn(figure, kRight);
  } else {
    AniRootBetweenFeet(figure);
  }
  figure.horizKey.state = flightGait ? FootState::kPlant : FootState::kWalk;
}

void AniRootOverFoot(FigureRecord& figure, int side) {
  LimbRecord& leg = figure.leg[side];
  // The leg's base is borrowed as the frame at the foot and left so; attach the leg to the body
  // again before solving it.
  leg.base = figure.bodyMatrix;
  leg.base.SetOrigin(leg.curpos.figureEnd +
                     kBallOfFoot * leg.end.sizes[kEndLength] * figure.bodyMatrix[0]);

  // Seen from either hip the body lies along +z, because the limb frames mirror each other. The
  // frame at the foot has the body's own axes, in which that is -z from the right foot.
  Mat4 levelHip = leg.restBase;
  levelHip[3].y = 0;
  const Vec4 toBody = -SideSign(side) * RigidInverse(levelHip).Origin();
  figure.bodyMatrix.SetOrigin(TransformPoint(toBody, leg.base));
}

void AniRootBetweenFeet(FigureRecord& figure) {
  figure.bodyMatrix.SetOrigin(
      (figure.leg[kRight].curpos.figureEnd + figure.leg[kLeft].curpos.figureEnd) / 2);
}

}  // namespace vantor::tav
