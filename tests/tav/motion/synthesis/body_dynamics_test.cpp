/*
 * Checks the body's height through flights and the contacts around them. Each figure is built from
 * a few hand-written leg distance keys, from which AniBuildAirPeriods finds the flights; only then
 * can AniBodyHeightAt be asked for a height at any time. The tests compare those heights with free
 * fall, with the keys and with the dips before take-off and after landing. The last test takes the
 * bounce curve alone, without a figure.
 */
#include "tav/motion/synthesis/body_dynamics.h"

#include <cmath>
#include <initializer_list>

#include <gmock/gmock.h>

#include "tav/motion/synthesis/bounce.h"
#include "tests/tav/motion/footsteps/scores.h"
#include "tests/tav/motion/gaits.h"

namespace vantor::tav {
namespace {

using enum FootState;

// One key of the leg distance track. A height left out is 200, so a test names only the heights
// that matter to it.
struct HeightKey {
  int frame;
  FootState right, left;
  float height = 200;
};

std::unique_ptr<FigureRecord> FigureWithHeights(std::initializer_list<HeightKey> keys) {
  auto figure = NewFigure();
  for (const HeightKey& key : keys) {
    InsertKeyInOrder(figure->legdistPath,
                     {.state = {key.right, key.left}, .pelvisHeight = key.height},
                     Ticks(key.frame));
  }
  // The figure's current record gets the same height as the default key. The air periods come last
  // because they are read off the finished keys.
  figure->legdistKey.pelvisHeight = 200;
  AniBuildAirPeriods(*figure);
  return figure;
}

float HeightAt(FigureRecord& figure, TimeValue t) {
  float weight = 0;
  return AniBodyHeightAt(figure, t, weight);
}

TEST(AirPeriods, OpenWhenBothFeetHaveLeftAndCountOnlyIfTheyLand) {
  // Key 1 opens the flight, since the right foot lifts while the left is already in the air, and
  // key 3 closes it with the left foot's touch: frames 5 to 15. Key 4 opens another that never
  // lands, so it is kept only as the terminator and not counted.
  const auto figure = FigureWithHeights({{0, kPlant, kLift},
                                         {5, kLift, kTrans},
                                         {9, kTrans, kTrans},
                                         {15, kTrans, kTouch},
                                         {20, kTrans, kLift}});
  ASSERT_EQ(figure->airPeriods.periods.size(), 1u);
  const AirPeriod& flight = figure->airPeriods.periods[0];
  EXPECT_EQ(std::tuple(flight.startKey, flight.endKey, flight.duration),
            std::tuple(1, 3, Ticks(10)));
  EXPECT_EQ(figure->airPeriods.terminator.startKey, 4);
}

TEST(BodyDynamics, AFlightFallsWithGravityAndLandsOnItsKey) {
  for (const float landing : {200.f, 260.f, 100.f}) {
    const auto figure = FigureWithHeights({{10, kLift, kLift}, {24, kTouch, kTouch, landing}});
    // Starting a frame after take-off and ending a frame before landing keeps both neighbours of t
    // inside the flight. Their second difference over one frame is the acceleration, whatever the
    // landing height.
    for (TimeValue t = Ticks(11); t < Ticks(23); t += 70) {
      const float acceleration = HeightAt(*figure, t - Ticks(1)) - 2 * HeightAt(*figure, t) +
                                 HeightAt(*figure, t + Ticks(1));
      EXPECT_NEAR(acceleration, -figure->gravity, 1e-3);
    }
    EXPECT_EQ(HeightAt(*figure, Ticks(10)), 200);
    EXPECT_NEAR(HeightAt(*figure, Ticks(24)), landing, 1e-3);
    // The phase is left on the figure by the latest height query, here the one at frame 24.
    EXPECT_EQ(figure->airPhase, AirPhase::kLanding);
  }
}

TEST(BodyDynamics, CrouchAndCompressionDipAndNeverLeapBetweenFrames) {
  const auto figure = FigureWithHeights(
      {{5, kPlant, kPlant}, {15, kLift, kLift}, {29, kTouch, kTouch}, {39, kPlant, kPlant}});
  // The crouch runs from frame 5 to the take-off at 15, the compression from the landing at 29 to
  // frame 39. Both are sampled at every tick, so a jump between whole frames shows too.
  for (const int from : {5, 29}) {
    for (TimeValue t = Ticks(from); t <= Ticks(from + 10); ++t) {
      ASSERT_THAT(HeightAt(*figure, t), testing::AllOf(testing::Le(200.001f), testing::Gt(170)))
          << t;
    }
  }
  // The speed is 16.1 a frame. Five frames from either end the weight is one half.
  EXPECT_NEAR(HeightAt(*figure, Ticks(10)), 200 - 16.1 * std::log(5) / 2, 0.01);
  EXPECT_NEAR(HeightAt(*figure, Ticks(34)), 200 - 16.1 * std::log(5) / 4 / 2, 0.01);

  // Starting from 1 shows that the query itself clears the weight outside the crouch and the
  // compression.
  float weight = 1;
  for (const int far : {4, 40}) {
    AniBodyHeightAt(*figure, Ticks(far), weight);
    EXPECT_EQ(weight, 0);
  }
}

TEST(BodyDynamics, AShortContactBouncesFromOneFlightIntoTheNext) {
  const auto figure = FigureWithHeights(
      {{0, kLift, kLift}, {14, kTouch, kTouch}, {24, kLift, kLift, 205}, {38, kTouch, kTouch}});
  const float falling = HeightAt(*figure, Ticks(14)) - HeightAt(*figure, Ticks(14) - 1);
  const float rising = HeightAt(*figure, Ticks(24) + 1) - HeightAt(*figure, Ticks(24));
  // One tick inside the contact the body still moves at the speed of the flight beside it, so
  // neither the landing nor the take-off shows a kink.
  EXPECT_NEAR(HeightAt(*figure, Ticks(14) + 1), 200 + falling, 1e-3);
  EXPECT_NEAR(HeightAt(*figure, Ticks(24) - 1), 205 - rising, 1e-3);
  // Halfway between the softest dip, 5 + 3 × 16.1, and the stiffest, 10.
  EXPECT_NEAR(HeightAt(*figure, Ticks(19)), 205 - 31.65, 0.01);
}

TEST(Bounce, MeetsBothHeightsAndNeverRisesAboveThem) {
  struct Case {
    float landingSpeed, takeoffSpeed, drop, depth;
    int frames;
  };
  // A positive drop puts the far end below the start: 20 ends at -20, and -20 ends at 20.
  for (const Case& c : {Case{0.1f, 0.1f, 0, 30, 10},
                        {0.1f, 0.1f, 0, 30, 2},      // Too short for its depth, and symmetric.
                        {0.1f, 0.1f, 1e-4f, 30, 2},  // Nearly so: the exponents are huge.
                        {0.2f, 0.05f, 20, 50, 6},
                        {0.05f, 0.2f, -20, 50, 6},
                        {0, 0, 0, 0, 4}}) {
    const auto offset = [&](TimeValue t) {
      return AirBounceOffset(c.landingSpeed, c.takeoffSpeed, c.drop, c.depth, t, Ticks(c.frames));
    };
    EXPECT_NEAR(offset(0), 0, 1e-3);
    EXPECT_NEAR(offset(Ticks(c.frames)), -c.drop, 1e-3);
    for (TimeValue t = 0; t < Ticks(c.frames); t += 7) {
      ASSERT_LE(offset(t), std::max(0.f, -c.drop));
      // The depth is measured from the far end. With a drop of 20 and a depth of 50 the curve may
      // reach -70, with a drop of -20 only -30.
      ASSERT_GE(offset(t), -c.depth - c.drop);
    }
  }
}

}  // namespace
}  // namespace vantor::tav
