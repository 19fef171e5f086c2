/*
 * Tests setting, removing and pasting single keys, together with the leg state labels and the
 * check for a free footstep slot. The usual course is to Pose the figure at a time, change its
 * posture, call SetKey, and Pose again to see whether the track gives the change back. SetKey
 * records the current posture, so a Pose between the change and the key would lose the change.
 * ExpectSoundMotion then confirms that keys, graph points and flights still agree.
 */
#include "tav/motion/editing/key_setting.h"

#include <string>

#include <gmock/gmock.h>

#include "tav/motion/editing/leg_state_labels.h"
#include "tav/motion/editing/step_slot.h"
#include "tav/motion/figure/body_moves.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tests/tav/motion/editing/motion_checks.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

// The first whole frame from `time` on at which the track has no key.
TimeValue UnkeyedFrame(const FigureRecord& figure, BodyPart track, TimeValue time) {
  while (GraphHasFrame(*figure.TrackGraph(track), time)) time += kFrame;
  // The result may lie past the track's last key, where no frame is taken.
  return time;
}

TEST(SetKey, InsertsOverwritesAndRemovesOnEveryTrack) {
  const auto figure = AnimatedFigure(kWalk, 6, {.tailLinks = 2});
  for (int code = 0; code < kTrackCount; ++code) {
    const auto track = static_cast<BodyPart>(code);
    if (track == kFootsteps) continue;
    SCOPED_TRACE(code);
    const std::vector<TimeValue> before = FramesOf(*figure, track);
    const TimeValue time = UnkeyedFrame(*figure, track, 35 * kFrame);
    std::vector<TimeValue> keyed = before;
    // The time is known to have no key, so the expected list stays sorted and free of duplicates.
    keyed.insert(std::ranges::upper_bound(keyed, time), time);
    // The four rounds insert a key, overwrite it, remove it, and then remove where there is none.
    // The second and fourth must leave the frames as they were.
    for (const bool remove : {false, false, true, true}) {
      Pose(*figure, time);
      figure->SetKey(track, time, remove);
      ASSERT_EQ(FramesOf(*figure, track), remove ? before : keyed);
    }
  }
  ExpectSoundMotion(*figure);
}

TEST(SetKey, LeavesLockedKeysAndStillExtendsTheMotion) {
  const auto figure = AnimatedFigure(kWalk, 5);
  const auto before = Backup(*figure);
  figure->SetKey(kLeftLeg, figure->steps.Contact(2).time, /*remove=*/true);
  // Keying the footsteps track does nothing, not even at a time far beyond the end.
  figure->SetKey(kFootsteps, 999 * kFrame, /*remove=*/false);
  ExpectSameMotion(*figure, *before);
  // Even a removal that finds no key moves the end of the motion out to its time.
  figure->SetKey(kHead, 999 * kFrame, /*remove=*/true);
  EXPECT_EQ(figure->endFrame, 999 * kFrame);
}

TEST(SetKey, PlaysBackThePostureThatWasKeyed) {
  const auto figure = AnimatedFigure(kWalk, 6);
  const TimeValue time = 35 * kFrame;
  Pose(*figure, time);
  AniTranslateBody(*figure, 0, 0, 12, time);
  const float bodyZ = figure->bodyMatrix.Origin().z;
  figure->SetKey(kHorizontal, time, false);
  for (const int side : kSides) {
    Pose(*figure, time);
    // On the second pass the first arm has been keyed at this time as well, which must not have
    // moved the body.
    EXPECT_NEAR(figure->bodyMatrix.Origin().z, bodyZ, 0.01);
    LimbRecord& arm = figure->arm[side];
    LimbReachFor(arm, arm.base.Origin() + Vec4(70, -20, 0));
    figure->UpdateTransforms();
    const Mat4 hand = arm.end.endWorld;
    figure->SetKey(FingersPart(side), time, false);
    // Posing at another time first clears the reached posture, so the hand below comes from the
    // keys. Keying the fingers has to store the whole arm for that.
    Pose(*figure, 0);
    Pose(*figure, time);
    EXPECT_THAT(arm.end.endWorld, IsNear(hand, 0.05f));
  }
}

TEST(SetKey, AHandBoundToAnObjectIsKeyedInThatObjectsSpace) {
  const auto figure = AnimatedFigure(kWalk, 5);
  const TimeValue time = 20 * kFrame;
  for (const int side : kSides) {
    LimbRecord& arm = figure->arm[side];
    arm.targetFrame = RotationY(0.7f) * Translation(50, 100, 0);
    Pose(*figure, time);
    const Mat4 hand = arm.end.endWorld;
    // The lock and the weight must be set after Pose, which would overwrite them, and before
    // SetKey, which stores the hand relative to targetFrame because of them.
    arm.curpos.endLock = EndLock::kObject;
    arm.curpos.weight = 1;
    figure->SetKey(ArmPart(side), time, false);
    // Only the object moves, by 15 upwards. A hand keyed in world space would stay behind.
    arm.targetFrame *= Translation(0, 15, 0);
    Pose(*figure, time);
    EXPECT_THAT(arm.end.endWorld, IsNear(hand * Translation(0, 15, 0), 0.1f));
  }
}

