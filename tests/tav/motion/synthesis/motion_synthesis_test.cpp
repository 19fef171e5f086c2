// Whole motions, judged as an animator would judge them.

#include "tav/motion/synthesis/motion_synthesis.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/motion/limbs/foot_contact.h"
#include "tests/tav/motion/editing/motion_checks.h"
#include "tests/tav/motion/footsteps/scores.h"
#include "tests/tav/motion/gaits.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

// The tolerances below are fractions of this length, so a hundredth of the leg is 2 units.
constexpr float kLegLength = 200;

/// A figure-space point as the body sees it: x ahead, y up, z to the right.
Vec4 SeenFromBody(const FigureRecord& figure, const Vec4& point) {
  // The rigid inverse is enough because the body matrix only turns and shifts.
  return TransformPoint(point, RigidInverse(figure.bodyMatrix));
}

/// Height of the lowest toe or heel corner of a posed leg.
float SoleHeight(const LimbRecord& posed) {
  // FootGroundContact gets a copy, so nothing it does to the leg can disturb the posed figure.
  LimbRecord leg = posed;
  Vec4 ankleAboveSole, reference;
  Pivot pivot;
  FootGroundContact(leg, ankleAboveSole, reference, pivot, 0);
  return posed.end.endWorld.Origin().y - ankleAboveSole.y;
}

// A quaternion and its negative are the same rotation, but blending between keys with a negative
// dot product would take the long way round. Each key is therefore compared with the one before
// it.
template <class List, class QuatOfKey>
void ExpectOneHemisphere(const List& list, QuatOfKey quat) {
  for (int k = 1; k < list.Count(); ++k) {
    EXPECT_GE(Vec4Dot(quat(list.keys[k - 1]), quat(list.keys[k])), 0) << "key " << k;
  }
}

struct Performance {
  const char* name;
  Gait gait;
  Build build = {};
};

class EveryGait : public testing::TestWithParam<Performance> {
 protected:
  // GoogleTest builds a new fixture for each test, so every test animates its own figure and may
  // pose it freely.
  std::unique_ptr<FigureRecord> figure = AnimatedFigure(GetParam().gait, 12, GetParam().build);
};

// The last argument turns each performance's name into the end of the test's name, so the names
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Synthesis, EveryGait,
    testing::Values(Performance{"Walk", kWalk}, Performance{"Turn", kTurn},
                    Performance{"Stairs", kStairs}, Performance{"Run", kRun},
                    Performance{"Jump", kJump}, Performance{"Hop", kHop},
                    Performance{"Beast", kWalk, {.tailLinks = 5, .legLinks = 4, .arms = false}}),
    [](const auto& info) { return info.param.name; });

TEST_P(EveryGait, IsSoundAndNothingFlips) {
  ExpectSoundMotion(*figure);
  ExpectOneHemisphere(figure->rotPath, [](const BodyRotKey& key) { return key.quat; });
  for (const LimbRecord& leg : figure->Legs()) {
    ExpectOneHemisphere(leg.path, [](const LimbKey& key) { return key.upperQuat; });
    ExpectOneHemisphere(leg.path, [](const LimbKey& key) { return key.pose.relativeEndQuat; });
  }

  // Empty on the first frame, so the comparison starts with the second.
  std::vector<Mat4> before;
  for (TimeValue t = 0; t < figure->endFrame; t += kFrame) {
    Pose(*figure, t);
    // The body comes first, then three matrices for each leg: its first two links and its end. The
    // index in a failure message counts in that order.
    std::vector now = {figure->bodyMatrix};
    for (const LimbRecord& leg : figure->Legs()) {
      now.insert(now.end(), {leg.links[0].frame, leg.links[1].frame, leg.end.endWorld});
    }
    for (size_t i = 0; i < before.size(); ++i) {
      // Two axes settle a rotation, so the third needs no check. Neither may swing more than 0.6
      // radians, about 34 degrees, in one frame.
      for (const int axis : {0, 1}) {
        ASSERT_GT(Dot3(before[i][axis], now[i][axis]), std::cos(0.6f)) << i << " at " << t;
      }
    }
    before = now;
  }
}

TEST_P(EveryGait, KneesBendForward) {
  for (TimeValue t = 0; t < figure->endFrame; t += kFrame) {
    Pose(*figure, t);
    for (const LimbRecord& leg : figure->Legs()) {
      // Only the offset's direction counts, so it is turned by the leg's base without being
      // shifted by it.
      const Vec4 kneeOffLine =
          TransformDirection(leg.P[1] - Lerp(leg.P[0], leg.P[2], 0.5), leg.base);
      // The limit of 0.7 lets the knee point up to about 45 degrees away from straight ahead. The
      // offset is normalized first, so a leg that is almost straight is judged as strictly as a
      // bent one.
      ASSERT_GT(Dot3(Normalized(kneeOffLine), figure->bodyMatrix[0]), 0.7f) << "at " << t;
    }
  }
}

