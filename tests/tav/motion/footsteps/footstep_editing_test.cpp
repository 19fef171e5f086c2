/*
 * Checks the operations that change a footstep sequence: inserting, deleting, swapping, copying,
 * timing a new footstep, wrapping headings and snapping to frames. A sequence keeps footsteps in
 * one list and their contacts in a score for each leg, joined by the contact's `locindex`, so an
 * edit has to change both and move the marks and tilts along. The main test runs random edits
 * against a simple list that serves as model; the others use small sequences given as leg, first
 * frame and last frame. A frame is 160 ticks.
 */
#include "tav/motion/footsteps/footstep_editing.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/footsteps/gait.h"
#include "tests/tav/motion/footsteps/scores.h"
#include "tests/tav/motion/gaits.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

/// Everything that must travel with a footstep.
struct PlainStep {
  int leg;
  TimeValue time;
  Matrix3 placement;
  bool keyed;
  bool freeform;

  bool operator==(const PlainStep&) const = default;
};

// Flattens a sequence for comparison and checks on the way that each contact points back to its
// footstep. It suits only sequences whose footsteps were inserted with x equal to their time,
// which exposes a location that has strayed from its contact.
std::vector<PlainStep> Plain(const FootstepSequence& seq) {
  std::vector<PlainStep> steps;
  for (int i = 0; i < seq.Count(); ++i) {
    EXPECT_EQ(seq.Contact(i).locindex, i);
    EXPECT_EQ(seq[i].loc.x, seq.Contact(i).time);
    steps.push_back(
        {seq[i].leg, seq.Contact(i).time, seq[i].placement, seq.keyed[i], seq.freeform[i]});
  }
  return steps;
}

TEST(FootstepEditing, TiltsAndMarksStayWithTheirFootstepsThroughRandomEdits) {
  // The standard fixes this generator's output for a given seed, so a failing edit can be
  // repeated.
  std::mt19937 random(1);
  FootstepSequence seq;
  std::vector<PlainStep> model;
  for (int edit = 0; edit < 400; ++edit) {
    const int slot = static_cast<int>(random() % 30);
    // Slots are 10 frames apart and stays last 5, so contacts never overlap, whichever leg they
    // are on.
    const TimeValue time = Ticks(10 * slot);
    const auto place = std::ranges::lower_bound(model, time, {}, &PlainStep::time);
    const int pos = static_cast<int>(place - model.begin());

    // A time already taken means deletion and a free one insertion, so the sequence both grows and
    // shrinks.
    if (place != model.end() && place->time == time) {
      ASSERT_TRUE(FootDeleteStep(seq, pos));
      model.erase(place);
    } else {
      const int leg = static_cast<int>(random() % 2);
      ASSERT_TRUE(FootInsertStep(seq, pos, leg, time, Ticks(5), Vec4(time, 0, 0), 0));
      model.insert(place, {leg, time, Matrix3(), false, false});
      // Insertion clears the freeform mark of the footstep before, whose flight now ends at
      // another landing. Deletion clears no mark.
      if (pos > 0) model[pos - 1].freeform = false;
      // Compared before the new footstep gets its own values: it must start untilted and unmarked,
      // whatever stood in that place before.
      ASSERT_EQ(Plain(seq), model);

      // The edit number gives each footstep a tilt of its own, so one that ends up at a neighbour
      // is noticed.
      model[pos] = {leg, time, RotateXMatrix(0.01f * edit), edit % 3 == 0, edit % 2 == 0};
      seq[pos].placement = model[pos].placement;
      seq.keyed.Set(pos, model[pos].keyed);
      seq.freeform.Set(pos, model[pos].freeform);
    }
    ASSERT_EQ(Plain(seq), model);
    ASSERT_TRUE(FootScoresConsistent(seq));
    // With no footsteps all_of is true, so an empty sequence must report nothing unkeyed.
    ASSERT_EQ(FootAnyUnkeyed(seq), !std::ranges::all_of(model, &PlainStep::keyed));
  }
}

