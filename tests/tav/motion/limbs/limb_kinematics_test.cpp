/*
 * Solves limbs for target positions and checks the joint positions and angles that result. A leg
 * is built with chosen link lengths, its target goes into curpos.pos, LimbInverseKinematics runs,
 * and the same field is read back, so it holds the goal before the call and the point reached
 * after it. The swivel and joint-position cases set the posture by other means and let
 * LimbForwardKinematics work out where the joints lie.
 */
#include "tav/motion/limbs/limb_kinematics.h"

#include <cmath>
#include <random>

#include <gtest/gtest.h>

#include "host/geom/assertion.h"
#include "tav/motion/footsteps/step_synthesis.h"
#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/limbs/two_link_solver.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

LimbRecord RestingLeg(float upper, float lower, float third = 0) {
  LimbRecord leg;
  leg.mode = third > 0 ? LimbMode::kFourLink : LimbMode::kTwoLink;
  leg.len = {upper, lower, third, 0};
  leg.limbLength = upper + lower + third;
  LimbInitRest(leg, 0, 0, LimbKind::kRightLeg);
  LimbInitKind(leg, LimbKind::kRightLeg);
  return leg;
}

Vec4 SolvedEnd(LimbRecord& limb, const Vec4& target) {
  limb.curpos.pos = target;
  LimbInverseKinematics(limb);
  return limb.curpos.pos;
}

Vec4 RandomDirection(std::mt19937& random) {
  std::normal_distribution<float> normal;
  return Normalized({normal(random), normal(random), normal(random)});
}

// With a long lower link and a near target, the angle at the base is obtuse.
TEST(LimbSolver, EndReachesEveryTargetInRange) {
  std::mt19937 random(1);
  for (const auto& [upper, lower] : {std::pair{100.f, 100.f}, {60.f, 100.f}, {100.f, 60.f}}) {
    LimbRecord limb = RestingLeg(upper, lower);
    // Halves of whole numbers this small add up exactly.
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter)
    for (float distance = std::abs(upper - lower) + 1; distance < upper + lower; distance += 0.5f) {
      const Vec4 target = distance * RandomDirection(random);
      ASSERT_THAT(SolvedEnd(limb, target), IsNear(target, 1e-3f * limb.limbLength))
          << upper << " and " << lower << " to " << distance;
    }
  }
}

TEST(LimbSolver, StopsShortOfStraightForAFarTarget) {
  LimbRecord limb = RestingLeg(100, 100);
  // The target lies 300 away along (-0.6, 0.8, 0), but the two links span only 200. The end keeps
  // that direction and stops at 199.85, so the limb stays slightly bent.
  EXPECT_THAT(SolvedEnd(limb, {-180, 240, 0}), IsNear(Vec4{-0.6f, 0.8f, 0} * 199.85, 0.01f));
  // By the law of cosines, the angle between two links of 100 has cosine 1 - d² / (2·100·100),
  // here about -0.997.
  EXPECT_NEAR(limb.curpos.jnt[0], std::acos(1 - 199.85 * 199.85 / 20000), 1e-4);
}

TEST(LimbSolver, FourLinkLegReachesTheTargetAndKeepsItsThirdLinksDirection) {
  for (const Vec4& target : {Vec4{-150, 0, 0}, {-120, 70, 0}, {-170, -50, 0}, {-60, 30, 0}}) {
    LimbRecord leg = RestingLeg(80, 80, 40);
    // Taken before solving, because SolvedEnd moves the joints in P.
    const Vec4 third = leg.P[3] - leg.P[2];
    EXPECT_THAT(SolvedEnd(leg, target), IsNear(target, 0.2f));
    EXPECT_THAT(leg.P[3] - leg.P[2], IsNear(third, 0.2f));
  }
}

TEST(LimbSolver, FourLinkLegForgetsItsThirdLinkWhileMotionIsSynthesised) {
  const StepSynthesisScope synthesis;
  LimbRecord first = RestingLeg(80, 80, 40);
  LimbRecord second = RestingLeg(80, 80, 40);
  // Starts the second leg from another posture. Within the synthesis scope both legs must still
  // end with P[2] in the same place.
  second.curpos.jnt[1] = -1;
  LimbForwardKinematics(second);

  const Vec4 target{-140, 30, 20};
  EXPECT_THAT(SolvedEnd(first, target), IsNear(target, 0.2f));
  SolvedEnd(second, target);
  EXPECT_THAT(second.P[2], IsNear(first.P[2], 0.01f));
}

