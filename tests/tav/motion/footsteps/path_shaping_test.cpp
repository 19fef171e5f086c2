/*
 * Reshapes trails of footsteps by scaling, bending and fitting them to a figure, and checks how
 * footprint matrices are built and read back. The PathShaping fixture keeps a copy of the
 * footsteps as laid out, so that tests can tell whether an edit started from there or from the
 * previous edit's result. The fitting tests change the reference proportions stored with the
 * footsteps, or the figure itself, and look at what gets rescaled to make up for the difference.
 */
#include "tav/motion/footsteps/path_shaping.h"

#include <numbers>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/figure/construction.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/footsteps/motion_fitting.h"
#include "tav/motion/math/host_frame.h"
#include "tests/tav/motion/footsteps/scores.h"
#include "tests/tav/motion/gaits.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

TEST(FootprintPlacement, HeadingAndPlaceRoundTripAndTheTiltStays) {
  FootstepSequence seq = SequenceOf({{kRight, 0, 5}});
  const Matrix3 slope = RotateXMatrix(0.2f) * RotateYMatrix(-0.3f);
  seq[0].placement = slope;
  // The placement carries over from one turn of the loop to the next, so each rebuild has to take
  // out the previous heading and keep only the slope. The values near pi sit just inside the point
  // where the angle's sign flips.
  for (const float dir : {0.f, 0.001f, 1.f, -2.f, 3.141f, -3.141f}) {
    seq[0].dir = dir;
    seq[0].loc = {1, 2, 3};
    FootBuildStepMatrix(seq, 0);
    EXPECT_THAT(seq[0].placement,
                IsNear(slope * RotateZMatrix(dir) * TranslationMatrix({1, -3, 2}), 1e-5f));

    Mat4 heading, tilt;
    FootStepTiltMatrices(seq, 0, heading, tilt);
    EXPECT_THAT(tilt, IsNear(ToFigureFrame(slope), 1e-5f));

    // Wrong values go in first, so the heading and place checked below can only have come from the
    // matrix.
    seq[0].dir = 9;
    seq[0].loc = {};
    FootStepFromMatrix(seq, 0);
    EXPECT_NEAR(seq[0].dir, dir, 1e-5);
    EXPECT_EQ(seq[0].loc, Vec4(1, 2, 3));
  }
}

TEST(FootprintPlacement, AFootprintOnAWallCountsAsNotTurned) {
  FootstepSequence seq = SequenceOf({{kRight, 0, 5}});
  const Matrix3 upright = RotateYMatrix(-std::numbers::pi_v<float> / 2);
  seq[0].placement = upright;
  FootBuildStepMatrix(seq, 0);
  EXPECT_THAT(WithoutTranslation(seq[0].placement), IsNear(upright, 1e-6f));
}

/// A straight walk along x with strides of 150 and feet 20 to either side; no snapshot yet.
class PathShaping : public testing::Test {
 protected:
  PathShaping() {
    LayFootsteps(*figure, kWalk, 10);
    before = seq.footsteps;
  }

  void Scale(float factor, bool length, bool width) {
    AniScaleSteps(*figure, 3, 6, factor, factor, length, width, true, StepScaling::kByFactors);
  }

  void ExpectUnmoved() {
    for (int i = 0; i < seq.Count(); ++i) {
      EXPECT_THAT(seq[i].loc, IsNear(before[i].loc, 1e-3f)) << i;
      EXPECT_EQ(seq[i].dir, 0);
    }
  }

  // Must stay declared before seq, which binds to a member of this figure during construction.
  std::unique_ptr<FigureRecord> figure = NewFigure();
  FootstepSequence& seq = figure->steps;
  std::vector<Footstep> before;
};

TEST_F(PathShaping, LengthAndWidthScaleApartAndLaterFootstepsComeAlong) {
  // The footsteps are not laid out anew between the cases. If the last case built on the first,
  // the length from footstep 3 to 6 would be 1800 instead of 900.
  for (const auto& [length, width] : {std::pair{true, false}, {false, true}, {true, true}}) {
    Scale(2, length, width);
    // A body point lies within half a frame's travel, 5 units, of its footprint's x.
    EXPECT_NEAR(seq[6].loc.x - seq[3].loc.x, length ? 900 : 450, 10);
    EXPECT_NEAR(seq[5].loc.z - seq[4].loc.z, width ? 80 : 40, 0.1);
    EXPECT_THAT(seq[9].loc - seq[7].loc, IsNear(Vec4(300, 0, 0), 1e-3f));
    EXPECT_NEAR(seq[7].loc.x - seq[6].loc.x, 150, 5);
    EXPECT_EQ(seq[2].loc, before[2].loc);
  }
}

TEST_F(PathShaping, ABendTurnsItsFootstepHalfwayAndTheRestWhole) {
  AniBendSteps(*figure, 4, 5, 0.4f, true);
  // Each bent footstep takes half of its own bend and passes all of it on: footstep 4 gets 0.2,
  // footstep 5 gets 0.4 + 0.2, and those after get 0.8.
  EXPECT_THAT((std::array{seq[3].dir, seq[4].dir, seq[5].dir, seq[6].dir}),
              testing::Pointwise(testing::FloatEq(), {0.f, 0.2f, 0.6f, 0.8f}));
  EXPECT_THAT(seq[9].loc - seq[7].loc,
              IsNear(TransformDirection({300, 0, 0}, RotationY(0.8f)), 1e-2f));
  EXPECT_NEAR(Vec4Distance(seq[4].loc, before[4].loc), 0.2 * 20, 0.5) << "it turns on the spot";
}

