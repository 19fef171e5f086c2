/*
 * Checks helpers that overwrite a key by index, look up a foot's state at a frame, and hold a limb
 * to its limits. Overwriting must neither add a key nor move one in time, and the state lookup
 * works from a bare limb with a few keys. The pitch limit needs a walking figure with a planted
 * foot, while the ground clamp gets by with a standing figure and one key.
 */
#include <gmock/gmock.h>

#include "tav/motion/figure/extras/key_overwriting.h"
#include "tav/motion/figure/extras/limb_limits.h"
#include "tav/motion/figure/leg_planting.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/math/mat4.h"
#include "tests/tav/motion/gaits.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

TEST(KeyOverwriting, KeepsTheTimeAndAnIndexWithoutAKeyChangesNothing) {
  FloatPath pelvis;
  InsertKeyInOrder(pelvis, 0.5f, 160);
  // The path has one key, so -1 and 1 lie just outside on either side and the 2 must not be
  // stored.
  for (const int index : {-1, 1}) FloatPathSetKeyAt(pelvis, 2, index);
  FloatPathSetKeyAt(pelvis, 0.25f, 0);
  ASSERT_EQ(pelvis.Count(), 1);
  EXPECT_EQ(pelvis.keys[0], 0.25f);
  EXPECT_EQ(pelvis.Frame(0), 160);

  ChainKey bent;
  bent[4] = 0.3f;
  ChainPath spine;
  InsertKeyInOrder(spine, {}, 0);
  InsertKeyInOrder(spine, {}, 320);
  // Index 1 is the last key and takes the value; index 2 is one past the end and is ignored.
  for (const int index : {1, 2}) ChainPathSetKeyAt(spine, bent, index);
  EXPECT_EQ(spine.keys[0], ChainKey{});
  EXPECT_EQ(spine.keys[1], bent);
  EXPECT_EQ(spine.Count(), 2);

  const HeadPathKey nodding{.quat = {0, 0, 0.6f, 0.8f}, .neck = bent};
  HeadPath head;
  InsertKeyInOrder(head, {}, 480);
  for (const int index : {0, 1}) HeadPathSetKeyAt(head, nodding, index);
  EXPECT_EQ(head.keys[0], nodding);
  EXPECT_EQ(head.Count(), 1);
  EXPECT_EQ(head.Frame(0), 480);
}

// Between keys, and after the last, a foot is planted when it is down at both; touch and lift are
// down.
TEST(LimbLimits, KeyStateHeedsOnlyTheKeysOnAndAroundTheFrame) {
  using enum FootState;
  LimbRecord leg;
  // A limb without keys counts as in the air.
  EXPECT_EQ(LimbKeyStateAt(leg, 0), kTrans);
  for (int i = 0; const FootState state : {kTouch, kPlant, kLift, kTrans, kTouch}) {
    // Puts the five keys at 0, 160, 320, 480 and 640, so 80, 240, 400 and 560 fall between two
    // keys and 900 after the last.
    InsertKeyInOrder(leg.path, {.state = state}, 160 * i++);
  }
  struct Case {
    TimeValue frame;
    FootState state;
  };
  for (const auto& [frame, state] : {Case{0, kTouch},
                                     {80, kPlant},
                                     {160, kPlant},
                                     {240, kPlant},
                                     {320, kLift},
                                     {400, kTrans},
                                     {560, kTrans},
                                     {640, kTouch},
                                     {900, kPlant}}) {
    EXPECT_EQ(LimbKeyStateAt(leg, frame), state) << frame;
  }
}

// A leg keyed to stretch further than its planted foot allows must raise its heel.
TEST(LimbLimits, FootPitchIsRaisedToTheLimitOnlyWhenItFallsShort) {
  const auto figure = AnimatedFigure(kWalk, 6);
  const int side = figure->steps[3].leg;
  const TimeValue frame = figure->steps.Contact(3).time + figure->steps.Contact(3).dur / 2;
  // Sets the keyed stretch of the leg by hand, so that the planted foot is too near for it and a
  // limit arises.
  figure->legdistKey.extension[side] = figure->MinLegLength();
  float limit = 0;
  AniFootPitchLimit(*figure, side, frame, limit, Placement::kGroundContact);
  // A raised heel is a negative pitch. The cases below need a limit under zero to have room on
  // both sides of it.
  ASSERT_LT(limit, 0);

  float& pitch = figure->leg[side].curpos.pose.endAngles[kEndPitch];
  // With a limit of -0.4, a pitch of -0.2 falls short and becomes -0.4, while -0.8 is already past
  // it and stays. Pitches of 0 and above are left as they are.
  for (const auto& [before, after] :
       {std::pair{limit / 2, limit}, {2 * limit, 2 * limit}, {0.0f, 0.0f}, {0.2f, 0.2f}}) {
    pitch = before;
    AniLimitFootPitch(*figure, side, frame, Placement::kGroundContact);
    EXPECT_FLOAT_EQ(pitch, after) << before;
  }
}

TEST(LimbLimits, EndIsClampedToItsKeysGroundPointInTheLimbsFrame) {
  const auto figure = NewFigure();
  LimbRecord& leg = figure->leg[kRight];
  leg.base = Translation(0, 50, 0);
  InsertKeyInOrder(leg.path, {.figureEnd = {10, 7, 4}}, 0);
  // The key's point loses its height of 7 and lies on the ground, which is -50 in a base raised by
  // 50. The lower bound acts on x in the limb's frame: -5 leaves the 10, and 20 lifts it to 20.
  for (const auto& [lowest, x] : {std::pair{-5.0f, 10.0f}, {20.0f, 20.0f}}) {
    AniClampEndToKeyGround(*figure, kRight, 0, lowest);
    EXPECT_THAT(leg.curpos.figureEnd, IsNear(Vec4(10, 0, 4), 0));
    EXPECT_THAT(leg.curpos.pos, IsNear(Vec4(x, -50, 4), 1e-5f)) << lowest;
  }
}

}  // namespace
}  // namespace vantor::tav