TEST(LimbSolver, DegenerateLimbsStayFinite) {
  int reports = 0;
  const auto previous = SetAssertionHandler([&](const char*, int) { ++reports; });
  // Each limb is a copy, because the elements of an initializer list are const and SolvedEnd
  // changes its argument.
  for (LimbRecord limb : {RestingLeg(0, 100), RestingLeg(100, 0), RestingLeg(100, 0, 40)}) {
    EXPECT_TRUE(std::isfinite(Vec4Length(SolvedEnd(limb, {0, 100, 0}))));
    for (const float joint : limb.curpos.jnt) EXPECT_TRUE(std::isfinite(joint));
  }
  EXPECT_EQ(reports, 0);

  LimbRecord limb = RestingLeg(100, 100);
  // A target at the base gives no direction to reach in. The end goes to half of the 199.85 limit,
  // about 99.93, and this is reported once, whereas the zero-length links above report nothing.
  EXPECT_NEAR(Vec4Length(SolvedEnd(limb, {})), 199.85 / 2, 0.01);
  EXPECT_EQ(reports, 1);
  SetAssertionHandler(previous);
}

TEST(LimbSwivel, TurnsTheKneeAboutTheLegAndIsMeasuredBack) {
  LimbRecord leg = RestingLeg(100, 100);
  SolvedEnd(leg, {-160, 0, 0});
  // Half of the distance 160 is 80, and the knee stands off the line by sqrt(100² - 80²) = 60.
  EXPECT_THAT(leg.P[1], IsNear(Vec4{-80, 60, 0}, 0.01f));
  const float unswivelled = LimbSwivelAngle(leg);

  LimbSwivel(leg, kRightAngle);
  // Brings P and curpos.pos up to date with the swivel before they are checked. The quarter turn
  // moves the knee's 60 from y to z and leaves the end in place.
  LimbForwardKinematics(leg);
  EXPECT_THAT(leg.P[1], IsNear(Vec4{-80, 0, 60}, 0.05f));
  EXPECT_THAT(leg.curpos.pos, IsNear(Vec4{-160, 0, 0}, 0.05f));
  EXPECT_NEAR(unswivelled, 0, 1e-4);
  EXPECT_NEAR(LimbSwivelAngle(leg), kRightAngle, 1e-3);

  LimbSetSwivel(leg, -0.5f);
  EXPECT_NEAR(LimbSwivelAngle(leg), -0.5, 1e-3);
}

TEST(LimbFromJointPositions, RecoversLengthsPlaneAndBend) {
  LimbRecord limb;
  limb.P = {Vec4{}, {0, 30, 0}, {0, 30, 40}};
  LimbFromJointPositions(limb);
  // Sets upperQuat from the first link's direction and curpos.rot before LimbForwardKinematics
  // rebuilds the joints, which must show the lengths 30 and 40 and the right angle between them
  // again.
  KinQuatFromAxes(limb.P[1], limb.curpos.rot, limb.curpos.upperQuat);
  LimbForwardKinematics(limb);
  EXPECT_THAT(limb.P[1], IsNear(Vec4{0, 30, 0}, 1e-3f));
  EXPECT_THAT(limb.curpos.pos, IsNear(Vec4{0, 30, 40}, 1e-3f));
}

TEST(KinRotateByDirectionChange, CarriesTheFirstDirectionOntoTheSecond) {
  Vec4 out;
  KinRotateByDirectionChange({2, 0, 0}, {0, 3, 4}, {5, 0, 0}, out);
  // The turn takes +x to (0, 3, 4) / 5. The vector turned has length 5 but the result has length
  // 1, so only its direction is carried over.
  EXPECT_THAT(out, IsNear(Vec4{0, 0.6f, 0.8f}, 1e-6f));
}

}  // namespace
}  // namespace vantor::tav
