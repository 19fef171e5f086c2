/*
 * Checks the questions asked of a footstep sequence at a given time: which footstep a leg is on,
 * what phase it is in, how high the ground is, and whether the time falls in a freeform flight.
 * The searches are compared with plain scans over random sequences, and small hand-made ones then
 * settle the boundary ticks and the answers when nothing is found. Freeform spans are derived from
 * the contacts and stored in the footsteps, so they must be updated before a change of timing for
 * the marks to be carried over.
 */
#include "tav/motion/footsteps/footstep_queries.h"

#include <tuple>

#include <gmock/gmock.h>

#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/motion/footsteps/step_synthesis.h"
#include "tests/tav/motion/footsteps/scores.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

// Returns the number of footsteps when none fits, which is 10 for the random sequences below.
template <class Predicate>
int FirstStep(const FootstepSequence& seq, Predicate holds) {
  int step = 0;
  while (step < seq.Count() && !holds(step)) ++step;
  return step;
}

// The searches rely on the order within each leg; the scans here on nothing.
TEST(FootstepQueries, SearchesFindWhatAScanInSequenceOrderFinds) {
  int spansFound = 0;
  for (unsigned seed = 0; seed < 60; ++seed) {
    const FootstepSequence seq = RandomSequence(seed, 10);
    // Half-frame steps land both on the frames and between them, and the loop runs past the last
    // lift to cover times with nothing left to find.
    for (TimeValue t = 0; t < FootEndFrame(seq) + Ticks(2); t += Ticks(1) / 2) {
      SCOPED_TRACE(testing::Message() << "seed " << seed << " at " << t);
      // A stay includes its first tick but not its end, where the foot lifts.
      const auto down = [&](int s) { return seq.Contact(s).time <= t && t < seq.Contact(s).End(); };
      ASSERT_EQ(FootFirstStepAfter(seq, t),
                FirstStep(seq, [&](int s) { return seq.Contact(s).time > t; }));

      // The height is that of the first footstep not yet over, or of the last one, 9, when all
      // are. If the next foot is down as well, the later footstep counts.
      int under = std::min(FirstStep(seq, [&](int s) { return seq.Contact(s).End() > t; }), 9);
      if (under < 9 && down(under + 1)) ++under;
      ASSERT_EQ(FootHeightAt(seq, t), seq[under].loc.y);

      // A marked footstep, unlike an ordinary stay, also includes the tick of its lift.
      const auto onMarked = [&](int s) {
        return seq.freeform[s] && (down(s) || t == seq.Contact(s).End());
      };
      ASSERT_EQ(FootInFreeformStep(seq, t), FirstStep(seq, onMarked) < 10);

      TimeValue start = 0, end = 0;
      // `step` starts at the scan's answer for "none", so it must still be 10 when no span is
      // found.
      int step = 10, next = 0;
      // FootSpanAfterStep has to come before the comparisons, as it sets `start` and `end`. A span
      // leaves out its first tick and includes its last.
      const int flyingFrom = FirstStep(seq, [&](int s) {
        return seq.freeform[s] && FootSpanAfterStep(seq, s, start, end, next) && start < t &&
               t <= end;
      });
      spansFound += FootFreeformSpanAt(seq, t, start, end, step, next);
      ASSERT_EQ(step, flyingFrom);
    }
  }
  // Shows that the comparison met real flights and did not merely agree on finding none.
  EXPECT_GT(spansFound, 100);
}

TEST(FootstepQueries, ALegIsPlantedBeforeItsFirstContactAndKeepsItsFootstepInTheAir) {
  using enum FootState;
  const FootstepSequence seq = SequenceOf({{kLeft, 0, 3}, {kRight, 5, 10}, {kRight, 20, 25}});
  // The right leg is down in frames 5 to 10 and 20 to 25. Touch and lift hold only at the exact
  // first and end ticks. In the air the leg keeps the footstep it left, so frame 19 still gives 1.
  for (const auto& [frame, state, step] : {std::tuple{0, kPlant, 1},
                                           {5, kTouch, 1},
                                           {7, kPlant, 1},
                                           {10, kLift, 1},
                                           {19, kTrans, 1},
                                           {20, kTouch, 2},
                                           {99, kTrans, 2}}) {
    EXPECT_EQ(FootLegPhaseAt(seq, kRight, Ticks(frame)), state) << frame;
    EXPECT_EQ(FootStepIndexAt(seq, kRight, Ticks(frame)), step) << frame;
  }

  Vec4 place;
  FootStepPositionAt(seq, place, kRight, Ticks(20));
  EXPECT_EQ(place, Vec4(100, 2, 20));
  const StepSynthesisScope synthesis;
  FootStepPositionAt(seq, place, kRight, Ticks(20));
  // While the synthesis scope lives, the height of 2 is left out and the rest of the position is
  // the same.
  EXPECT_EQ(place, Vec4(100, 0, 20));
}