TEST(FootstepEditing, SelectionsStayOnInsertionAndFollowOnDeletion) {
  FootstepSequence seq = SequenceOf({{kRight, 10, 15}, {kLeft, 20, 25}, {kRight, 30, 35}});
  seq.startSelected.Set(1);
  seq.endSelected.Set(2);
  int first = 0, last = 0;

  FootInsertStep(seq, 0, kLeft, 0, Ticks(5), {}, 0);
  EXPECT_TRUE(FootFirstSelectedRun(seq, first, last));
  // The selection keeps its numbers 1 and 2 although the footsteps it was set on are now 2 and 3.
  // A start mark alone or an end mark alone is enough to put a footstep in the run.
  EXPECT_EQ(std::pair(first, last), std::pair(1, 2));

  FootDeleteStep(seq, 0);
  EXPECT_TRUE(FootFirstSelectedRun(seq, first, last));
  // Deletion shifts the marks down with their footsteps, from 1 and 2 to 0 and 1.
  EXPECT_EQ(std::pair(first, last), std::pair(0, 1));
}

TEST(FootstepEditing, SwappingCarriesTheTiltButLeavesTheMark) {
  // The footsteps begin out of time order, and the swap puts them right.
  FootstepSequence seq = SequenceOf({{kRight, 10, 15}, {kLeft, 0, 5}});
  seq[0].placement = RotateXMatrix(0.3f);
  seq.keyed.Set(0);
  seq.freeform.Set(0);

  FootSwapSteps(seq, 0, 1);

  EXPECT_EQ(seq.Contact(1), (FootstepInterval{Ticks(10), Ticks(5), 1}));
  EXPECT_THAT(WithoutTranslation(seq[1].placement), IsNear(RotateXMatrix(0.3f), 1e-6f));
  int first = 0, last = 0;
  EXPECT_TRUE(FootUnkeyedRange(seq, first, last));
  // Only footstep 0 is unkeyed now, so the keyed mark moved to 1 with its footstep, while the
  // freeform mark stayed at 0.
  EXPECT_EQ(std::pair(first, last), std::pair(0, 0));
  EXPECT_TRUE(seq.freeform[0] && !seq.freeform[1]);
}

TEST(FootstepEditing, WhatDoesNotExistChangesNothing) {
  FootstepSequence seq = SequenceOf({{kRight, 0, 5}});
  const auto before = seq.score;
  EXPECT_FALSE(FootInsertStep(seq, -1, kLeft, 0, 1, {}, 0));
  // With one footstep, 1 would append and 2 is past the end.
  EXPECT_FALSE(FootInsertStep(seq, 2, kLeft, 0, 1, {}, 0));
  EXPECT_FALSE(FootInsertStep(seq, 1, 2, 0, 1, {}, 0));
  EXPECT_FALSE(FootDeleteStep(seq, 1));
  FootSwapSteps(seq, 0, 1);
  EXPECT_EQ(seq.score, before);

  FootDropLast(seq);
  // The second call meets an empty sequence and must do nothing.
  FootDropLast(seq);
  FootClearFreeformBefore(seq, 3);
  EXPECT_TRUE(seq.Empty() && seq.score[kRight].empty());
}

TEST(FootstepEditing, StandingPairHasTheLeftFootOnTheLeftWhicheverIsFirst) {
  for (const int firstLeg : kSides) {
    const auto figure = NewFigure();
    FootCreateStandingPair(*figure, 100, 7, 0, std::numbers::pi_v<float> / 2, 20, firstLeg);
    const FootstepSequence& seq = figure->steps;  // Facing -z, so that left is -x.
    // Footstep 0 belongs to the leg that was not passed.
    EXPECT_EQ(seq[0].leg, OtherSide(firstLeg));
    // The score leads to each leg's footstep in either order. The feet stand 20 to each side of x
    // = 100.
    EXPECT_THAT(seq[seq.score[kLeft][0].locindex].loc, IsNear(Vec4(80, 7, 0), 1e-4f));
    EXPECT_THAT(seq[seq.score[kRight][0].locindex].loc, IsNear(Vec4(120, 7, 0), 1e-4f));
    EXPECT_EQ(FootEndFrame(seq), Ticks(5));
  }
}

