/*
 * Checks how keys follow when footsteps are moved, retimed, inserted or deleted. A test lays out a
 * motion, edits the footsteps directly, and then calls RegenerateSteps for moved places or
 * UpdateEditedSteps for changed timing and count. After a change of place FootUpdateStepMatrices
 * has to run first. Results are held against a Backup made before the edit, or against the general
 * checks for sound keys and for feet on their footsteps.
 */
#include "tav/motion/editing/regeneration.h"

#include <gmock/gmock.h>

#include "tav/motion/editing/body_offsets.h"
#include "tav/motion/figure/body_moves.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/tracks/motion_options.h"
#include "tests/tav/motion/editing/motion_checks.h"
#include "tests/tav/motion/math/near.h"
#include "tests/tav/motion/stances.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

// Turns all footsteps about the origin and then shifts them.
void MoveFootsteps(FigureRecord& figure, float turn, const Vec4& shift) {
  for (Footstep& step : figure.steps.footsteps) {
    // Turning comes before shifting, in the same order as the matrix that the body keys are
    // compared with later.
    step.loc = TransformPoint(step.loc, RotationY(turn)) + shift;
    step.dir += turn;
  }
  // The matrices are derived from place and direction and would otherwise still describe the old
  // footsteps.
  FootUpdateStepMatrices(figure.steps);
}

TEST(BodyOffsets, AreMeasuredFromTheDirectionOfTravelEvenAtRest) {
  const HorizontalKey alongX{.position = {10, 5, 0}, .outTangent = {20, 0, 0}};
  const HorizontalKey alongZ{.position = {0, 7, 0}, .outTangent = {0, 0, 9}};
  const HorizontalKey atRest;
  HorizontalKey key{.position = {40, 0, 20}};  // 30 ahead, 20 to the right.
  HorizontalKeyStoreOffset(key, alongX, 100);
  // Travel now runs along z, so 30 ahead becomes z = 30 and 20 to the right becomes x = -20. Going
  // from 100 to 200 in the last argument doubles both, which gives -40 and 60. The height of 7 is
  // that of the base key, not of the offset.
  HorizontalKeyApplyOffset(key, alongZ, 200);
  EXPECT_THAT(key.position, IsNear(Vec4(-40, 7, 60), 1e-4f));
  // A base key at rest has no tangent to give a direction, yet storing and applying must still
  // return the same place on the ground.
  HorizontalKeyStoreOffset(key, atRest, 100);
  HorizontalKeyApplyOffset(key, atRest, 100);
  EXPECT_THAT(key.position, IsNear(Vec4(-40, 0, 60), 1e-4f));
}

TEST(Regeneration, BodyKeysFollowTheirFootstepsUnlessKept) {
  for (const float turn : {0.0f, 1.0f}) {
    for (const bool keep : {false, true}) {
      const auto figure = AnimatedFigure(kTurn, 8);
      const TimeValue time = 50 * kFrame;
      Pose(*figure, time);
      AniTranslateBody(*figure, 5, 0, 12, time);
      figure->SetKey(kHorizontal, time, false);
      Pose(*figure, time);
      AniRotateBodyX(*figure, 0.3f, time);
      figure->SetKey(kTurning, time, false);
      const auto before = Backup(*figure);

      // The options must be in force while RegenerateSteps runs, so this object has to outlive
      // that call.
      const ScopedMotionOptions options({.KeepHorizontalKeys = keep, .KeepTurningKeys = keep});
      MoveFootsteps(*figure, turn, {30, 0, -70});
      figure->RegenerateSteps(-1, -1, /*wholePivots=*/true);

      // Kept keys are expected not to move at all; the others make the same move as the footsteps.
      const Mat4 move = keep ? Mat4() : RotationY(turn) * Translation(30, 0, -70);
      ASSERT_EQ(FramesOf(*figure, kHorizontal), FramesOf(*before, kHorizontal));
      // The first and last keys are left out here and in the loop below. Heights are ignored,
      // since only the place on the ground is under test.
      for (int i = 1; i < figure->path.Count() - 1; ++i) {
        EXPECT_THAT(OnGround(figure->path.keys[i].position),
                    IsNear(OnGround(TransformPoint(before->path.keys[i].position, move)), 0.2f));
      }
      for (int i = 1; i < figure->rotPath.Count() - 1; ++i) {
        // An orientation follows the turn but not the shift, so the translation is dropped.
        const Mat4 expected = WithoutTranslation(QuatMatrix(before->rotPath.keys[i].quat) * move);
        EXPECT_THAT(QuatMatrix(figure->rotPath.keys[i].quat), IsNear(expected, 2e-3f)) << i;
      }
    }
  }
}

