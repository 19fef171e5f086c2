/*
 * Derives support phases and foot keys from footstep timing, then uses them to carry animation
 * keys through a retiming. GaitOf builds a sequence and computes its gait in one go; tests that
 * edit contacts afterwards must call FootComputeGait again before they look at the phases.
 * Anchoring works in two steps: keys first record their place relative to the old timing, and a
 * later call turns that place into a time under the new one. A frame is 160 ticks here.
 */
#include "tav/motion/footsteps/gait.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/footsteps/footstep_dump.h"
#include "tav/motion/footsteps/key_anchoring.h"
#include "tests/tav/motion/footsteps/scores.h"
#include "tests/tav/motion/gaits.h"

namespace vantor::tav {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

FootstepSequence GaitOf(std::initializer_list<Stay> stays) {
  FootstepSequence seq = SequenceOf(stays);
  FootComputeGait(seq);
  return seq;
}

TEST(Gait, TwoWalkingStepsGiveFourPhasesAndStandAtBothEnds) {
  using enum FootState;
  const FootstepSequence seq = GaitOf({{kRight, 0, 20}, {kLeft, 15, 35}});
  // Each period but the last is one frame longer than the distance to the next start: the first
  // phase runs from 0 to 2400, yet has a period of 2400 + 160 = 2560. The closing phase, with no
  // foot down, has a fixed 200 frames.
  EXPECT_THAT(seq.trans, ElementsAre(Transition{0, 0, 0, 2560, SupportCode::kRight},
                                     Transition{0, 0, 2400, 960, SupportCode::kBoth},
                                     Transition{0, 0, 3200, 2560, SupportCode::kLeft},
                                     Transition{0, 0, 5600, 32000, SupportCode::kNone}));

  using Moment = std::tuple<TimeValue, FootState, FootState>;
  std::vector<Moment> keys;
  keys.reserve(seq.feetKeys.size());
  for (const FootKey& key : seq.feetKeys)
    keys.emplace_back(key.frame, key.states[0], key.states[1]);
  // Keys lie at the start of each phase and half a period into it, so the second is at 2560 / 2 =
  // 1280. The closing phase has only its start, which makes 2 * 4 - 1 = 7 keys.
  EXPECT_THAT(keys, ElementsAre(Moment{0, kPlant, kTrans}, Moment{1280, kPlant, kTrans},
                                Moment{2400, kPlant, kTouch}, Moment{2880, kPlant, kPlant},
                                Moment{3200, kLift, kPlant}, Moment{4480, kTrans, kPlant},
                                Moment{5600, kTrans, kPlant}));

  testing::internal::CaptureStdout();
  FootPrintGait(seq);
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              HasSubstr("4. frame = 3200 stepIndices = (0,0) states = (lift ,plant) code = leg2"));
}

TEST(FootstepDump, ListsTheFootstepsBothScoresAndEachFieldOfATransition) {
  const FootstepSequence seq = GaitOf({{kRight, 0, 20}, {kLeft, 15, 35}});
  testing::internal::CaptureStdout();
  FootPrintSteps(seq);
  FootPrintTransitions(seq);
  const std::string dump = testing::internal::GetCapturedStdout();
  EXPECT_THAT(dump, HasSubstr("FEET:\n0: loc: 0.00 0.00 20.00 dir: 0.00 seq: R 0\n"
                              "1: loc: 50.00 1.00 -20.00 dir: 0.00 seq: L 0\n"
                              "LFT SEQ:\n0: time: 2400 dur: 3200 locindex: 1\n"
                              "RGT SEQ:\n0: time: 0 dur: 3200 locindex: 0\n"));
  EXPECT_THAT(dump, HasSubstr("numtrans= 4\n"));
  EXPECT_THAT(dump, HasSubstr("trans[1].start        =  2400\n"));
  EXPECT_THAT(dump, HasSubstr("trans[1].period       =  960\n"));
  EXPECT_THAT(dump, HasSubstr("trans[1].code         =  3\n"));
}