TEST_P(EveryGait, PlantedFeetNeitherSlideNorSink) {
  for (int step = 0; step < figure->steps.Count(); ++step) {
    const FootstepInterval contact = figure->steps.Contact(step);
    const Footstep& footstep = figure->steps[step];
    // A reference, so each Pose below shows through it.
    const LimbRecord& leg = figure->leg[footstep.leg];
    for (TimeValue t = contact.time; t <= contact.End(); t += kFrame) {
      Pose(*figure, t);
      SCOPED_TRACE(testing::Message() << "footstep " << step << " at " << t);
      // However the foot has rolled, it is where it would be if it were set down afresh.
      LimbRecord fresh = leg;
      Vec4 ankle, reference;
      Pivot pivot;
      FootGroundContact(fresh, ankle, reference, pivot, t);
      ASSERT_NEAR(SoleHeight(leg), footstep.loc.y, kLegLength / 100);
      // The ankle that a fresh contact gives is relative to the footstep, so the footstep's place
      // is added before comparing. The limit covers sliding in any direction, while the check
      // above covers height alone.
      ASSERT_LT(Vec4Distance(leg.end.endWorld.Origin(), footstep.loc + ankle), kLegLength / 100);
    }
  }
}

TEST(Walk, SwingingFeetClearTheGroundAtTheirKeys) {
  const auto figure = AnimatedFigure(kWalk, 8);
  for (const LimbRecord& leg : figure->Legs()) {
    for (int k = 0; k < leg.path.Count(); ++k) {
      // Only the keys between lift and touch are tested; at the others the sole may rest on the
      // ground.
      if (leg.path.keys[k].state != FootState::kTrans) continue;
      Pose(*figure, leg.path.Frame(k));
      EXPECT_GT(SoleHeight(leg), 1) << "at " << leg.path.Frame(k);
    }
  }
}

TEST(Walk, EachArmSwingsAgainstItsLeg) {
  const auto figure = AnimatedFigure(kTurn, 8);
  std::array<float, 2> lastHand{};
  for (int step = 2; step < 8; ++step) {
    // Samples are taken as each foot lands, when the stride is at its widest.
    Pose(*figure, figure->steps.Contact(step).time);
    for (const int side : kSides) {
      const float hand = SeenFromBody(*figure, figure->arm[side].end.endWorld.Origin()).x;
      // The arm on the side of the landing leg must have gone back since the last contact and the
      // other one forward. The sign turns both into one check of more than 20 units.
      const float sense = side == figure->steps[step].leg ? -1 : 1;
      // The first footstep looked at only records where the hands are, for there is nothing yet to
      // compare them with.
      if (step > 2) {
        EXPECT_GT(sense * (hand - lastHand[side]), kLegLength / 10) << "footstep " << step;
      }
      lastHand[side] = hand;
    }
  }
}

/// The least and the most of a series of values.
struct Extent {
  // The range starts inside out, so the first value taken becomes both the least and the most.
  float least = INFINITY, most = -INFINITY;
  void Take(float value) {
    least = std::min(least, value);
    most = std::max(most, value);
  }
};

// A limp shows first in the hands: each swings as far ahead and back as the other.
TEST(Synthesis, BothArmsSwingAlike) {
  for (const Gait& gait : {kWalk, kRun}) {
    const auto figure = AnimatedFigure(gait, 12);
    std::array<Extent, kSideCount> reach;
    const FootstepSequence& steps = figure->steps;
    // The strides at either end are left out, because the figure is starting or stopping there.
    for (TimeValue time = steps.Contact(2).time; time < steps.Contact(steps.Count() - 2).time;
         time += kFrame) {
      Pose(*figure, time);
      for (const int side : kSides)
        reach[side].Take(SeenFromBody(*figure, figure->arm[side].end.endWorld.Origin()).x);
    }
    const auto [right, left] = reach;
    // The tolerance grows with the larger of the two swings, so a walk and a run are held to the
    // same proportion.
    const float swing = std::max(right.most - right.least, left.most - left.least);
    EXPECT_NEAR(left.most, right.most, swing / 10);
    EXPECT_NEAR(left.least, right.least, swing / 10);
  }
}

TEST(Walk, TheBodyIsHighestOverThePlantedFootAndLowestAtTheLanding) {
  const auto figure = AnimatedFigure(kWalk, 10);
  const FootstepSequence& seq = figure->steps;
  std::vector<Vec4> body;
  // The span runs from one landing up to, but not including, the next, so the front of the list is
  // the landing itself.
  for (TimeValue t = seq.Contact(5).time; t < seq.Contact(6).time; t += kFrame) {
    Pose(*figure, t);
    body.push_back(figure->bodyMatrix.Origin());
  }
  EXPECT_NEAR(std::ranges::max(body, {}, &Vec4::y).x, seq[5].loc.x, kLegLength / 10);
  EXPECT_EQ(std::ranges::min(body, {}, &Vec4::y), body.front());
}

