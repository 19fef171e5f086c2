/*
 * Evaluates limb, body, head, pelvis and leg tracks between and at their keys, where the key
 * number u normally comes from a track's graph. A fixture fills one track of each kind with random
 * keys on shared frames, so a single u addresses the same moment in them all. Its tests check that
 * keys are met, that rotations turn smoothly, and that keys overwritten in place are noticed.
 * Smaller tests with hand-picked keys cover ranges, empty tracks, flat stretches, neighbour
 * weighting and the unwrapping of yaw.
 */
#include <cmath>
#include <limits>
#include <numbers>
#include <random>

#include <gmock/gmock.h>

#include "tav/motion/math/quaternion.h"
#include "tav/motion/tracks/body_rot_path.h"
#include "tav/motion/tracks/float_path.h"
#include "tav/motion/tracks/head_path.h"
#include "tav/motion/tracks/leg_dist_path.h"
#include "tav/motion/tracks/limb_path.h"
#include "tests/tav/motion/math/near.h"
#include "tests/tav/motion/tracks/keyed_lists.h"

namespace vantor::tav {
namespace {

using testing::ElementsAre;
using enum FootState;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Tracks with random keys at the same uneven times.
class RandomTracks : public testing::Test {
 protected:
  RandomTracks() {
    for (const TimeValue frame : {0, 160, 200, 800, 960, 2000}) {
      BodyRotKey turn{.rot = Point()};
      BodyRotKeyRotToQuat(turn);
      InsertKeyInOrder(turning, turn, frame);
      LimbKey posture{.jnt = {Number(), Number(), Number(), Number()},
                      .pos = Point(),
                      .figureEnd = Point(),
                      .upperQuat = frame % 320 ? turn.quat : QuatNegated(turn.quat),
                      .clavicleAngles = {Number(), Number()},
                      .weight = Number()};
      InsertKeyInOrder(limb, posture, frame);
      HeadPathKey look{posture.upperQuat};
      look.neck.fill(Number());
      InsertKeyInOrder(head, look, frame);
      InsertKeyInOrder(pelvis, Number(), frame);
      InsertKeyInOrder(vertical, {.extension = {Number(), Number()}, .bodyHeight = Number()},
                       frame);
    }
    // Signs must be settled once all keys are in, because each depends on the neighbouring key;
    // between opposite signs the interpolation would go the long way round.
    FixBodyRotQuatSigns(turning);
    FixLimbPathQuatSigns(limb);
    HeadPathFixQuatSigns(head);
  }

  // Angles up to 1.2 stay under a quarter turn, about 1.57, so a rotation turned into a quaternion
  // comes back as the same three angles.
  float Number() { return std::uniform_real_distribution<float>(-1.2f, 1.2f)(random); }
  Vec4 Point() { return {Number(), Number(), Number()}; }