TEST(Gait, PhasesSayWhichFeetAreDownAtEveryFrame) {
  for (unsigned seed = 0; seed < 50; ++seed) {
    FootstepSequence seq = RandomSequence(seed, 1 + seed % 12);
    FootComputeGait(seq);
    ASSERT_EQ(seq.feetKeys.size(), 2 * seq.trans.size() - 1);

    for (TimeValue t = FootStartFrame(seq); t <= FootEndFrame(seq); t += Ticks(1)) {
      // The last phase that starts at or before t is the one in force. Stepping back from
      // upper_bound is valid because t begins at the sequence's start frame, where the first phase
      // begins.
      const Transition& phase =
          *(std::ranges::upper_bound(seq.trans, t, {}, &Transition::start) - 1);
      int down = 0;
      for (int step = 0; step < seq.Count(); ++step) {
        if (t < seq.Contact(step).time || t >= seq.Contact(step).End()) continue;
        // Support codes are bit masks over the legs, right 1 and left 2, so OR-ing the feet that
        // are down must give the phase's code.
        down |= 1 << seq[step].leg;
        ASSERT_EQ(seq[step].leg == kRight ? phase.stepleg0 : phase.stepleg1, seq[step].contact);
      }
      ASSERT_EQ(static_cast<int>(phase.code), down) << "seed " << seed << " at " << t;
    }
  }
}

TEST(Gait, OnlyAFlightAfterTheSecondPhaseMarksItsNeighbours) {
  const auto marks = [](const FootstepSequence& seq) {
    std::vector<int> states;
    states.reserve(seq.trans.size());
    for (const Transition& phase : seq.trans) states.push_back(static_cast<int>(phase.gaitState));
    return states;
  };
  // The phases start at 0, 5, 9, 15 and 20. The flight at 9 is the third, so it is marked along
  // with the phases on either side. Below, the flight is the second phase and marks nothing, and
  // neither does the closing phase.
  EXPECT_THAT(marks(GaitOf({{kRight, 0, 5}, {kLeft, 0, 9}, {kRight, 15, 20}})),
              ElementsAre(0, 1, 1, 1, 0));
  EXPECT_THAT(marks(GaitOf({{kLeft, 0, 9}, {kRight, 15, 20}})), ElementsAre(0, 0, 0, 0));
}

TEST(Gait, RetimingKeepsThePhasesUnlessTheirOrderChanges) {
  FootstepSequence seq = GaitOf({{kRight, 0, 20}, {kLeft, 15, 35}});
  FootSaveTransitions(seq);
  // Landing at 18 still overlaps the right contact, which ends at 20, so the phases keep their
  // order. Landing at 22 puts a flight where double support was.
  seq.Contact(1).time = Ticks(18);
  FootComputeGait(seq);
  EXPECT_TRUE(FootTransitionsUnchanged(seq));
  seq.Contact(1).time = Ticks(22);
  FootComputeGait(seq);
  EXPECT_FALSE(FootTransitionsUnchanged(seq));
}

TEST(Gait, ALiftingFootStillSupportsAndAMissingOneAnswersZero) {
  const FootstepSequence seq = GaitOf({{kRight, 0, 10}, {kRight, 20, 30}});
  // Starting from -1 proves that the zeros for a leg without contacts are really written.
  int contact = -1, step = -1;
  SupportCode code{};
  // Frame 10 is the end of the first contact, and it still counts as support here, unlike in the
  // phases. From then until the next touch the answer is the coming contact, with no support.
  FootKeyLegAt(seq, Ticks(10), kRight, contact, step, code);
  EXPECT_EQ(std::tuple(contact, step, code), std::tuple(0, 0, SupportCode::kRight));
  FootKeyLegAt(seq, Ticks(19), kRight, contact, step, code);
  EXPECT_EQ(std::tuple(contact, step, code), std::tuple(1, 1, SupportCode::kNone));
  FootKeyLegAt(seq, Ticks(25), kLeft, contact, step, code);
  EXPECT_EQ(std::tuple(contact, step, code), std::tuple(0, 0, SupportCode::kNone));
}

