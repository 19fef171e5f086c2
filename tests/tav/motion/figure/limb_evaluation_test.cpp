/*
 * Checks where hands, feet and shoulders end up between and apart from their keys. Reaching builds
 * a figure with two keys for the right hand, and HandMidway evaluates the arms half way between
 * them and reads the hand once the transforms are updated. The remaining tests set targets or
 * clavicle angles directly, or follow the ankle of a running figure tick by tick.
 */
#include "tav/motion/figure/limb_evaluation.h"

#include <gtest/gtest.h>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/extras/limb_limits.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/footsteps/step_synthesis.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/math/quaternion.h"
#include "tests/tav/motion/gaits.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

constexpr TimeValue kSecondKey = 1600;
constexpr Vec4 kFrom{60, 250, 90}, kTo{60, 330, -10};

/// A standing figure whose right hand is keyed from `kFrom` to `kTo`.
std::unique_ptr<FigureRecord> Reaching(float weight, EndLock lock) {
  auto figure = NewFigure();
  LimbRecord& arm = figure->arm[kRight];
  for (const Vec4& hand : {kFrom, kTo}) {
    // Bends the joints to the point before the key is stored, so the key holds a joint pose and a
    // hand position that agree.
    LimbReachFor(arm, hand);
    arm.curpos.figureEnd = hand;
    arm.curpos.weight = weight;
    arm.curpos.endLock = lock;
    // The count is read before the key goes in, which puts the first at 0 and the second at 1600.
    InsertKeyInOrder(arm.path, arm.curpos, arm.path.Count() * kSecondKey);
  }
  // A quaternion and its negative are the same rotation, but blending between keys of opposite
  // sign would turn the arm the long way round.
  AniFixAllQuatSigns(*figure);
  return figure;
}

Vec4 HandMidway(FigureRecord& figure) {
  AniEvaluateArms(figure, kSecondKey / 2);
  figure.UpdateTransforms();
  return figure.arm[kRight].end.endWorld.Origin();
}

TEST(LimbEvaluation, WeightTurnsTheHandsArcIntoALine) {
  // The middle of the straight line is {60, 290, 40}.
  const Vec4 onLine = Lerp(kFrom, kTo, 0.5);
  EXPECT_THAT(HandMidway(*Reaching(1, EndLock::kBody)), IsNear(onLine, 0.1f));

  const Vec4 onArc = HandMidway(*Reaching(0, EndLock::kBody));
  const float bulge = Vec4Distance(onArc, onLine);
  EXPECT_GT(bulge, 10);
  // Half the weight should bring the hand about half way back to the line; anything from a quarter
  // to three quarters of the bulge passes.
  EXPECT_NEAR(Vec4Distance(HandMidway(*Reaching(0.5f, EndLock::kBody)), onLine), bulge / 2,
              bulge / 4);

  // While this object lives, the weight is ignored and the joints alone decide, so a weight of 1
  // gives the arc. It has to last until the expectation has run.
  const StepSynthesisScope jointsOnly;
  EXPECT_THAT(HandMidway(*Reaching(1, EndLock::kBody)), IsNear(onArc, 1e-3f));
}

TEST(LimbEvaluation, HandBetweenBoundKeysGoesWithItsObjectAndNotWithTheBody) {
  const auto figure = Reaching(1, EndLock::kObject);
  figure->arm[kRight].targetFrame = Translation(5, -20, 0);
  // Moves the body by 30 after the keys are made. The hand must end at {65, 270, 40}, which has
  // the object's offset in it and nothing of the 30.
  figure->bodyMatrix[3].z += 30;
  AttachChain(*figure, figure->spine);
  EXPECT_THAT(HandMidway(*figure), IsNear(Lerp(kFrom, kTo, 0.5) + Vec4{5, -20, 0}, 0.1f));
}

TEST(IkTargets, HandsAndFeetTakeTheirTargetsPlaceAndOrientation) {
  const auto figure = NewFigure();
  const Mat4 inObject = RotationX(0.4f) * Translation(0, 5, 10);
  for (const int side : kSides) {
    for (LimbRecord* limb : {&figure->arm[side], &figure->leg[side]}) {
      // Limbs done earlier in the loops keep their targets and are solved again with the later
      // ones, which must not disturb the limb under test.
      limb->ikTarget = true;
      limb->target = inObject.Origin();
      limb->targetOrientation = QuatOf(inObject);
      // The height differs because a foot and a hand cannot both reach the same one.
      limb->targetFrame = RotationY(0.7f) * Translation(50, LimbIsLeg(*limb) ? 60 : 260, 0);
      AniApplyIKTargets(*figure);
      figure->UpdateTransforms();

      Mat4 expected = inObject * limb->targetFrame;
      if (limb == &figure->arm[kRight]) expected[2] = -expected[2];  // Its frames are mirrored.
      EXPECT_THAT(limb->end.endWorld, IsNear(expected, 0.05f));
    }
  }
}

TEST(Clavicles, AnglesAreHeldToARightAngleAndMirrored) {
  const auto figure = NewFigure();
  // An angle of 2 radians is past a right angle, about 1.57, so it has to be cut back on both
  // sides.
  for (LimbRecord& arm : figure->arm) arm.curpos.clavicleAngles = {2, 0};
  AniUpdateClavicles(*figure);
  for (const int side : kSides) {
    EXPECT_EQ(figure->arm[side].curpos.clavicleAngles[0], kRightAngle);
    // The shoulders lie level, 26 ahead and 10 out to their own side.
    EXPECT_THAT(figure->arm[side].restBase.Origin(),
                IsNear(Vec4{26, 0, 10 * SideSign(side)}, 1e-3f));
  }
}

TEST(Clavicles, ClosedFormPlacesTheShouldersWhereTheFramesDo) {
  const auto figure = NewFigure();
  for (LimbRecord& arm : figure->arm) arm.curpos.clavicleAngles = {0.7f, -0.4f};
  // Both functions write the same rest bases, so the closed-form result is copied out before the
  // update overwrites it.
  AniLimitClavicles(*figure);
  const std::array shoulders{figure->arm[kRight].restBase, figure->arm[kLeft].restBase};
  AniUpdateClavicles(*figure);
  for (const int side : kSides)
    EXPECT_THAT(shoulders[side], IsNear(figure->arm[side].restBase, 1e-4f));
}

TEST(LiftBlend, LegLeavesItsFootstepWithoutAJump) {
  const auto figure = AnimatedFigure(kRun, 6);
  const int side = figure->steps[3].leg;
  const TimeValue lift = figure->steps.Contact(3).End();
  const auto ankleAt = [&](TimeValue time) {
    AniEvaluateFigure(*figure, time, Placement::kStoredPivots);
    figure->UpdateTransforms();
    return figure->leg[side].end.endWorld.Origin();
  };
  // Two leg lengths a frame would be a fast kick; this is per tick.
  const float fastest = 2 * figure->MinLegLength() / TicksPerFrame();
  // Starts two ticks before the lift, so the step from planted to free is among those compared.
  for (TimeValue time = lift - 2; time < lift + 14; ++time) {
    EXPECT_THAT(ankleAt(time + 1), IsNear(ankleAt(time), fastest)) << time - lift;
  }
}

}  // namespace
}  // namespace vantor::tav
