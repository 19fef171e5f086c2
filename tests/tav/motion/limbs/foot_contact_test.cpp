/*
 * Stands a foot on the ground by its lowest point and rolls it over that point as its angles
 * change. The expected heights come from the drawn geometry of heel corners and toe tips, computed
 * here apart from the contact code. FootGroundContact picks a pivot from scratch; FootFollowPivot
 * then needs the pivot of the previous pose, so calls have to follow the motion in order.
 */
#include "tav/motion/limbs/foot_contact.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "tav/motion/figure/transforms.h"
#include "tav/motion/limbs/digit_layout.h"
#include "tav/motion/limbs/end_pose.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

// Relative to a figure height of 373.
constexpr float kTolerance = 1e-4f * 373;

LimbRecord Foot(int toes, int side = kRight) {
  LimbRecord leg;
  LimbInitKind(leg, LegKind(side));
  leg.end.sizes = {29, 9, 19, 8};
  LimbEndSetFootDigits(leg.end, toes, side);
  return leg;
}

/// A toe tip or heel corner of the foot as it is drawn with its ankle at `ankle`.
Vec4 DrawnPoint(LimbRecord leg, const Vec4& ankle, int contact, int link) {
  // The leg is a copy, so updating its transforms here leaves the caller's pose and pivot as they
  // were.
  LimbUpdateEndOrientation(leg, {});
  LimbEndUpdateTransforms(leg, {}, ankle);
  if (contact < 0)
    return Vec4{9, -8, contact == kFirstSoleCorner ? -9.5f : 9.5f} * leg.end.endWorld;
  // A link's x axis spans its whole length, so 1 along it is the tip. Digit frames are in the
  // host's axes, hence the turn back; the heel corners above need none.
  return Vec4{1, 0, 0} * leg.end.digits[contact].links[link].world *
         RigidInverse(FigureToHostTurn());
}

float LowestDrawnHeight(const LimbRecord& leg, const Vec4& ankle) {
  // The ankle counts as well: a toeless foot with its heel raised has no lower point.
  float lowest = ankle.y;
  // Corners have negative numbers and toes count from 0, so one loop covers both.
  for (int contact = kSecondSoleCorner; contact < leg.end.digitCount; ++contact) {
    for (int link = 0; link < kMaxDigitLinks; ++link) {
      lowest = std::min(lowest, DrawnPoint(leg, ankle, contact, link).y);
    }
  }
  return lowest;
}

TEST(FootGroundContact, RestsTheLowestPointOnTheGroundAtItsPivot) {
  std::mt19937 random(2);
  std::uniform_real_distribution<float> angle(-1, 1);
  for (int trial = 0; trial < 60; ++trial) {
    LimbRecord leg = Foot(1 + trial % kMaxDigits, trial % kSideCount);
    LimbSetEndAngles(leg, 3 * angle(random), angle(random), angle(random) / 2);
    LimbCurlDigits(leg, angle(random));

    Vec4 ankle, reference;
    Pivot pivot;
    FootGroundContact(leg, ankle, reference, pivot, 0);
    EXPECT_NEAR(LowestDrawnHeight(leg, ankle), 0, kTolerance);
    EXPECT_NEAR(FootContactDepth(leg), ankle.y, kTolerance);
    EXPECT_THAT(DrawnPoint(leg, ankle, pivot.contact, pivot.link),
                IsNear(pivot.position, kTolerance));
  }
}

TEST(FootGroundContact, FlatFootStandsOverItsFootstepWhateverItsHeading) {
  for (const float heading : {0.f, 1.f, -2.5f}) {
    LimbRecord leg = Foot(5);
    LimbSetEndAngles(leg, heading, 0, 0);
    Vec4 ankle, reference;
    Pivot pivot;
    FootGroundContact(leg, ankle, reference, pivot, 0);
    // The 9 is the foot's height as set in Foot.
    EXPECT_THAT(ankle, IsNear(Vec4{0, 9, 0}, 1e-4f));
  }
}

TEST(FootFollowPivot, RollsFromHeelToToeWithoutSliding) {
  LimbRecord leg = Foot(5);
  Pivot& pivot = leg.end.pivot;
  Vec4 ankle, reference;
  LimbSetEndAngles(leg, 0, 0.4f, 0.05f);
  FootGroundContact(leg, ankle, reference, pivot, 0);
  EXPECT_LT(pivot.contact, 0);

  // From 0.4 down to -0.77 in steps of 0.03, counted so that rounding cannot add a step.
  constexpr int kSteps = 40;
  for (int step = 0; step < kSteps; ++step) {
    const float pitch = 0.4f - 0.03f * static_cast<float>(step);
    // A copy is needed because pivot refers into the leg and FootFollowPivot overwrites it.
    const Pivot before = pivot;
    LimbSetEndAngles(leg, 0, pitch, 0.05f);
    FootFollowPivot(leg, pivot, leg.end.pivotKept, 0);
    ankle = leg.end.endWorld.Origin();

    EXPECT_NEAR(LowestDrawnHeight(leg, ankle), 0, kTolerance);
    // Even when the pivot passes to another point, the old one must still be over its old spot in
    // the new pose; otherwise the foot slid during the change.
    const Vec4 oldPoint = DrawnPoint(leg, ankle, before.contact, before.link);
    EXPECT_THAT(OnGround(oldPoint), IsNear(before.position, kTolerance));
    EXPECT_EQ(leg.end.pivotKept, pivot.position == before.position);
  }
  EXPECT_GE(pivot.contact, 0);
}

// With the heel above the ankle, a toeless foot has nothing below the ankle to stand on.
TEST(FootFollowPivot, SteepToelessFootDoesNotDependOnWhereItWasBefore) {
  const auto ankleAfter = [](const Vec4& earlierAnkle) {
    LimbRecord leg = Foot(0);
    LimbSetEndAngles(leg, 0, -1.2f, 0);
    // Neither the earlier ankle nor the far-off pivot may leak into the result, so the comparison
    // is exact.
    leg.end.endWorld.SetOrigin(earlierAnkle);
    leg.end.pivot.position = {500, 0, 20};
    FootFollowPivot(leg, leg.end.pivot, leg.end.pivotKept, 0);
    return leg.end.endWorld.Origin();
  };
  EXPECT_EQ(ankleAfter({}), ankleAfter({900, 9, 40}));
}

}  // namespace
}  // namespace vantor::tav
