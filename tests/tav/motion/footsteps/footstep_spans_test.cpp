/*
 * Cuts, pastes and inserts runs of footsteps and compares the resulting scores, places and flags
 * with a fixed walk. The result sequence starts out full of random footsteps, so data left over
 * from before an operation shows up in the comparisons. Pairs of times are indexed by leg, right
 * first.
 */
#include "tav/motion/footsteps/footstep_spans.h"

#include <gmock/gmock.h>

#include "tests/tav/motion/footsteps/scores.h"

namespace vantor::tav {
namespace {

using testing::ElementsAre;

class FootstepSpans : public testing::Test {
 protected:
  const FootstepSequence walk = SequenceOf(
      {{kLeft, 0, 10}, {kRight, 0, 20}, {kLeft, 18, 30}, {kRight, 28, 40}, {kLeft, 38, 50}});
  FootstepSequence result = RandomSequence(1, 12);  // Nothing of this may show through.
  std::array<TimeValue, 2> firstTimes{}, spanEnds{};
};

TEST_F(FootstepSpans, AClipStartsAtZeroAndSaysWhichKeysBelongToIt) {
  // Footstep 2 lands first, at 18, so the clip's times drop by 18 frames and the right contact
  // moves from 28 to 10. The left span stops one tick before the next left contact at 38; with no
  // right contact to follow, the right span runs to 50.
  FootExtractSpan(walk, result, 2, 3, firstTimes, spanEnds);

  EXPECT_THAT(result.score[kLeft], ElementsAre(FootstepInterval{0, Ticks(12), 0}));
  EXPECT_THAT(result.score[kRight], ElementsAre(FootstepInterval{Ticks(10), Ticks(12), 1}));
  EXPECT_EQ(result[1].loc, walk[3].loc);
  EXPECT_EQ(result.freeform.NumberSet(), 0);
  EXPECT_THAT(firstTimes, ElementsAre(Ticks(28), Ticks(18)));
  EXPECT_THAT(spanEnds, ElementsAre(Ticks(50), Ticks(38) - 1));

  FootExtractSpan(walk, result, 4, 4, firstTimes, spanEnds);
  EXPECT_THAT(firstTimes, ElementsAre(Ticks(38), Ticks(38)));
}

TEST_F(FootstepSpans, APasteReplacesTheTailWithKeyedUntiltedFootsteps) {
  for (Footstep& step : result.footsteps) step.placement = RotateXMatrix(1);
  result.freeform.SetAll();
  const FootstepSequence hops = SequenceOf({{kLeft, 0, 5}, {kLeft, 10, 15}, {kLeft, 20, 25}});

  ASSERT_TRUE(FootPasteSpan(hops, walk, 4, result, firstTimes));

  ASSERT_TRUE(FootScoresConsistent(result));
  // The first footstep replaced landed at 38, so the clip's contact at 20 lands at 58.
  EXPECT_EQ(result.Contact(6), (FootstepInterval{Ticks(58), Ticks(5), 6}));
  EXPECT_EQ(result[6].placement, Matrix3());
  EXPECT_EQ(result.keyed.NumberSet(), 3);
  EXPECT_EQ(result.freeform.NumberSet(), 0);
  EXPECT_THAT(firstTimes, ElementsAre(Ticks(38), Ticks(38)));
}

TEST_F(FootstepSpans, APasteOnOneFootOfALandingReplacesBoth) {
  const FootstepSequence clip = SequenceOf({{kRight, 0, 12}, {kLeft, 9, 20}, {kLeft, 30, 40}});
  // Footsteps 0 and 1 land together, so a paste at 1 drops footstep 0 too.
  ASSERT_TRUE(FootPasteSpan(clip, walk, 1, result, firstTimes));
  EXPECT_EQ(result.score, clip.score);
  EXPECT_THAT(firstTimes, ElementsAre(0, Ticks(9)));
}

TEST_F(FootstepSpans, APasteFailsWhenContactsOfOneLegMeet) {
  // The clip starts at 18, where footstep 2 landed. Its right contact then lands at 20, just as
  // the kept right contact ends; one frame later leaves the gap that a leg needs.
  EXPECT_FALSE(
      FootPasteSpan(SequenceOf({{kLeft, 0, 9}, {kRight, 2, 9}}), walk, 2, result, firstTimes));
  EXPECT_TRUE(
      FootPasteSpan(SequenceOf({{kLeft, 0, 9}, {kRight, 3, 9}}), walk, 2, result, firstTimes));
}

TEST_F(FootstepSpans, AnInsertionKeepsWhatFollows) {
  FootInsertSpan(SequenceOf({{kLeft, 0, 3}}), walk, result, 2, Ticks(12));
  ASSERT_TRUE(FootScoresConsistent(result));
  EXPECT_EQ(result.Contact(2).time, Ticks(12));
  EXPECT_EQ(result[5].loc, walk[4].loc);
}

}  // namespace
}  // namespace vantor::tav