TEST(SetKey, ALoweredBodyStaysLowerWhenTheMotionIsRegenerated) {
  const auto figure = AnimatedFigure(kWalk, 6);
  const TimeValue time = figure->steps.Contact(3).time + 9 * kFrame;
  Pose(*figure, time);
  // Read before the body is lowered, so the 25 is taken off here and again by the move below.
  const float height = figure->bodyMatrix.Origin().y - 25;
  AniTranslateBody(*figure, 0, -25, 0, time);
  figure->SetKey(kVertical, time, false);
  Pose(*figure, time);
  EXPECT_NEAR(figure->bodyMatrix.Origin().y, height, 1);
  // With -1 for both indices all footsteps are regenerated, and the lowered key has to outlast
  // that.
  figure->RegenerateSteps(-1, -1, /*wholePivots=*/false);
  Pose(*figure, time);
  EXPECT_NEAR(figure->bodyMatrix.Origin().y, height, 1);
}

TEST(SetKey, RemovingAHeightKeyInAFreeformSpanRenumbersTheFlights) {
  const auto figure = AnimatedFigure(kRun, 7);
  figure->steps.freeform.Set(3);
  FootUpdateFreeformSpans(figure->steps);
  const TimeValue time = UnkeyedFrame(*figure, kVertical, figure->steps.Contact(3).End() + kFrame);
  ASSERT_TRUE(AniInFreeformSpan(*figure, time));
  const int keys = figure->legdistPath.Count();
  // A key added inside the span shifts the index of each later height key by one, and removing it
  // shifts them back. Flights refer to their end keys by index, and ExpectSoundMotion fails if one
  // still holds the old number.
  for (const bool remove : {false, true}) {
    Pose(*figure, time);
    figure->SetKey(kVertical, time, remove);
    EXPECT_EQ(figure->legdistPath.Count(), remove ? keys : keys + 1);
    ExpectSoundMotion(*figure);
  }
}

TEST(SetKey, WorksOnAFigureWithoutFootsteps) {
  const auto figure = NewFigure({.tailLinks = 1});
  // The later time comes first, so the key at 0 has to find its place ahead of one that already
  // exists. Each track must end up with exactly one key at each time.
  for (const TimeValue time : {10 * kFrame, 0}) {
    for (const BodyPart track : kKeyLists) figure->SetKey(track, time, false);
  }
  for (const BodyPart track : kKeyLists) {
    EXPECT_THAT(FramesOf(*figure, track), testing::ElementsAre(0, 10 * kFrame));
  }
  ExpectSoundMotion(*figure);
}

TEST(PasteKey, MovesLimbKeysAcrossSidesAndPlacesBodyKeysAtTheDestination) {
  const auto source = AnimatedFigure(kRun, 5);
  const auto figure = AnimatedFigure(kWalk, 5);
  const TimeValue time = figure->endFrame + 4 * kFrame;
  Pose(*figure, time);
  const Vec4 body = figure->bodyMatrix.Origin();
  // Key 2 of the source goes in behind the last key of the destination track, four frames past the
  // end, which makes the motion longer.
  AniPasteKey(*figure, *source, kLeftArm, kRightArm, 2, figure->arm[kRight].path.Count(), time);
  AniPasteKey(*figure, *source, kVertical, kVertical, 2, figure->legdistPath.Count(), time);
  EXPECT_EQ(figure->arm[kRight].path.keys.back(), source->arm[kLeft].path.keys[2]);
  // The height is that of the destination's body as posed above, not the one held in the source
  // key.
  EXPECT_EQ(figure->legdistPath.keys.back().bodyHeight, body.y);
  EXPECT_EQ(figure->endFrame, time);

  const auto before = Backup(*figure);
  // Slot 1 at the time of key 0 would put two keys on one frame, so the paste is turned down and
  // nothing changes.
  AniPasteKey(*figure, *source, kHorizontal, kHorizontal, 2, 1, figure->path.Frame(0));
  ExpectSameMotion(*figure, *before);
}

TEST(LegStateLabels, NameEachLegAndItsState) {
  const auto figure = NewFigure();
  figure->leg[kLeft].curpos.state = FootState::kTrans;
  figure->leg[kRight].curpos.state = FootState::kPlant;
  std::string left, right;
  // The stub returns each string's number as its text, so the labels show which strings were asked
  // for. The star comes from the flag passed for the left leg. The services are shared by the
  // whole program and are therefore reset afterwards.
  SetMotionServices({.loadString = [](int id) { return std::to_string(id); }});
  AniLegStateLabels(*figure, left, right, true, false);
  SetMotionServices({});
  EXPECT_EQ(left, "160 165 *");
  EXPECT_EQ(right, "161 163");
}

TEST(StepSlot, IsFreeOnlyInOrderAndClearOfTheLegsContacts) {
  const auto figure = NewFigure();
  EXPECT_TRUE(AniStepSlotFree(*figure, 0, 10, 0, kLeft));
  FootInsertStep(figure->steps, 0, kLeft, 100, 100, {}, 0);
  FootInsertStep(figure->steps, 1, kLeft, 500, 100, {}, 0);
  struct Case {
    TimeValue start, end;
    int n, leg;
    bool free;
  };
  // The left leg stands from 100 to 200 and from 500 to 600. In slot 1 a left contact may begin at
  // 200 but must end before 500, while in slot 2 it must begin after 600. The right leg has no
  // contacts, so 0 to 700 is free for it. Its refusal in the last row comes from the order alone,
  // as step 1 also starts at 500.
  for (const Case& c : {Case{601, 700, 2, kLeft, true},
                        {600, 700, 2, kLeft, false},
                        {0, 700, 2, kRight, true},
                        {200, 499, 1, kLeft, true},
                        {199, 300, 1, kLeft, false},
                        {300, 500, 1, kLeft, false},
                        {50, 250, 0, kLeft, false},
                        {500, 550, 1, kRight, false}}) {
    EXPECT_EQ(AniStepSlotFree(*figure, c.start, c.end, c.n, c.leg), c.free) << c.start;
  }
}

}  // namespace
}  // namespace vantor::tav