TEST(Regeneration, KeysInAFreeformFlightCanBeKeptInPlace) {
  const auto figure = AnimatedFigure(kRun, 7);
  figure->steps.freeform.Set(3);
  const TimeValue time = figure->steps.Contact(3).End() + 4 * kFrame;
  Pose(*figure, time);
  figure->SetKey(kHorizontal, time, false);
  const HorizontalPath before = figure->path;

  const ScopedMotionOptions options({.KeepFreeformKeys = true});
  MoveFootsteps(*figure, 0, {0, 0, 50});
  figure->RegenerateSteps(-1, -1, /*wholePivots=*/true);
  for (int i = 1; i < before.Count() - 1; ++i) {
    // Every inner key moves 50 with the footsteps, except the one set by hand in the freeform
    // flight, which stays where it was.
    EXPECT_NEAR(figure->path.keys[i].position.z - before.keys[i].position.z,
                before.Frame(i) == time ? 0 : 50, 0.2);
  }
}

TEST(Regeneration, WaitsWhileAFootstepHasNoKeys) {
  const auto figure = AnimatedFigure(kWalk, 6);
  const auto before = Backup(*figure);
  MoveFootsteps(*figure, 0, {30, 0, 0});
  // One footstep without keys holds back the whole range, including the footsteps before it.
  figure->steps.keyed.Clear(4);
  figure->RegenerateSteps(0, 5, /*wholePivots=*/true);
  ExpectSameMotion(*figure, *before);
}

TEST(Regeneration, FeetFindAMovedFootstepWhateverTheIndices) {
  // All three ranges take in the moved footstep 4: by itself, through -1 for everything, and with
  // a last index far beyond the eight footsteps.
  for (const auto& [first, last] : {IntPair{4, 4}, {-1, -1}, {3, 99}}) {
    for (const bool fresh : {false, true}) {
      const auto figure = AnimatedFigure(kWalk, 8);
      figure->steps[4].loc += Vec4(-20, 0, -60);
      FootUpdateStepMatrices(figure->steps);
      // Making the motion anew and regenerating what exists are separate ways in, and both must
      // bring the feet to the same place.
      fresh ? AniGenerateStepMotion(*figure, first, last, false)
            : figure->RegenerateSteps(first, last, false);
      ExpectSoundMotion(*figure);
      ExpectFeetOnFootsteps(*figure);
    }
  }
}

TEST(Regeneration, SpansReachToTheNeighbouringFootsteps) {
  const auto figure = NewFigure();
  FootstepSequence& steps = figure->steps;
  for (int step = 0; step < 5; ++step)
    FootInsertStep(steps, step, step % 2, 100 * step, 120, {}, 0);
  FootSetEndFrame(steps, *figure);
  struct Case {
    int first, last;
    IntPair regen, splice;
  };
  // Step n stands from 100n to 100n + 120. For step 2, regeneration runs from the start of step 1
  // at 100 to the end of step 3 at 420. The splice lies inside that, from the end of step 0 at 120
  // to the start of step 4 at 400. Where there is no such neighbour the span stops at the edge of
  // the motion, so steps 3 to 4 end at 520 in both.
  for (const Case& c : {Case{2, 2, {100, 420}, {120, 400}},
                        {1, 1, {100, 320}, {100, 300}},
                        {3, 4, {200, 520}, {220, 520}},
                        {-1, -1, {0, 520}, {0, 520}}}) {
    IntPair span;
    AniStepRegenFrames(steps, *figure, c.first, c.last, span.first, span.second);
    EXPECT_EQ(span, c.regen);
    AniStepSpliceFrames(steps, *figure, c.first, c.last, span.first, span.second);
    EXPECT_EQ(span, c.splice);
  }
}