TEST_F(PathShaping, EditsFromTheSnapshotDoNotAccumulate) {
  // Compounded, these three edits would leave the length at 3 * 0.5 = 1.5 times and the width at 3
  // times the original.
  Scale(3, true, true);
  Scale(0.5f, true, false);
  Scale(1, false, true);
  ExpectUnmoved();
  AniBendSteps(*figure, 3, 6, 0.5f, true);
  AniBendSteps(*figure, 3, 6, 0, true);
  ExpectUnmoved();
}

TEST_F(PathShaping, ASnapshotOfOtherFootstepsIsNotUsed) {
  FootstepSequence own;
  FootCopy(own, seq);
  // The snapshot now holds a curved trail with just as many footsteps, so a matching count is not
  // enough to accept it. Scaling by 1 would pull the straight walk onto that curve if it were
  // used.
  LayFootsteps(*figure, kTurn, 10);
  AniSnapshotSteps(*figure);
  FootCopy(seq, own);

  Scale(1, true, true);
  ExpectUnmoved();
}

TEST(MotionFitting, AFigureTwiceAsLargeTakesStepsTwiceAsLarge) {
  const auto small = NewFigure();
  const auto large = NewFigure({.height = 2 * Build().height});
  LayFootsteps(*small, kWalk, 8);
  // The copy brings the small figure's reference proportions along, and these make the large
  // figure count as a misfit.
  FootCopy(large->steps, small->steps);

  EXPECT_TRUE(AniFitMotionToFigure(*large, true));

  const FootstepSequence& seq = large->steps;
  EXPECT_NEAR(seq[6].loc.x - seq[4].loc.x, 600, 1);
  EXPECT_NEAR(seq[5].loc.z - seq[4].loc.z, 80, 0.1);
  EXPECT_THAT(seq[5].placement.Translation(), IsNear(ToHostFrame(seq[5].loc), 0));
  EXPECT_FLOAT_EQ(large->gravity, 2 * small->gravity);
  EXPECT_FLOAT_EQ(seq.footprintSize, 2 * AniFootprintSize(*small));
  EXPECT_FALSE(AniFitMotionToFigure(*large, true)) << "it fits now";
}

TEST(MotionFitting, AFootprintRightUnderTheBodyHasNoSideToMoveTo) {
  const auto figure = NewFigure();
  FootCreateStandingPair(*figure, 0, 0, 0, 0, /*halfSpacing=*/0, kRight);
  // Halving the reference asks for twice the width, but the footprint has no sideways offset to
  // stretch. The exact comparison also fails on a NaN from normalizing a zero offset.
  figure->steps.refHipHalfWidth /= 2;
  EXPECT_TRUE(AniFitMotionToFigure(*figure, true));
  EXPECT_EQ(figure->steps[1].loc, Vec4());
}

TEST(MotionFitting, UnknownProportionsScaleNothing) {
  const auto figure = AnimatedFigure(kWalk, 4);
  const float gravity = figure->gravity;
  const std::vector<ChainKey> spine = figure->spine.path.keys;
  // Zero stands for an unknown proportion. Fitting then only records the figure's own measure, so
  // a later fit has something to compare with.
  figure->steps.refLegLength = figure->steps.refHipHalfWidth = 0;

  EXPECT_FALSE(AniFitMotionToFigure(*figure, true));

  EXPECT_EQ(figure->gravity, gravity);
  EXPECT_EQ(figure->spine.path.keys, spine);
  EXPECT_EQ(figure->steps.refLegLength, figure->MinLegLength());
}

TEST(MotionFitting, ALeggierFigureBendsItsSpineFurther) {
  const auto figure = AnimatedFigure(kWalk, 4);
  const float nod = figure->spine.path.keys[0][0];
  // The figure is now half as tall as its reference while the leg reference is untouched, and the
  // spine angle grows by that same factor of 2.
  figure->steps.refHeight = 2 * AniFigureHeight(*figure);
  AniFitMotionToFigure(*figure, false);
  EXPECT_FLOAT_EQ(figure->spine.path.keys[0][0], 2 * nod);
}

TEST(MotionFitting, OnlyOneAngleOfTheSelectedTailKeysIsScaled) {
  const auto figure = AnimatedFigure(kWalk, 4, {.tailLinks = 2});
  std::vector<ChainKey> expected = figure->tail.path.keys;
  // A key holds three values a link, so indices 1 and 4 are the same angle of the two links. Angle
  // 3 in the second call is out of range and changes nothing.
  expected[1][1] *= 3;
  expected[1][4] *= 3;
  figure->tail.path.graph.Marks(1).selected = true;

  AniScaleTailKeys(*figure, 3, 1);
  AniScaleTailKeys(*figure, 5, 3);

  EXPECT_EQ(figure->tail.path.keys, expected);
}

}  // namespace
}  // namespace vantor::tav
