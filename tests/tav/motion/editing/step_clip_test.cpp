/*
 * Copies a run of footsteps out of an animated figure into a clip, drags the clip onto another
 * footstep and pastes it, then checks keys, poses and foot contacts. The fixture's Copy fills the
 * shared clip record and Paste moves and uses it, so a Copy has to come before a Paste. The last
 * two tests go round the clip: one inserts a whole figure ahead of another into a third, the other
 * adds footsteps to a figure and has motion made for them.
 */
#include "tav/motion/editing/step_clip.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/editing/extras/step_clip_insertion.h"
#include "tav/motion/editing/motion_splice.h"
#include "tav/motion/editing/regeneration.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tests/tav/motion/editing/motion_checks.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

class StepClip : public testing::Test {
 protected:
  // The clip is a global record, so it is set up before each test and reset after it; otherwise
  // footsteps and keys of one test would reach the next.
  StepClip() { AniInitScratchFigures(); }
  ~StepClip() override { ResetScratchFigures(); }

  // Both ends of the range are included: 4 to 8 gives a clip of five footsteps.
  void Copy(FigureRecord& source, int first, int last) {
    AniCopyFigure(clip, source);
    AniCopyStepClip(source, clip, first, last);
  }

  // Drags the clip until its first footstep lies on footstep `n`, and drops it.
  bool Paste(FigureRecord& figure, int n) {
    // The offset has to be taken by value before the loop, because the loop moves the clip's first
    // footstep, from which it is measured.
    const Vec4 drag = figure.steps[n].loc - clip.steps[0].loc;
    for (Footstep& step : clip.steps.footsteps) step.loc += drag;
    return AniPasteStepClip(clip, figure, n);
  }

  FigureRecord& clip = StepClipFigure;
};

TEST_F(StepClip, HasKeysAtBothEndsAndTheTrailingFootInTheAir) {
  const auto figure = AnimatedFigure(kWalk, 8, {.tailLinks = 2});
  Copy(*figure, 2, 5);
  // Clip time starts at 0 where the first copied contact starts, so the last key lies at the end
  // of the last contact less that start.
  const TimeValue length = figure->steps.Contact(5).End() - figure->steps.Contact(2).time;
  for (const BodyPart track : kKeyLists) {
    EXPECT_EQ(GraphFirstFrame(*clip.TrackGraph(track)), 0) << PartIndex(track);
    if (IsLegPart(track)) continue;
    EXPECT_EQ(GraphLastFrame(*clip.TrackGraph(track)), length) << PartIndex(track);
  }
  // Source footstep 3 becomes clip footstep 1. Its leg has no footstep to stand on at frame 0, so
  // it starts in the air in both paths and gets its first pivot when clip footstep 1 begins.
  const int trailing = figure->steps[3].leg;
  EXPECT_EQ(clip.leg[trailing].path.keys[0].state, FootState::kTrans);
  EXPECT_EQ(clip.legdistPath.keys[0].state[trailing], FootState::kTrans);
  EXPECT_EQ(clip.leg[trailing].end.pivots.front().frame, clip.steps.Contact(1).time);
}

TEST_F(StepClip, PastingCarriesTheAnimatorsKeysAndExtendsTheMotion) {
  for (const Gait& gait : {kWalk, kRun}) {
    const auto figure = AnimatedFigure(gait, 9, {.tailLinks = 2});
    // Footstep 5 is inside the copied range but ahead of footstep 6, where the paste goes. The nod
    // must therefore stay where it was and also turn up a second time.
    const TimeValue nod = figure->steps.Contact(5).time + 2 * kFrame;
    Pose(*figure, nod);
    figure->headKey.neck[0] = 0.6f;
    figure->SetKey(BodyPart::kHead, nod, false);
    // Footstep 4 lands on footstep 6, so copied keys move by the time between those two contacts.
    // It is measured now, before the paste changes the figure's footsteps.
    const TimeValue delay = figure->steps.Contact(6).time - figure->steps.Contact(4).time;

    Copy(*figure, 4, 8);
    ASSERT_TRUE(Paste(*figure, 6));
    // Footsteps 0 to 5 stay and the five of the clip follow: 6 + 5 = 11.
    EXPECT_EQ(figure->steps.Count(), 11);
    for (const TimeValue time : {nod, nod + delay}) {
      Pose(*figure, time);
      EXPECT_FLOAT_EQ(figure->neck.values[0], 0.6f);
    }
    ExpectSoundMotion(*figure);
    ExpectFeetOnFootsteps(*figure);
  }
}

