/*
 * Evaluates limb keys between their times and checks when pitch follows a spline, how rotations
 * blend and what happens without usable keys. PlantedKeys lays four keys at even gaps, so an index
 * of 1.5 and a time of 2400 both fall midway between the second and third.
 */
#include "tav/motion/limbs/hand_path.h"

#include <array>

#include <gtest/gtest.h>

#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/math/quaternion.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

constexpr TimeValue kKeyGap = 1600;

LimbPath PlantedKeys(const std::array<float, 4>& pitches) {
  LimbPath path;
  for (const float pitch : pitches) {
    LimbKey key;
    key.state = FootState::kPlant;
    key.pose.endAngles[kEndPitch] = pitch;
    InsertKeyInOrder(path, key, path.Count() * kKeyGap);
  }
  return path;
}

float PitchMidway(const LimbPath& path) {
  LimbKey out;
  LimbEvalPoseAt(path, out, kKeyGap * 3 / 2);
  return out.pose.endAngles[kEndPitch];
}

// Midway, a Catmull-Rom spline weighs its keys -1, 9, 9 and -1 sixteenths.
TEST(HandPath, PitchIsSplinedOnlyWhileAPitchedFootStaysDown) {
  EXPECT_NEAR(PitchMidway(PlantedKeys({0.8f, 0, 0.4f, 0})), (-0.8 + 9 * 0.4) / 16, 1e-5);
  // With only 0.05 of pitch the result is the plain average; the spline would give (-0.8 + 0.45) /
  // 16, which is below zero.
  EXPECT_NEAR(PitchMidway(PlantedKeys({0.8f, 0, 0.05f, 0})), 0.025, 1e-5);

  LimbPath leavingTheGround = PlantedKeys({0.8f, 0, 0.4f, 0});
  // This key lies outside the segment, yet lifting it is enough to switch to the average, 0.4 / 2.
  leavingTheGround.keys[3].state = FootState::kTrans;
  EXPECT_NEAR(PitchMidway(leavingTheGround), 0.2, 1e-5);
}

TEST(HandPath, TurnsTheShortWayOnceSignsAreFixed) {
  LimbPath path = PlantedKeys({});
  path.digits = 1;
  for (int i = 0; i < path.Count(); ++i) {
    const Vec4 turn = QuatOf(RotationZ(0.2f * i));
    LimbPose& pose = path.keys[i].pose;
    // A negated quaternion is the same rotation, but blending between opposite signs would go the
    // long way round.
    pose.relativeEndQuat = pose.digits[0].quat = i == 2 ? QuatNegated(turn) : turn;
  }
  LimbPathFixQuatSigns(path);

  LimbKey out;
  ASSERT_TRUE(HandPathSpline(path, 1.5f, out));
  EXPECT_THAT(QuatMatrix(out.pose.relativeEndQuat), IsNear(RotationZ(0.3f), 1e-4f));
  EXPECT_THAT(QuatMatrix(out.pose.digits[0].quat), IsNear(RotationZ(0.3f), 1e-4f));
}

TEST(HandPath, LeavesThePoseAloneWithoutKeysToRead) {
  LimbKey out;
  out.pose.endAngles = {1, 2, 3};
  const LimbKey before = out;
  LimbEvalPoseAt({}, out, 0);

  testing::internal::CaptureStdout();
  EXPECT_FALSE(HandPathSpline(PlantedKeys({}), 4, out));
  // The count printed is the last valid index, 3 for four keys.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Index in HandPathSpline 4 > numkeys = 3\n");
  EXPECT_EQ(out, before);
}

}  // namespace
}  // namespace vantor::tav