TEST(FootstepQueries, SupportOffsetIsFromTheFartherFootThatIsDown) {
  const FootstepSequence seq = SequenceOf({{kRight, 0, 10}, {kLeft, 5, 15}});
  Vec4 offset;
  // At frame 7 both feet are down and the farther one counts: 30 and -40 on the ground make 50,
  // the height of 99 being ignored. At 12 only the left foot is down, and at 16 neither, which
  // gives 0.
  EXPECT_FLOAT_EQ(FootSupportOffset(seq, {30, 99, -20}, Ticks(7), offset), 50);
  EXPECT_THAT(offset, IsNear(Vec4(30, 0, -40), 0));
  EXPECT_FLOAT_EQ(FootSupportOffset(seq, {30, 99, -20}, Ticks(12), offset), 20);
  EXPECT_EQ(FootSupportOffset(seq, {30, 99, -20}, Ticks(16), offset), 0);
}

TEST(FootstepQueries, SteppingBackPassesBothFeetOfALanding) {
  const FootstepSequence seq = SequenceOf({{kRight, 2, 10}, {kLeft, 20, 30}, {kRight, 20, 30}});
  // From 25, inside the double landing at 20, going back skips both of its contacts and reaches 2;
  // from 35, after it, 20 is reached first. With nothing earlier or later the time is left as it
  // was.
  for (const auto& [from, back, forth] :
       {std::tuple{25, 2, 25}, {35, 20, 35}, {15, 2, 20}, {1, 1, 2}}) {
    TimeValue earlier = Ticks(from), later = Ticks(from);
    FootPrevStartBefore(seq, earlier);
    FootNextStartAfter(seq, later);
    EXPECT_EQ(std::pair(earlier, later), std::pair(Ticks(back), Ticks(forth))) << from;
  }
}

TEST(FootstepQueries, NoFootstepsOrNoContactsAnswerZero) {
  const FootstepSequence none;
  EXPECT_EQ(FootHeightAt(none, 0), 0);
  EXPECT_EQ(FootTurnAt(none, kLeft, 0), 0);
  EXPECT_FALSE(FootRangeInFreeformSpan(none, 0, 1));

  FootstepSequence hops = SequenceOf({{kRight, 0, 5}, {kRight, 15, 20}});
  hops[1].dir = 1;
  hops.freeform.Set(0);
  // The left leg has no contacts and is given footstep 0, so its turn need not be zero: with
  // footstep 1 heading 1 it is -1.
  EXPECT_EQ(FootStepIndexAt(hops, kLeft, Ticks(16)), 0);
  EXPECT_EQ(FootTurnAt(hops, kLeft, Ticks(16)), -1);
  EXPECT_TRUE(FootInFreeformSpan(hops, Ticks(10)));
}

TEST(FreeformSpans, RunFromTheLastLiftToAFrameBeforeTheLanding) {
  FootstepSequence seq = SequenceOf({{kRight, 0, 5}, {kLeft, 0, 10}, {kRight, 20, 25}});
  seq.freeform.SetAll();
  FootUpdateFreeformSpans(seq);

  // A spanEnd of 0 means that no flight follows the footstep.
  EXPECT_EQ(seq[0].spanEnd, 0) << "the other foot is still down";
  // The flight starts when the last foot lifts, at 10, and ends a frame before the landing at 20.
  EXPECT_EQ(std::pair(seq[1].spanStart, seq[1].spanEnd), std::pair(Ticks(10), Ticks(19)));
  EXPECT_EQ(seq[2].spanEnd, 0) << "nothing follows";
  EXPECT_FALSE(FootInFreeformSpan(seq, Ticks(10)));
  EXPECT_TRUE(FootInFreeformSpan(seq, Ticks(19)));
  // A range may begin on the span's first tick, although that tick alone does not count as inside.
  EXPECT_TRUE(FootRangeInFreeformSpan(seq, Ticks(10), Ticks(19)));
  EXPECT_FALSE(FootRangeInFreeformSpan(seq, Ticks(9), Ticks(19)));
}

TEST(FreeformSpans, TheMarkFollowsItsFlightWhenContactsAreRetimed) {
  struct Case {
    const char* what;
    int rightLift, leftLift, landing;
    bool onRight, onLeft;
  };
  for (const Case& c : {Case{"a little later", 12, 5, 22, true, false},
                        {"the other foot lifts last", 10, 13, 20, false, true},
                        {"both lift together", 10, 10, 20, false, true},
                        {"another flight altogether", 30, 5, 40, false, false},
                        {"no flight any more", 10, 24, 20, false, false}}) {
    FootstepSequence seq = SequenceOf({{kRight, 0, 10}, {kLeft, 0, 5}, {kRight, 20, 28}});
    seq.freeform.Set(0);
    // Stores the old flight, 10 to 19, before the contacts move. Without it a shifted flight could
    // not be told from a different one.
    FootUpdateFreeformSpans(seq);
    // Both contacts start at 0, so the duration is also the time of the lift.
    seq.Contact(0).dur = Ticks(c.rightLift);
    seq.Contact(1).dur = Ticks(c.leftLift);
    seq.Contact(2).time = Ticks(c.landing);

    FootRevalidateFreeform(seq);

    // The mark goes to the footstep that the overlapping new flight follows: 12 to 22 still
    // follows the right foot, but a left foot lifting at 13, or together with the right, takes it
    // over. A flight from 30 to 40 does not meet the old one, and a left foot down until 24 leaves
    // no flight, so the mark is dropped.
    EXPECT_EQ(std::pair(seq.freeform[0], seq.freeform[1]), std::pair(c.onRight, c.onLeft))
        << c.what;
  }
}

}  // namespace
}  // namespace vantor::tav