  std::mt19937 random{3};
  BodyRotPath turning;
  LimbPath limb;
  HeadPath head;
  FloatPath pelvis;
  LegDistPath vertical;
};

TEST_F(RandomTracks, GiveEachKeyAtItsTime) {
  for (int i = 0; i < limb.Count(); ++i) {
    const float u = GraphUAtFrame(limb.graph, limb.Frame(i));
    LimbKey posture;
    LimbPathSplinePos(limb, u, posture.pos);
    LimbPathSplineAltPos(limb, u, posture.figureEnd);
    LimbPathSplineJnts(limb, u, posture.jnt, posture.upperQuat, posture.weight, true);
    LimbPathSplineScalars(limb, u, posture.clavicleAngles);
    const LimbKey& key = limb.keys[i];
    EXPECT_THAT(posture.pos, IsNear(key.pos, 1e-5f));
    EXPECT_THAT(posture.figureEnd, IsNear(key.figureEnd, 1e-5f));
    EXPECT_THAT(posture.upperQuat, IsNear(key.upperQuat, 1e-5f));
    EXPECT_EQ(posture.jnt, key.jnt);
    EXPECT_EQ(posture.clavicleAngles, key.clavicleAngles);
    EXPECT_NEAR(posture.weight, key.weight, 1e-5);

    BodyRotKey turn;
    BodyRotPathQuatSpline(turning, u, turn.quat);
    EXPECT_THAT(turn.quat, IsNear(turning.keys[i].quat, 1e-5f));
    // The angles are first recovered from the interpolated quaternion, with a looser tolerance for
    // the conversion, and then overwritten by the spline that works on the angles directly.
    BodyRotKeyQuatToRot(turn);
    EXPECT_THAT(turn.rot, IsNear(turning.keys[i].rot, 1e-4f));
    BodyRotPathRotSpline(turning, u, turn.rot);
    EXPECT_THAT(turn.rot, IsNear(turning.keys[i].rot, 1e-5f));

    HeadPathKey look;
    // Six neck values are asked for, so index 5 is filled and index 6 keeps the zero it started
    // with.
    HeadPathEval(head, look, u, 6);
    EXPECT_THAT(look.quat, IsNear(head.keys[i].quat, 1e-5f));
    EXPECT_EQ(look.neck[5], head.keys[i].neck[5]);
    EXPECT_EQ(look.neck[6], 0);

    float angle = 0;
    FloatPathSpline(pelvis, u, angle);
    EXPECT_EQ(angle, pelvis.keys[i]);
    LegDistKey height;
    EvalLegDistPath(vertical, height, vertical.Frame(i));
    EXPECT_EQ(height.bodyHeight, vertical.keys[i].bodyHeight);
    EXPECT_THAT(height.extension,
                testing::Pointwise(testing::FloatNear(1e-5f), vertical.keys[i].extension));
  }
}

// The tracks keep their squad control points between evaluations. A key written in place, with
// nothing told, must still turn its spans as on a track that was never evaluated.
TEST_F(RandomTracks, RotationsFollowKeysWrittenInPlace) {
  // Gathers rotations from key 1 to just before key 4 in steps of an eighth. Key 2 shapes the
  // spans beside it and, through the control point at key 3, the span after those. Eighths are
  // exact in binary, so repeated runs use identical values of u.
  const auto turns = [](const LimbPath& limb, const BodyRotPath& turning, const HeadPath& head) {
    std::vector<Vec4> quats;
    for (float u = 1; u < 4; u += 0.125f) {
      std::array<float, kMaxLimbJoints> joints;
      float weight = 0;
      LimbPathSplineJnts(limb, u, joints, quats.emplace_back(), weight, false);
      BodyRotPathQuatSpline(turning, u, quats.emplace_back());
      HeadPathKey look;
      HeadPathEval(head, look, u, 0);
      quats.push_back(look.quat);
    }
    return quats;
  };
  // Besides giving values to compare with, this first pass makes the tracks work out their control
  // points, which the writes below then leave out of date.
  const std::vector<Vec4> before = turns(limb, turning, head);
  limb.keys[2].upperQuat = limb.keys[4].upperQuat;
  turning.keys[2].quat = turning.keys[4].quat;
  head.keys[2].quat = head.keys[4].quat;

  LimbPath freshLimb;
  CopyLimbPath(freshLimb, limb);
  BodyRotPath freshTurning;
  CopyBodyRotPath(freshTurning, turning);
  HeadPath freshHead;
  CopyHeadPath(freshHead, head);
  const std::vector<Vec4> after = turns(limb, turning, head);
  // Exact equality shows that the used tracks recomputed what the copies did; the second check
  // shows that the new keys really change the result.
  EXPECT_EQ(after, turns(freshLimb, freshTurning, freshHead));
  EXPECT_NE(after, before);
}

TEST_F(RandomTracks, TurnTheShortWayAtUnitLength) {
  HeadPathKey previous = head.keys[0], look;
  constexpr int kStepsPerKey = 20;
  for (int step = 0; step < 5 * kStepsPerKey; ++step) {
    HeadPathEval(head, look, static_cast<float>(step) / kStepsPerKey, 0);
    EXPECT_NEAR(std::sqrt(Vec4Dot(look.quat, look.quat)), 1, 2e-4);
    // A flipped sign would make this product negative, and 0.99 also limits the turn in one step
    // to about 16 degrees.
    EXPECT_GT(Vec4Dot(look.quat, previous.quat), 0.99f);
    previous = look;
  }
}

TEST(KeySplines, OutsideTheKeysSaySoAndWriteNothing) {
  const auto path = ListOf<FloatPath>({{0, 1}});
  float value = 7;
  testing::internal::CaptureStdout();
  // With one key, u = 1 is already past the end. The value -0.5 must round down to index -1, since
  // truncation would give 0 and accept it. Infinity and NaN must be refused too, but their
  // messages are not compared.
  for (const float u : {1.0f, -0.5f, kInfinity, std::nanf("")}) {
    EXPECT_FALSE(FloatPathSpline(path, u, value));
  }
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              testing::StartsWith("Index in floatpath spline 1 > numkeys = 0\n"
                                  "Index in floatpath spline -1 < 0\n"));
  EXPECT_EQ(value, 7);
}

TEST(KeySplines, EmptyTracksLeaveTheCurrentValue) {
  // The 7 marks what the caller had before the call, so any write from an empty track would show.
  LegDistKey height{.bodyHeight = 7};
  EvalLegDistPath(LegDistPath{}, height, 0);
  EXPECT_EQ(height, LegDistKey{.bodyHeight = 7});
  std::array<float, 2> angles{7, 7};
  LimbPathSplineScalars({}, 0, angles);
  EXPECT_THAT(angles, ElementsAre(7, 7));
  HeadPathKey look{{1, 0, 0, 0}};
  HeadPathEval({}, look, 0, 3);
  EXPECT_EQ(look.quat.x, 1);
}

TEST(KeySplines, HoldStillBetweenEqualKeys) {
  float value = 0;
  // The third key differs, and plain Catmull-Rom would let it pull the flat stretch down to
  // 0.18125 at the middle. The result must be exactly 0.2.
  FloatPathSpline(ListOf<FloatPath>({{0, 0.2f}, {10, 0.2f}, {20, 0.5f}}), 0.5f, value);
  EXPECT_EQ(value, 0.2f);
  Vec4 end;
  const auto limb = ListOf<LimbPath>({{0, {.pos = kUnitX}}, {10, {.pos = kUnitX}}, {20, {}}});
  LimbPathSplinePos(limb, 0.5f, end);
  EXPECT_EQ(end, kUnitX);
}

TEST(KeySplines, FigureEndBendsOnlyTowardNeighboursThatFollowAnObject) {
  struct Case {
    EndLock lock;
    float weight, x;
  };
  // Halfway, Catmull-Rom gives (-k0 + 9 k1 + 9 k2 - k3) / 16.
  for (const auto& [lock, weight, x] : {Case{EndLock::kObject, 1, -0.5f},
                                        {EndLock::kObject, 0, 0.5f},
                                        {EndLock::kFigure, 1, 0.5f}}) {
    const LimbKey far{.figureEnd = {17, 0, 0}, .weight = weight, .endLock = lock};
    Vec4 end;
    LimbPathSplineAltPos(ListOf<LimbPath>({{0, {}}, {10, {.figureEnd = kUnitX}}, {20, far}}), 0.5f,
                         end);
    EXPECT_FLOAT_EQ(end.x, x);
  }
}

TEST(LegDistPath, BetweenKeysEasesExtensionsAndCarriesStatesOn) {
  const auto path = ListOf<LegDistPath>(
      {{0, {.extension = {100, 0}, .state = {kTouch, kLift}, .ballisticTension = 0.2f}},
       {400, {.extension = {200, 0}, .gaitState = {GaitState::kFlight}, .heightFactor = 3}}});
  LegDistKey key;
  EvalLegDistPath(path, key, 0);
  EXPECT_THAT(key.state, ElementsAre(kTouch, kLift));
  EvalLegDistPath(path, key, 100);
  // Exactly on a key the states are its own, while past it a touch goes on as a plant and a lift
  // as kTrans. The gait state already comes from the next key, whereas the tension stays with the
  // earlier one.
  EXPECT_THAT(key.state, ElementsAre(kPlant, kTrans));
  EXPECT_THAT(key.gaitState, ElementsAre(GaitState::kFlight, GaitState::kOrdinary));
  // A quarter of the way from 100 to 200 along a cosine gives about 114.6, less than the 125 of a
  // straight line.
  EXPECT_NEAR(key.extension[0], 150 - 50 * std::cos(std::numbers::pi / 4), 1e-3);
  EXPECT_EQ(key.ballisticTension, 0.2f);
  EXPECT_EQ(key.heightFactor, 1);
}

BodyRotKey Yaw(float yaw) { return {.rot = {0, yaw, 0}}; }

TEST(BodyRotPath, UnwrapsAnyYawInBoundedTime) {
  constexpr float kHalfTurn = std::numbers::pi_v<float>;
  // Each yaw is brought within half a turn of the one before: -3 becomes -3 + 2 pi, and 7 becomes
  // 7 - 2 pi. An infinite yaw takes the previous value.
  for (const auto& [from, to, expected] : {std::array{3.0f, -3.0f, 3.2831855f},
                                           {0.0f, 7.0f, 0.7168145f},
                                           {0.0f, kHalfTurn, kHalfTurn},
                                           {1.0f, kInfinity, 1.0f}}) {
    // At -1e30 a single turn is too small to change a float, so unwrapping by repeated steps of 2
    // pi would not end. The last key therefore needs a bounded method, and it is merely required
    // to land within half a turn.
    auto path = ListOf<BodyRotPath>({{0, Yaw(from)}, {10, Yaw(to)}, {20, Yaw(-1e30f)}});
    UnwrapBodyRotYaw(path);
    EXPECT_NEAR(path.keys[1].rot.y, expected, 1e-6);
    EXPECT_NEAR(path.keys[2].rot.y, expected, kHalfTurn);
  }
}

TEST(BodyRotPath, InterpolatesYawTheShortWay) {
  auto path = ListOf<BodyRotPath>({{0, Yaw(3)}, {100, Yaw(-3)}});
  float yaw = 0;
  InterpBodyRotYaw(path, 0, 50, kLift, yaw);
  // From 3 to -3 the short way crosses pi, and halfway between 3 and 3.283 is pi itself; plain
  // averaging would give 0.
  EXPECT_NEAR(yaw, std::numbers::pi, 1e-4);
  // With both keys on frame 0 there is no time to divide by, and the touch side answers with the
  // earlier key's yaw.
  SetGraphPointFrame(path.graph, 1, 0);
  InterpBodyRotYaw(path, 1, 0, kTouch, yaw);
  EXPECT_EQ(yaw, 3);
}

TEST(BodyRotPath, ReplacementKeepsTheOldYawWithinTheSpanOnly) {
  auto path = ListOf<BodyRotPath>({{0, Yaw(0)}, {200, Yaw(1)}});
  const BodyRotKey leaning{.rot = {0.3f, -1, 0}};
  ReplaceBodyRotKeepYaw(path, ListOf<BodyRotPath>({{0, leaning}, {100, leaning}, {300, leaning}}),
                        100, 300);
  EXPECT_EQ(path.keys[0].rot.y, -1);
  // The old yaw is 0.5 at frame 100 and holds at 1 past its last key, hence 0.5 * i, while the new
  // lean of 0.3 remains. Key 0 lies before the span and keeps its own yaw of -1. Reading the
  // angles back from the quaternion shows that it was updated too.
  for (const int i : {1, 2}) {
    BodyRotKeyQuatToRot(path.keys[i]);
    EXPECT_THAT(path.keys[i].rot, IsNear(Vec4{0.3f, 0.5f * i, 0}, 1e-5f));
  }
}

}  // namespace
}  // namespace vantor::tav