TEST(NewStepStart, FollowsTheGait) {
  using enum GaitType;
  struct Case {
    const char* what;
    // Walking starts 2 frames before the other foot lifts, 18 - 2 = 16, but not until 6 frames
    // after its own foot has lifted: 10 + 6 = 16 where 11 - 2 = 9 would be too early, and 18 + 6 =
    // 24 for the same foot again. Running adds the flight to the last lift, 18 + 7 = 25. A jump
    // joins a landing that stays at least as long as the new footstep; otherwise it flies from the
    // last lift: 27 + 7 = 34, 22 + 7 = 29, 10 + 7 = 17.
    GaitType gait;
    Stay right, left;
    int leg;
    bool newJump;
    int start;
  };
  // The new footstep lasts 10 frames, with 2 of overlap or 7 of flight.
  for (const Case& c : {
           Case{"overlaps the other foot",
                kWalk,
                {kRight, 0, 10},
                {kLeft, 8, 18},
                kRight,
                false,
                16},
           {"needs time to swing", kWalk, {kRight, 0, 10}, {kLeft, 1, 11}, kRight, false, 16},
           {"steps twice", kWalk, {kRight, 0, 10}, {kLeft, 8, 18}, kLeft, false, 24},
           {"flies from the last lift", kRun, {kRight, 0, 10}, {kLeft, 8, 18}, kRight, false, 25},
           {"joins a lone landing", kJump, {kRight, 0, 10}, {kLeft, 17, 27}, kRight, false, 17},
           {"or jumps anew", kJump, {kRight, 0, 10}, {kLeft, 17, 27}, kRight, true, 34},
           {"joins no shorter stay", kJump, {kRight, 0, 10}, {kLeft, 17, 22}, kRight, false, 29},
           {"leaves a pair", kJump, {kRight, 0, 10}, {kLeft, 0, 10}, kRight, false, 17},
       }) {
    FootstepSequence seq = SequenceOf({c.right, c.left});
    EXPECT_EQ(
        FootNewStepStart(seq, 2, c.leg, c.gait, Ticks(7), Ticks(10), Ticks(2), false, c.newJump),
        Ticks(c.start))
        << c.what;
    // Position 0 has no footstep before it, which is answered by a special value and not by a
    // time.
    EXPECT_EQ(FootNewStepStart(seq, 0, c.leg, c.gait, 0, 0, 0, true, false), kNoStepToFollow);
  }
}

TEST(NewStepStart, KeepsTheStandingFootDownUnlessItHasKeys) {
  for (const bool keyed : {false, true}) {
    FootstepSequence seq = SequenceOf({{kRight, 0, 10}, {kLeft, 0, 10}});
    seq.keyed.Set(0, keyed);
    FootNewStepStart(seq, 2, kLeft, GaitType::kWalk, 0, Ticks(10), Ticks(2), true, false);
    // The new left footstep starts at 10 + 6 = 16, and the right foot must stay down for 2 frames
    // of overlap, so its contact is stretched to 18 frames and one tick. A keyed footstep keeps
    // its 10 frames.
    EXPECT_EQ(seq.Contact(0).dur, keyed ? Ticks(10) : Ticks(18) + 1);
  }
}

TEST(FootstepSequence, CopyTakesAllButTheFootKeys) {
  FootstepSequence source = RandomSequence(3, 8);
  source.refHeight = 180;
  source[2].placement = RotateYMatrix(0.2f);
  FootComputeGait(source);
  FootstepSequence copy = SequenceOf({{kLeft, 0, 5}});
  FootComputeGait(copy);
  // Taken before the copy. Afterwards the foot keys still belong to the old footsteps, so a caller
  // that needs matching ones has to compute them again.
  const std::vector<FootKey> ownKeys = copy.feetKeys;

  FootCopy(copy, source);

  EXPECT_EQ(copy.score, source.score);
  EXPECT_EQ(copy.trans, source.trans);
  EXPECT_EQ(copy.freeform, source.freeform);
  EXPECT_EQ(copy[2].placement, source[2].placement);
  EXPECT_EQ(copy.refHeight, 180);
  EXPECT_EQ(copy.feetKeys, ownKeys);
}