std::vector<int> KeyFrames(const TimingGraph& graph) {
  std::vector<int> frames;
  frames.reserve(graph.Count());
  for (int i = 0; i < graph.Count(); ++i) frames.push_back(graph.Frame(i) / Ticks(1));
  return frames;
}

TEST(KeyAnchoring, LegKeysKeepTheirPlaceInEveryPartOfTheStride) {
  const auto figure = NewFigure();
  FootstepSequence& seq = figure->steps;
  seq = GaitOf({{kLeft, 0, 100}, {kRight, 10, 20}, {kRight, 30, 40}});
  LimbPath& path = figure->leg[kRight].path;
  for (const int frame : {0, 5, 10, 15, 20, 25, 40, 50, 70})
    InsertKeyInOrder(path, {}, Ticks(frame));
  AnchorLegKeysToScores(seq, *figure);

  // The right contacts move from 10-20 and 30-40 to 20-24 and 44-54. Keys between two events keep
  // their fraction: 5 was halfway to the first touch and goes to 10, 15 goes to 22 in mid-contact,
  // and 25 goes to 34 in mid-flight. Keys after the last lift keep their distance from it, so 50
  // becomes 54 + 10 = 64.
  seq.score[kRight] = {{Ticks(20), Ticks(4), 1}, {Ticks(44), Ticks(10), 2}};
  RetimeLegKeysFromScores(seq, *figure);

  EXPECT_THAT(KeyFrames(path.graph), ElementsAre(0, 10, 20, 22, 24, 34, 54, 64, 84));
}

TEST(KeyAnchoring, OtherKeysStretchWithTheirPhaseAndIgnoreAnEmptyGait) {
  FootstepSequence seq = GaitOf({{kRight, 0, 9}, {kLeft, 9, 28}});  // Periods of 10 and 20 frames.
  FloatPath path;
  for (const int frame : {0, 5, 9, 19}) InsertKeyInOrder(path, 0, Ticks(frame));
  AnchorKeysToTransitions(seq, path.graph);
  AnchorKeysToTransitions({}, path.graph);
  RetimeKeysFromTransitions({}, path.graph);

  // The periods swap to 20 and 10 frames. The key at 5 was half a period in and goes to 10; the
  // one at 19 was half of 20 past the second start and goes to 19 + 5 = 24.
  RetimeKeysFromTransitions(GaitOf({{kRight, 0, 19}, {kLeft, 19, 28}}), path.graph);

  EXPECT_THAT(KeyFrames(path.graph), ElementsAre(0, 10, 19, 24));
}

TEST(KeyAnchoring, KeysBeforeTheFirstPhaseKeepTheirTickWhenNothingMoved) {
  // The first phase starts at frame 10, so the first two keys lie a negative fraction of a period
  // into it. Rounded half up, that fraction of the same period gives back the tick that it came
  // from; rounded toward the phase's start, the tick after.
  const FootstepSequence seq = GaitOf({{kRight, 10, 20}, {kLeft, 25, 45}});
  ASSERT_EQ(seq.trans[0].start, Ticks(10));
  FloatPath path;
  // The odd tick keeps this key off a whole frame, so snapping to frames would be noticed as well.
  const std::vector<TimeValue> ticks = {0, Ticks(5) + 1, Ticks(12)};
  for (const TimeValue tick : ticks) InsertKeyInOrder(path, 0, tick);
  AnchorKeysToTransitions(seq, path.graph);
  RetimeKeysFromTransitions(seq, path.graph);
  for (int i = 0; i < std::ssize(ticks); ++i) EXPECT_EQ(path.graph.Frame(i), ticks[i]);
}

}  // namespace
}  // namespace vantor::tav