TEST(Walk, TheBodyFacesAlongATurnAndLeansIntoIt) {
  const auto figure = AnimatedFigure(kTurn, 14);  // Past a half turn, where headings wrap.
  for (int step = 4; step < 12; ++step) {
    Pose(*figure, figure->steps.Contact(step).time + 9 * kFrame);
    const Mat4 footprint = RotationY(figure->steps[step].dir);
    // Comparing axes instead of angles needs no care for headings that wrap. The limit is 0.25
    // radians, about 14 degrees.
    EXPECT_GT(Dot3(figure->bodyMatrix[0], footprint[0]), std::cos(0.25f)) << step;
    // The footprint's third axis points to the right, so a negative product means that the top of
    // the body tips to the left.
    EXPECT_LT(Dot3(figure->bodyMatrix[1], footprint[2]), 0) << "to the left, at " << step;
  }
}

TEST(Flight, RunsStraightAndEvenAndRisesBetweenItsEnds) {
  for (const Gait& gait : {kRun, kJump, kHop}) {
    const auto figure = AnimatedFigure(gait, 10);
    // When both feet land together, ten footsteps make five landings with four flights between
    // them.
    ASSERT_EQ(figure->airPeriods.periods.size(), gait.footfall == Footfall::kTogether ? 4u : 8u);
    const AirPeriod flight = figure->airPeriods.periods[2];
    // Every call poses the figure anew, so the centre is returned by value and outlives the next
    // pose.
    const auto centreAt = [&](TimeValue t) {
      Pose(*figure, t);
      return figure->bodyMatrix.Origin() + figure->pelvisOffset;
    };
    // At an even speed the centre is over the middle of the chord at half time. Gravity bends the
    // path, so its height there has to be above the chord, by more than 5 units.
    const Vec4 chord = Lerp(centreAt(flight.start), centreAt(flight.end), 0.5);
    const Vec4 middle = centreAt(flight.start + flight.duration / 2);
    EXPECT_THAT(OnGround(middle), IsNear(OnGround(chord), kLegLength / 100));
    EXPECT_GT(middle.y, chord.y + kLegLength / 40);
  }
}

TEST(Synthesis, AFreeformSpanIsLeftToTheAnimator) {
  const auto figure = NewFigure();
  LayFootsteps(*figure, kRun, 8);
  // Marks the span after footstep 4. It has to be set before Animate, which places the keys.
  figure->steps.freeform.Set(4);
  Animate(*figure);

  const TimeValue lift = figure->steps.Contact(4).End();
  const TimeValue touch = figure->steps.Contact(5).time;
  for (const BodyPart track : {BodyPart::kLeftLeg, BodyPart::kRightLeg, BodyPart::kVertical}) {
    // Both comparisons are strict: a key exactly at the lift or the touch is allowed, one between
    // them is not.
    for (const TimeValue t : FramesOf(*figure, track)) EXPECT_FALSE(lift < t && t < touch) << t;
  }
  for (const BodyPart track : {BodyPart::kTurning, BodyPart::kPelvis}) {
    EXPECT_THAT(FramesOf(*figure, track), testing::IsSupersetOf({lift, touch}));
  }
}

TEST(Synthesis, TheFlightsOfAnEarlierMotionLeaveNoTrace) {
  // One figure has run 20 footsteps before, the other has no past. Both then get the same four
  // walking footsteps, so any difference can come only from what the run left behind.
  const auto used = AnimatedFigure(kRun, 20);
  const auto fresh = NewFigure();
  for (FigureRecord* figure : {used.get(), fresh.get()}) {
    LayFootsteps(*figure, kWalk, 4);
    figure->RebuildFromFootsteps();
  }
  for (TimeValue t = 0; t < fresh->endFrame; t += kFrame) {
    Pose(*used, t);
    Pose(*fresh, t);
    ASSERT_THAT(used->bodyMatrix, IsNear(fresh->bodyMatrix, kLegLength / 1000)) << t;
  }
}

// One footstep, one leg only, phases of a single frame, footsteps out of order or out of reach.
TEST(Synthesis, AnyValidTimingGivesASoundMotion) {
  for (unsigned seed = 0; seed < 60; ++seed) {
    SCOPED_TRACE(seed);
    // A seed divisible by four is also even, so legs of four links are tried only with the
    // freeform spans cleared.
    const auto figure = NewFigure({.tailLinks = 2, .legLinks = seed % 4 == 0 ? 4 : 3});
    figure->steps = RandomSequence(seed, seed % 9);
    if (seed % 2 == 0) figure->steps.freeform.ClearAll();
    Animate(*figure);
    EXPECT_FALSE(FootAnyUnkeyed(figure->steps));
    ExpectSoundMotion(*figure);
  }
}

}  // namespace
}  // namespace vantor::tav
