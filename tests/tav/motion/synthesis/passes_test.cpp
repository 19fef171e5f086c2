// The automatic passes, one at a time.

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/editing/track_access.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/synthesis/body_height.h"
#include "tav/motion/synthesis/body_keys.h"
#include "tav/motion/synthesis/body_lean.h"
#include "tav/motion/synthesis/bounce.h"
#include "tav/motion/synthesis/foot_angles.h"
#include "tav/motion/synthesis/leg_passes.h"
#include "tav/motion/synthesis/spare_passes.h"
#include "tav/motion/synthesis/trans_keys.h"
#include "tav/motion/synthesis/upper_body.h"
#include "tav/motion/tracks/motion_options.h"
#include "tests/tav/motion/editing/motion_checks.h"
#include "tests/tav/motion/gaits.h"
#include "tests/tav/motion/math/near.h"
#include "tests/tav/motion/tracks/keyed_lists.h"

namespace vantor::tav {
namespace {

using FootState::kLift, FootState::kPlant, FootState::kTouch, FootState::kTrans;

TEST(FootPitchForReach, PutsTheHeelAtTheGoalDistance) {
  const Vec4 toe{10, 5, -20};
  for (const float heading : {0.f, 1.f, -2.5f}) {
    const Mat4 foot = RotationY(heading);
    // The hip is laid out in the foot's own frame and turned with it, so the heading must not
    // change the answer.
    const Vec4 hip = toe + TransformDirection({60, 190, 8}, foot);
    // With the foot flat the heel is about 210.4 from the hip, and with the foot upright about
    // 171.1. All three goals lie between, so each has an exact solution.
    for (const float goal : {205.f, 195.f, 180.f}) {
      float angle = 0, height = 0;
      FootPitchForReach(hip, toe, foot[0], 30, goal, angle, height);
      // Rebuilds the heel from the answer: 30 from the toe, tilted by the angle. The distance to
      // the hip then tests the angle, and the line after the next tests that the height belongs to
      // it.
      const Vec4 heel = toe + TransformDirection({-30 * std::cos(angle), height, 0}, foot);
      EXPECT_NEAR(Vec4Distance(heel, hip), goal, 1e-3);
      EXPECT_NEAR(height, 30 * std::sin(angle), 1e-3);
    }
  }
}

TEST(FootPitchForReach, StaysBetweenFlatAndUpright) {
  const auto pitch = [](const Vec4& hip, float goal) {
    // Neither output can end at -1, so a call that left one unwritten would fail.
    float angle = -1, height = -1;
    FootPitchForReach(hip, {}, kUnitX, 30, goal, angle, height);
    return std::pair(angle, height);
  };
  // Upright, the heel is still about 171 from the hip, so 100 cannot be met and the pitch stops
  // just short of a right angle.
  EXPECT_EQ(pitch({60, 190, 0}, 100), std::pair(1.5629814f, 30.f)) << "out of reach";
  // Flat, the heel is only about 210 away. Getting to 220 would mean pushing it below the toe, so
  // the foot stays flat.
  EXPECT_EQ(pitch({60, 190, 0}, 220), std::pair(0.f, 0.f)) << "the heel would sink";
  // The flat distance is 230, more than the goal, yet with the hip no higher than the toe the foot
  // stays flat.
  EXPECT_EQ(pitch({200, 0, 0}, 210), std::pair(0.f, 0.f)) << "level with the toe";
}

// Each case gives the state of both feet and the gait, then the leg expected to carry the body,
// how much of its stretched height is used, and the leg reported as trailing, if there is one.
TEST(AutoBodyHeight, FollowsTheLegThatCarries) {
  constexpr GaitState kWalking = GaitState::kOrdinary, kRunning = GaitState::kFlight;
  struct Case {
    FootState right, left;
    GaitState gait;
    int carrier;
    float share;
    int trailing = kNoTrailingLeg;
  };
  // The same far above and far below the origin.
  for (const float ground : {0.f, 5000.f, -5000.f}) {
    const auto figure = NewFigure();
    FootCreateStandingPair(*figure, 0, ground, 0, 0, 20, kLeft);
    figure->steps[kLeft].loc.x = 120;  // A leg of 200 reaches it from 160 up.
    InsertKeyInOrder(figure->path, {}, 0);
    for (LimbRecord& leg : figure->Legs()) LimbSetEndAngles(leg, 0, 0, 0);
    // The body's height with each leg straight, right and then left. The left foot stands 120
    // ahead, and 200² - 120² = 160².
    const std::array stretched = {9 + 200, 9 + 160};

    for (const Case& c : {Case{kTouch, kTouch, kWalking, kLeft, 0.97f},
                          {kPlant, kPlant, kWalking, kRight, 0.99f},
                          {kLift, kLift, kWalking, kLeft, 0.98f},
                          {kPlant, kTouch, kWalking, kLeft, 1, kRight},
                          {kPlant, kLift, kWalking, kRight, 1, kLeft},
                          {kTouch, kTrans, kWalking, kRight, 1},
                          {kTouch, kTrans, kRunning, kRight, 0.97f},
                          {kTrans, kPlant, kWalking, kLeft, 0.99f},
                          {kTrans, kLift, kRunning, kLeft, 0.98f}}) {
      // No leg is numbered 9 and no ground lies at 1, so an output that the call leaves alone
      // shows as a failure.
      int side = 9;
      float scale = 0, reference = 1;
      AutoBodyHeight(*figure, c.right, c.left, c.gait, side, scale, 0, false, reference);
      // Only the height above the ground is scaled. For the first case at 5000 that is 5000 + 0.97
      // × 169 = 5163.93; scaling the whole height would be about 150 too low.
      EXPECT_NEAR(figure->bodyMatrix.Origin().y, ground + c.share * stretched[c.carrier], 0.01);
      EXPECT_EQ(side, c.trailing);
      EXPECT_EQ(reference, ground);
    }
  }
}

TEST(AutoBodyHeight, AKeyKeepsItsShareOfTheAutomaticHeight) {
  const auto figure = AnimatedFigure(kWalk, 8);
  // The key just before the touch of footstep 4, so key k + 1 is the touch and serves as the
  // neighbour that must not change.
  const int k = GraphKeyIndexAtFrame(figure->legdistPath.graph, figure->steps.Contact(4).time) - 1;
  const TimeValue t = figure->legdistPath.Frame(k);
  const std::vector<LegDistKey> before = figure->legdistPath.keys;

  figure->legdistPath.keys[k].heightFactor = 0.8f;
  // The range starts and ends on the same frame, so one key alone is worked out again.
  AutoHeightPass(*figure, t, t);

  const std::vector<LegDistKey>& after = figure->legdistPath.keys;
  EXPECT_NEAR(after[k].bodyHeight, 0.8 * before[k].bodyHeight, 0.01);
  EXPECT_EQ(after[k + 1], before[k + 1]);
  // The ratio is taken from where the body stands now, so the body is put at the key's height
  // first.
  figure->bodyMatrix[3].y = after[k].bodyHeight;
  EXPECT_NEAR(AutoHeightRatio(*figure, t), 0.8, 1e-3);
}

// The frames of one leg's keys, counted from its touch to its next one, which in an alternating
// gait is two footsteps later. Footstep step + 2 has to exist, and the leg needs a key at or after
// its touch, since that key ends the loop.
std::vector<int> FramesOfStride(const FigureRecord& figure, int step) {
  const LimbPath& path = figure.leg[figure.steps[step].leg].path;
  std::vector<int> frames;
  for (int k = GraphCountBefore(path.graph, figure.steps.Contact(step).time);
       path.Frame(k) < figure.steps.Contact(step + 2).time; ++k) {
    frames.push_back((path.Frame(k) - figure.steps.Contact(step).time) / kFrame);
  }
  return frames;
}

TEST(LegKeys, AStrideIsKeyedWhereTheFootChangesWhatItDoes) {
  using testing::ElementsAre;
  // Touch, flat, mid-stance, the other foot's touch, lift, mid-swing and the approach.
  EXPECT_THAT(FramesOfStride(*AnimatedFigure(kWalk, 8), 4), ElementsAre(0, 3, 10, 15, 18, 24, 27));
  // Touch, flat, lift and mid-swing.
  EXPECT_THAT(FramesOfStride(*AnimatedFigure(kRun, 8), 4), ElementsAre(0, 2, 6, 18));
}

TEST(TransKeys, KeepTheirShapeWhenTheSwingTurnsAndStretches) {
  const auto figure = NewFigure();
  LimbPath& path = figure->leg[kLeft].path;
  // The vector part has length 0.2, so a w of √0.96 makes the quaternion a unit one.
  const Vec4 bent = Normalized({0.2f, 0, 0.1f}) * 0.2;
  InsertKeyInOrder(path, {.pos = {-190, -50, 0}, .state = kLift}, 0);
  InsertKeyInOrder(path, {.pos = {-150, -25, 10}, .state = kTrans}, 100);
  InsertKeyInOrder(path, {.pos = {-190, 50, 0}, .state = kTouch}, 200);
  const Vec4 turn = path.keys[1].pose.relativeEndQuat = {bent.x, 0, bent.z, std::sqrt(0.96f)};
  // Records the shape of the swing from the key as it stands between its lift and touch keys.
  // AutoPlaceTransKey later rebuilds the key from that record, so this has to come before the
  // neighbours move.
  AutoSetTransKey(*figure, kLeft, 1);

  path.keys[0].pos = {-100, 0, -100};
  path.keys[2].pos = {-100, 0, 100};
  // Wiped so that the turn can come back only from the recorded shape.
  path.keys[1].pose.relativeEndQuat = {};
  AutoPlaceTransKey(*figure, kLeft, 1, 0, 2);
  // The key was a quarter of the way from lift to touch, and a quarter of the new 200 gives z =
  // -100 + 50. Its 10 to the side turns with the line but does not stretch, and x keeps its -150.
  EXPECT_THAT(path.keys[1].pos, IsNear(Vec4(-150, -10, -50), 1e-3f));
  EXPECT_THAT(path.keys[1].pose.relativeEndQuat, IsNear(turn, 1e-5f));

  // Lift and touch are now 5 apart. Measured along so short a line, the key's 50 from the lift
  // would count as ten swings and throw it far away once the touch is back at 100. The earlier
  // position has to come out again.
  path.keys[2].pos.z = -95;  // A step on the spot has no line to follow.
  AutoSetTransKey(*figure, kLeft, 1);
  path.keys[2].pos.z = 100;
  AutoPlaceTransKey(*figure, kLeft, 1, 0, 2);
  EXPECT_THAT(path.keys[1].pos, IsNear(Vec4(-150, -10, -50), 1e-3f));
}

TEST(TransKeys, ASwingThatWouldCutTheGroundIsRaisedUnlessKept) {
  for (const bool keep : {false, true}) {
    // The options hold while this object lives, so it stands at the top of the loop body and
    // covers both the animation and the refit.
    const ScopedMotionOptions options({.KeepLeftLegKeys = keep});
    const auto figure = AnimatedFigure(kWalk, 8);
    LimbRecord& leg = figure->leg[kLeft];
    // The first key after the lift that ends footstep 4's contact, so the foot is in the air
    // there.
    const int k = GraphKeyIndexAtFrame(leg.path.graph, figure->steps.Contact(4).End()) + 1;
    const LimbKey before = leg.path.keys[k];
    leg.path.keys[k].swingShape = {0.7f, -1, 0};

    AutoRefitTransKeys(*figure, 0, figure->endFrame);

    if (keep) {
      EXPECT_EQ(leg.path.keys[k].pos, before.pos);
    } else {
      // Poses the leg at the key and returns the height at which the foot would touch. It has to
      // run before curpos is read below. A touching height of 10 would ask for an ankle at 12.
      const float touching = EvaluateSwingingFoot(*figure, kLeft, leg.path.Frame(k));
      EXPECT_NEAR(leg.curpos.figureEnd.y, 1.2 * touching, 0.01);
    }
  }
}

TEST(BodyKeys, ARangeIsMadeAnewAndStaysInTimeOrder) {
  const auto figure = AnimatedFigure(kWalk, 10);
  const std::vector<HorizontalKey> before = figure->path.keys;
  const std::vector<TimeValue> frames = FramesOf(*figure, BodyPart::kHorizontal);
  // Moves every footstep 30 aside, so keys made anew can be told from old ones by their z.
  for (Footstep& step : figure->steps.footsteps) step.loc.z += 30;

  AniBodyKeysInRange(figure->steps, *figure, 0, frames[4]);
  // Brings the new keys onto whole frames, since the lists below are compared exactly.
  AniSnapKeysToFrames(*figure);

  EXPECT_EQ(FramesOf(*figure, BodyPart::kHorizontal), frames);
  EXPECT_EQ(FramesOf(*figure, BodyPart::kTurning), frames);
  for (const int k : {0, 2, 3}) EXPECT_NEAR(figure->path.keys[k].position.z, 30, 0.5) << k;
  // Key 5 lies after the end of the range and must keep its old place, although its footsteps have
  // moved too.
  EXPECT_EQ(figure->path.keys[5].position, before[5].position);
}

TEST(BodyKeys, TheBodyLeansAwayFromFeetThatStandAside) {
  const auto figure = AnimatedFigure(kWalk, 10);
  // The footsteps move to the left while the body's path stays, so the lean has to go to the
  // right, towards positive z.
  for (Footstep& step : figure->steps.footsteps) step.loc.z -= 40;

  AutoLeanBodyKeys(*figure, 0, figure->endFrame);

  Pose(*figure, figure->rotPath.Frame(4));
  // The z of the body's up axis is the sine of its sideways lean. Forty units aside under a body
  // about 200 high make an angle near 0.2, and half of that lies well within both limits.
  EXPECT_GT(figure->bodyMatrix[1].z, 0.05f);
  EXPECT_LT(figure->bodyMatrix[1].z, 0.2f) << "at half speed, half the angle to the foot";
}

TEST(Tail, AWaveAddedToOldKeysStaysInTimeOrder) {
  const auto figure = AnimatedFigure(kWalk, 8, {.tailLinks = 3});
  const std::vector<TimeValue> frames = FramesOf(*figure, BodyPart::kTail);
  EXPECT_EQ(frames.back(), figure->endFrame);
  // The last gap is left out, because the final key is fixed to the end of the motion and not to
  // the rhythm of the wave.
  for (size_t k = 1; k + 1 < frames.size(); ++k) {
    EXPECT_NEAR(frames[k] - frames[k - 1], 12 * kFrame, 4 * kFrame);
  }

  // The track is not cleared first, so the new keys have to find their places among the old ones.
  AutoSwingSecondChain(*figure);

  EXPECT_TRUE(GraphFramesIncreasing(figure->tail.path.graph));
}

TEST(LegPasses, ScalingAndReversingTheKneesKeepTheFeetInLine) {
  const auto figure = AnimatedFigure(kWalk, 6);
  // A reference into the path, so it shows what each pass does to the key. It stays valid only
  // while the passes change keys in place; the copy below keeps the starting values.
  const LimbKey& key = figure->leg[kRight].path.keys[2];
  const LimbKey before = key;

  AutoRebuildLegKeys(*figure);
  // The knee's axis is reversed while the foot stays where it was, within a tenth of a unit. That
  // is why the scaled position can still be compared with the first one.
  EXPECT_LT(Dot3(key.rot, before.rot), -0.99f);
  EXPECT_LT(Vec4Distance(key.pos, before.pos), 0.1f);

  AutoScaleLegKeys(*figure, 0.5f);
  EXPECT_LT(Vec4Distance(key.pos, before.pos * 0.5), 0.1f);
}

TEST(SparePasses, ChangeTheirTrackAndLeaveTheMotionSound) {
  struct Case {
    std::function<void(FigureRecord&)> pass;
    BodyPart track;
  };
  const auto blendAll = [](FigureRecord& figure) {
    AutoBlendTransKeys(figure, 0, figure.endFrame);
  };
  const auto snapToMovedStep = [](FigureRecord& figure) {
    // A footstep has to move first, to give the support keys a new place to snap to.
    figure.steps[2].loc.x += 10;
    AutoSnapSupportKeys(figure);
  };
  for (const Case& c : {Case{AutoRaiseTransKeys, BodyPart::kLeftLeg},
                        {AutoInsertPlantKeys, BodyPart::kLeftLeg},
                        {blendAll, BodyPart::kLeftLeg},
                        {snapToMovedStep, BodyPart::kLeftLeg},
                        {AutoSwingTailOld, BodyPart::kTail}}) {
    const auto figure = AnimatedFigure(kWalk, 6, {.tailLinks = 2});
    const auto before = Backup(*figure);
    c.pass(*figure);
    // A pass that did nothing would leave the motion sound as well, so the track must also differ
    // from the backup.
    EXPECT_FALSE(SameKeys(*figure, *before, c.track));
    ExpectSoundMotion(*figure);
  }
}

// The ends of the motion are always keyed; appending also keys the pelvis there.
TEST(SparePasses, AppendedBodyKeysStandAtTheEndsOfTheMotion) {
  const auto figure = AnimatedFigure(kWalk, 5);
  for (const BodyPart part : {BodyPart::kHorizontal, BodyPart::kTurning, BodyPart::kPelvis}) {
    // Emptied so that only the appended keys can be found afterwards. The lambda is generic
    // because the tracks hold different types of key.
    VisitTrack(*figure, part, [](auto& list, const auto&) { list.Clear(); });
  }
  const std::vector<FootKey>& feetKeys = figure->steps.feetKeys;
  // First and last index only, in rising order. The exact comparison below also rules out keys
  // added anywhere else.
  for (const int k : {0, static_cast<int>(feetKeys.size()) - 1}) {
    AutoAppendBodyKeys(figure->steps, *figure, k);
  }
  const std::vector<TimeValue> ends{feetKeys.front().frame, feetKeys.back().frame};
  for (const BodyPart part : {BodyPart::kHorizontal, BodyPart::kTurning, BodyPart::kPelvis}) {
    EXPECT_EQ(FramesOf(*figure->TrackGraph(part)), ends) << PartIndex(part);
  }
}

// A key that follows an object is set anew from the posture at its frame, where the hand is solved
// for the end that the key holds; a key that moves with the body keeps the joints it was given.
TEST(SparePasses, RekeyingSetsOnlyTheKeysBoundToAnObjectFromTheirPosture) {
  constexpr std::array kHands{Vec4{20, 250, 40}, Vec4{40, 260, 30}};
  constexpr TimeValue kGap = 1600;
  constexpr float kBentElbow = 1.5f;
  for (const EndLock lock : {EndLock::kObject, EndLock::kBody}) {
    const auto figure = AnimatedFigure(kWalk, 5);
    for (LimbRecord& arm : figure->arm) arm.path.Clear();
    LimbRecord& arm = figure->arm[kRight];
    for (int k = 0; const Vec4& hand : kHands) {
      // This bend is not worked out from the hand's place, so a key that was really solved must
      // end with a different angle.
      arm.curpos.jnt[0] = kBentElbow;
      arm.curpos.figureEnd = hand;
      arm.curpos.weight = 1;
      arm.curpos.endLock = lock;
      InsertKeyInOrder(arm.path, arm.curpos, kGap * k);
      // The left arm is keyed at the same times. The count goes up only here, after both
      // insertions have used it.
      InsertKeyInOrder(figure->arm[kLeft].path, figure->arm[kLeft].curpos, kGap * k++);
    }
    // A copy, because the pass rewrites the arm's own path.
    const LimbPath keyed = arm.path;
    AutoRekeyMarkedLimbKeys(*figure);
    for (int k = 0; k < keyed.Count(); ++k) {
      SCOPED_TRACE(k);
      if (lock == EndLock::kBody) {
        EXPECT_EQ(arm.path.keys[k], keyed.keys[k]);
        continue;
      }
      // Poses the figure at the key's frame, which leaves the solved arm in curpos. The joint
      // stored by the pass has to agree with it.
      AniEvaluateFigure(*figure, arm.path.Frame(k), Placement::kStoredPivots);
      EXPECT_NE(arm.path.keys[k].jnt[0], kBentElbow);
      EXPECT_NEAR(arm.path.keys[k].jnt[0], arm.curpos.jnt[0], 1e-4f);
      EXPECT_THAT(arm.path.keys[k].figureEnd, IsNear(kHands[k], 1e-2f));
    }
  }
}

// The hand of a key bound to an object turns with that key alone. Were its end frame left from
// the hand of whatever was posed before, each key would take its turn from another key.
TEST(SparePasses, RekeyingKeepsTheTurnOfEachBoundHand) {
  constexpr std::array kHands{Vec4{20, 250, 40}, Vec4{40, 260, 30}};
  // Two turns about different axes, so a key that took the other key's turn could not pass.
  const std::array kTurns{QuatOf(RotationX(0.5f)), QuatOf(RotationZ(-0.7f) * RotationY(0.3f))};
  constexpr TimeValue kGap = 1600;
  const auto figure = AnimatedFigure(kWalk, 5);
  for (LimbRecord& arm : figure->arm) arm.path.Clear();
  for (const int side : kSides) {
    LimbRecord& arm = figure->arm[side];
    for (int k = 0; k < 2; ++k) {
      arm.curpos.figureEnd = kHands[k];
      arm.curpos.weight = 1;
      arm.curpos.endLock = EndLock::kObject;
      arm.curpos.pose.endQuat = kTurns[k];
      InsertKeyInOrder(arm.path, arm.curpos, kGap * k);
    }
  }
  // May negate a stored quaternion without changing its rotation, which is why the check below
  // aligns the signs before comparing.
  AniFixAllQuatSigns(*figure);
  AutoRekeyMarkedLimbKeys(*figure);
  for (const int side : kSides) {
    for (int k = 0; k < 2; ++k) {
      SCOPED_TRACE(testing::Message() << "side " << side << " key " << k);
      const Vec4& turn = figure->arm[side].path.keys[k].pose.endQuat;
      EXPECT_THAT(QuatAligned(kTurns[k], turn), IsNear(kTurns[k], 1e-3f));
    }
  }
}

// Between two flights of a run the body lands and takes off at about one height. A take-off far
// above the landing before it cannot be reached in so short a contact.
TEST(SparePasses, GroundImpulseCheckNamesOnlyAContactWhoseEndsAreTooFarApart) {
  const auto figure = AnimatedFigure(kRun, 8);
  const std::vector<AirPeriod>& periods = figure->airPeriods.periods;
  // The flights are read by index below, so the test stops here if there are too few.
  ASSERT_GE(periods.size(), 4u);
  // Output is caught only between this call and GetCapturedStdout, so each check needs a capture
  // of its own.
  testing::internal::CaptureStdout();
  AutoCheckGroundImpulse(*figure);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  constexpr float kFarAbove = 1000;
  // Raises the take-off of the third flight. The contact before it starts at the end of the second
  // flight, and these two keys are the ones the message has to name.
  figure->legdistPath.keys[periods[2].startKey].bodyHeight += kFarAbove;
  testing::internal::CaptureStdout();
  AutoCheckGroundImpulse(*figure);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "In AutoCheckGroundImpulse: " + std::to_string(periods[1].endKey) + " to " +
                std::to_string(periods[2].startKey) +
                " Height of Postures should be more equal at this falling speed\n");
}

TEST(SparePasses, SmallerValuesAndTheExponentFloor) {
  int smallest = 0;
  // The sign counts, not the size: -2 is smaller than 3.
  AirSmallerInt(3, -2, smallest);
  EXPECT_EQ(smallest, -2);
  float smaller = 0;
  AirSmallerFloat(0.5f, 0.25f, smaller);
  EXPECT_EQ(smaller, 0.25f);
  // 100 ticks at 0.5 a tick cover 50: over a depth of 10 the exponent is 4, over 100 it is
  // negative and held at the floor.
  EXPECT_FLOAT_EQ(AirExponentFloor(10, 0.5f, 100), 4);
  EXPECT_FLOAT_EQ(AirExponentFloor(100, 0.5f, 100), kLeastBounceExponent);
}

}  // namespace
}  // namespace vantor::tav