TEST(Regeneration, RebuildingFromTheFootstepsSetsTheFeetOnThemAtAnyHeight) {
  constexpr Gait kDownhill{GaitType::kWalk, Footfall::kAlternating, 18, 3, 0.6f, -0.12f};
  for (const Gait& gait : {kStairs, kDownhill}) {
    const auto figure = NewFigure();
    LayFootsteps(*figure, gait, 10);
    // The new figure has only footsteps so far, so the whole motion comes from this call.
    figure->RebuildFromFootsteps();
    EXPECT_TRUE(FeetStandOnTheirFootsteps(*figure));
  }
}

TEST(EditedSteps, DelayingEveryContactDelaysEveryKeyAsMuch) {
  for (const Gait& gait : {kWalk, kRun}) {
    const auto figure = AnimatedFigure(gait, 7, {.tailLinks = 2});
    const auto before = Backup(*figure);
    for (int step = 0; step < 7; ++step) figure->steps.Contact(step).time += 7 * kFrame;
    figure->UpdateEditedSteps(0, 6);
    for (const BodyPart track : kKeyLists) {
      std::vector<TimeValue> expected = FramesOf(*before, track);
      // The first key is no exception: a key at frame 30 moves to 37, and one at 0 to 7.
      for (TimeValue& frame : expected) frame += 7 * kFrame;
      EXPECT_EQ(FramesOf(*figure, track), expected) << "track " << PartIndex(track);
    }
  }
}

TEST(EditedSteps, ANewInnerFootstepLeavesTheUpperBodysKeys) {
  Gait strolling = kRun;
  strolling.transitionFrames = 14;
  const auto figure = AnimatedFigure(strolling, 8);
  const auto before = Backup(*figure);
  FootstepSequence& steps = figure->steps;
  const TimeValue time = steps.Contact(4).End() + 5 * kFrame;
  // The new contact lasts from 5 to 9 frames after step 4 ends and uses the same leg. It takes
  // index 5, so the old step 5 becomes step 6.
  FootInsertStep(steps, 5, steps[4].leg, time, 4 * kFrame, steps[4].loc + Vec4(120, 0, 0), 0);
  FootUpdateStepMatrices(steps);
  // Regeneration does nothing while a footstep is marked as having no keys, so the new one has to
  // be marked too.
  steps.keyed.SetAll();
  figure->UpdateEditedSteps(5, 5);

  for (const BodyPart track : {kLeftArm, kRightArm, kHead, kSpine}) {
    EXPECT_TRUE(SameKeys(*figure, *before, track)) << "track " << PartIndex(track);
  }
  const LimbPath& leg = figure->leg[steps[5].leg].path;
  // The stepping leg needs a key at both ends of the new contact, while the tracks checked above
  // keep theirs exactly.
  EXPECT_THAT(FramesOf(leg.graph), testing::IsSupersetOf({time, time + 4 * kFrame}));
  EXPECT_EQ(figure->endFrame, before->endFrame);
  ExpectSoundMotion(*figure);
  ExpectFeetOnFootsteps(*figure);
}

TEST(EditedSteps, DeletingAnyFootstepLeavesASoundMotion) {
  for (const Gait& gait : {kWalk, kRun, kJump}) {
    for (const int step : {0, 3, 5}) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(gait.type) << ", footstep " << step);
      const auto figure = AnimatedFigure(gait, 6, {.tailLinks = 1});
      FootDeleteStep(figure->steps, step);
      // The range covers the footsteps on both sides of the gap: deleting 0 gives 0 to 1, and
      // deleting 3 gives 2 to 3. Deleting 5, the last of six, gives 4 to 5, where 5 no longer
      // exists and must be tolerated.
      figure->UpdateEditedSteps(std::max(step - 1, 0), std::max(step, 1));
      ExpectSoundMotion(*figure);
      // When the last footstep goes, the end of the motion and the last body key have to move
      // together.
      EXPECT_EQ(GraphLastFrame(figure->path.graph), figure->endFrame);
    }
  }
}

}  // namespace
}  // namespace vantor::tav