TEST(FootstepSequence, HeadingsTurnTheShortWayHoweverLarge) {
  FootstepSequence seq = RandomSequence(1, 5);
  // 9.2831853 is 3 plus a full turn. The huge and the infinite heading have no usable angle, yet
  // must end within half a turn of their neighbours.
  const std::array headings = {9.2831853f, -3.f, 1e30f, std::numeric_limits<float>::infinity(),
                               0.f};
  for (int i = 0; i < 5; ++i) seq[i].dir = headings[i];

  FootWrapHeadings(seq);

  EXPECT_NEAR(seq[0].dir, 3, 1e-5);
  // From 3 to -3 is 6 the long way; a turn added to -3 gives 3.283, only 0.283 away.
  EXPECT_NEAR(seq[1].dir, 3.2831855, 1e-5);
  // A comparison with NaN is false, so a NaN heading fails here too.
  for (int i = 1; i < 5; ++i) EXPECT_LE(std::abs(seq[i].dir - seq[i - 1].dir), 3.1416f);

  // Near the heading before it, a heading moves by whole float turns and nothing else.
  seq[0].dir = 3;
  seq[1].dir = -3;
  FootWrapHeadings(seq);
  EXPECT_EQ(seq[0].dir, 3);
  EXPECT_EQ(seq[1].dir, -3.0f + 6.2831855f);
}

TEST(FootstepSequence, SnappingRoundsHalvesUpOnce) {
  FootstepSequence seq;
  // Starts at 79 and 239 are just under a half and go down to 0 and 160. Durations of 80 and 400
  // are 0.5 and 2.5 frames and go up to 160 and 480. A second pass must change nothing.
  seq.score[kLeft] = {{79, 80, 0}, {239, 400, 1}};
  for (int pass = 0; pass < 2; ++pass) {
    FootSnapToFrames(seq);
    EXPECT_EQ(seq.score[kLeft], (LegScore{{0, 160, 0}, {160, 480, 1}}));
  }
}

TEST(FootstepSequence, ScoresNeedTwoFramesDownAndOneInTheAir) {
  // 320 ticks is the shortest stay. The gap may fall one tick short of a frame: 479 - 320 = 159
  // passes, 158 does not.
  EXPECT_TRUE(LegScoreValid({{0, 320, 0}, {479, 320, 1}}));
  EXPECT_FALSE(LegScoreValid({{0, 320, 0}, {478, 320, 1}}));
  EXPECT_FALSE(LegScoreValid({{0, 319, 0}}));
  EXPECT_FALSE(LegScoreValid({{-1, 320, 0}}));
}

TEST(FootstepSequence, DamagedScoresAreFoundOut) {
  using Damage = std::function<void(FootstepSequence&)>;
  int number = 0;
  // In turn: an index past the end, a negative one, one the other leg already holds, a footstep
  // without a contact, a second contact for footstep 2, an end time that overflows, contacts of
  // one leg out of order, and a heading that is not a number. Each is done to a fresh, consistent
  // sequence.
  for (const Damage& damage : std::vector<Damage>{
           [](auto& seq) { seq.score[kLeft][0].locindex = 3; },
           [](auto& seq) { seq.score[kLeft][0].locindex = -1; },
           [](auto& seq) { seq.score[kLeft][0].locindex = 0; },
           [](auto& seq) { seq.score[kLeft].clear(); },
           [](auto& seq) {
             seq.score[kLeft].push_back({Ticks(50), Ticks(5), 2});
           },
           [](auto& seq) { seq.score[kRight][1].dur = std::numeric_limits<TimeValue>::max(); },
           [](auto& seq) { seq.score[kRight][0].time = Ticks(99); },
           [](auto& seq) { seq[1].dir = std::numeric_limits<float>::quiet_NaN(); },
       }) {
    FootstepSequence seq = SequenceOf({{kRight, 0, 5}, {kLeft, 10, 15}, {kRight, 20, 25}});
    damage(seq);
    EXPECT_FALSE(FootScoresConsistent(seq)) << "damage " << number++;
  }
}

}  // namespace
}  // namespace vantor::tav