TEST_F(StepClip, LegKeysStayInOrderOverTheStandingPairAndUnderOneFootstep) {
  struct Case {
    int first, last, target;
  };
  // The targets 0 and 1 are the standing pair at the start. Where first equals last, the clip is a
  // single footstep.
  for (const auto& [first, last, target] : {Case{2, 5, 0}, {0, 3, 1}, {4, 4, 4}, {2, 2, 0}}) {
    SCOPED_TRACE(testing::Message() << first << ".." << last << " onto " << target);
    const auto figure = AnimatedFigure(kWalk, 7);
    Copy(*figure, first, last);
    ASSERT_TRUE(Paste(*figure, target));
    ExpectSoundMotion(*figure);
    ExpectFeetOnFootsteps(*figure);
  }
}

TEST_F(StepClip, ARefusedPasteChangesNothing) {
  const auto figure = AnimatedFigure(kWalk, 7);
  Copy(*figure, 2, 4);
  // Paste drags the clip and not the figure, so a backup taken here holds what a refusal has to
  // leave alone.
  const auto before = Backup(*figure);
  EXPECT_FALSE(Paste(*figure, 5));  // The clip starts on the foot that is still down.
  ExpectSameMotion(*figure, *before);
  EXPECT_EQ(figure->bodyMatrix, before->bodyMatrix);
}

TEST_F(StepClip, AClipInsertedBeforeTheMotionBringsItsKeysInFront) {
  const auto figure = AnimatedFigure(kWalk, 5);
  const auto opening = AnimatedFigure(kWalk, 3);
  // Moves the contacts 100 frames later to make room for the opening. UpdateEditedSteps has to
  // follow, so that the keys go with their footsteps.
  for (int step = 0; step < 5; ++step) figure->steps.Contact(step).time += 100 * kFrame;
  figure->UpdateEditedSteps(0, 4);
  const auto result = NewFigure();
  AddRangeToSet(result->spliceRange, 0, opening->endFrame);
  AniInsertStepClip(*opening, *figure, *result, 0, 0);

  EXPECT_EQ(result->steps.Count(), 8);
  EXPECT_EQ(result->endFrame, figure->endFrame);
  // The two key lists are joined and not sorted, so the comparison also fails on a key that is
  // lost, added or out of order. The figure's own keys keep their frames.
  std::vector<TimeValue> expected = FramesOf(*opening, BodyPart::kLeftLeg);
  std::ranges::copy(FramesOf(*figure, BodyPart::kLeftLeg), std::back_inserter(expected));
  EXPECT_EQ(FramesOf(*result, BodyPart::kLeftLeg), expected);
}

TEST_F(StepClip, AppendedFootstepsGetMotionAndEarlierKeysStay) {
  const auto figure = AnimatedFigure(kWalk, 6);
  Pose(*figure, 10 * kFrame);
  figure->headKey.neck[0] = 0.6f;
  figure->SetKey(BodyPart::kHead, 10 * kFrame, false);
  // Has the same gait with all ten footsteps from the start. It supplies footsteps 6 to 9 and
  // later serves as the motion to compare with.
  const auto longer = AnimatedFigure(kWalk, 10);
  for (int step = 6; step < 10; ++step) {
    const FootstepInterval& contact = longer->steps.Contact(step);
    FootInsertStep(figure->steps, step, longer->steps[step].leg, contact.time, contact.dur,
                   longer->steps[step].loc, 0);
  }
  FootUpdateStepMatrices(figure->steps);

  TimeValue start = 0, end = 0;
  AniStepSpliceFrames(figure->steps, *figure, 6, 9, start, end);
  // WorkFigure is filled after the new footsteps are in but before the append, so it holds ten
  // footsteps and the keys of the first six.
  AniCopyFigure(WorkFigure, *figure);
  AniAppendStepMotion(*figure, WorkFigure, start);

  EXPECT_FALSE(FootAnyUnkeyed(figure->steps));
  ExpectSoundMotion(*figure);
  ExpectFeetOnFootsteps(*figure);
  Pose(*figure, 10 * kFrame);
  EXPECT_FLOAT_EQ(figure->neck.values[0], 0.6f);
  for (FigureRecord* each : {figure.get(), longer.get()})
    Pose(*each, longer->steps.Contact(8).time);
  // Footstep 8 is one of those added. The body need only come close to the motion made in one go,
  // hence the wide tolerance.
  EXPECT_THAT(figure->bodyMatrix, IsNear(longer->bodyMatrix, 0.2f));
}

}  // namespace
}  // namespace vantor::tav
