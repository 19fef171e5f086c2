/*
 * Checks the vector, rotation and matrix helpers against results worked out by hand, then the
 * change between the host's frame and the figure's. Vectors are rows, so in a product such as
 * local * frame the left factor acts first. Many expectations hang on that order, or on which
 * calls read, write or keep w.
 */
#include <numbers>

#include <gmock/gmock.h>

#include "tav/motion/math/affine.h"
#include "tav/motion/math/host_frame.h"
#include "tav/motion/math/mat4.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

TEST(Vec4, OutputsKeepTheirOwnWAndOnlyVec4DotReadsIt) {
  const Vec4 a{1, 2, 3, 5}, b{4, 5, 6, 7};
  // The 9 marks the output's own w: a sum that wrote w would leave 5 + 7 = 12. The cross product
  // writes over its first factor, so it has to read all of it before storing anything.
  Vec4 sum{0, 0, 0, 9}, cross = a;
  Vec4Add(a, b, sum);
  Vec4Cross(cross, b, cross);
  EXPECT_EQ(sum, Vec4(5, 7, 9, 9));
  EXPECT_EQ(cross, Vec4(-3, 6, -3, 5));
  EXPECT_EQ(Dot3(a, b), 32);
  EXPECT_EQ(Vec4Dot(a, b), 32 + 35);
  EXPECT_EQ(Normalized({0, 0, 0, 3}), Vec4(0, 0, 0, 3));
}

TEST(Vec4, AnglesGiveBackTheDirectionEvenWhenRoundingLengthenedIt) {
  Vec4 direction;
  float down = 0, around = 0;
  Vec4FromAngles(0.4f, -2, direction);
  EXPECT_LT(direction.y, 0);
  Vec4ToAngles(down, around, direction);
  EXPECT_NEAR(down, 0.4, 1e-6);
  EXPECT_NEAR(around, -2, 1e-6);
  // Rounding can push the y of a unit vector just past 1, where an arcsine gives NaN. Straight up
  // still has to come out as minus a quarter turn.
  Vec4ToAngles(down, around, {0, 1.0000001f, 0});
  EXPECT_FLOAT_EQ(down, -kQuarterTurn);
}

TEST(Rotations, AreRightHandedExceptForAVectorAboutAnAxis) {
  EXPECT_THAT(kUnitY * RotationX(kQuarterTurn), IsNear(kUnitZ, 1e-6));
  EXPECT_THAT(kUnitZ * RotationY(kQuarterTurn), IsNear(kUnitX, 1e-6));
  EXPECT_THAT(kUnitX * RotationZ(kQuarterTurn), IsNear(kUnitY, 1e-6));
  const Vec4 diagonal = Normalized({1, 1, 1});
  // Four thirds of a quarter turn is a third of a turn, which about the diagonal carries x to y, y
  // to z and z to x.
  EXPECT_THAT(AxisRotation(diagonal, kQuarterTurn * 4 / 3),
              IsNear(Mat4({0, 1, 0, 0}, {0, 0, 1, 0}, {1, 0, 0, 0}, {}), 1e-6));
  // The axis has length 2, so it need not be a unit vector. Here x goes to minus y, where
  // RotationZ takes it to plus y.
  EXPECT_THAT(RotatedAboutAxis({1, 0, 0, 7}, {0, 0, 2}, kQuarterTurn),
              IsNear(Vec4(0, -1, 0, 7), 1e-6));
}

TEST(Mat4, TheTwoNamedProductsTakeOppositeOrdersAndMayOverwriteAFactor) {
  const Mat4 shift = Translation(1, 0, 0), turn = RotationZ(kQuarterTurn);
  Mat4 turnThenShift = shift, shiftThenTurn = shift;
  shiftThenTurn[0].w = 5;  // The affine product must not look at this.
  // This one turns first: x becomes y and then moves to (1, 1, 0). The other shifts x to (2, 0, 0)
  // and then turns it to (0, 2, 0).
  Mat4Mult(turnThenShift, turn, turnThenShift);
  mth_mult_mtx(shiftThenTurn, turn, shiftThenTurn);
  EXPECT_THAT(kUnitX * turnThenShift, IsNear(Vec4(1, 1, 0), 1e-6));
  EXPECT_THAT(kUnitX * shiftThenTurn, IsNear(Vec4(0, 2, 0), 1e-6));
  EXPECT_EQ(TransformPoint({0, 0, 0, 0}, shift), Vec4(1, 0, 0, 0));
  EXPECT_EQ(TransformDirection(kUnitY, shift), kUnitY);
}

TEST(Mat4, RelativeToAFrameUndoesThatFrame) {
  const Mat4 frame = RotationX(0.3f) * RotationY(2) * Translation(1, -2, 3);
  const Mat4 local = RotationZ(1) * Translation(4, 5, 6);
  Mat4 relative;
  Mat4RelativeTo(frame, local * frame, relative);
  EXPECT_THAT(relative, IsNear(local, 1e-5));
}

TEST(HostFrame, ATransformMovesAPointAlikeInBothFrames) {
  const Matrix3 tm = RotateXMatrix(0.5f) * RotateZMatrix(1) * TranslationMatrix({1, 2, 3});
  const Point3 point{4, -5, 6};
  // The host's z becomes y and its y becomes minus z, so (1, 2, 3) reads (1, 3, -2).
  EXPECT_EQ(ToFigureFrame(tm).Origin(), Vec4(1, 3, -2));
  EXPECT_THAT(ToFigureFrame(point) * ToFigureFrame(tm), IsNear(ToFigureFrame(point * tm), 1e-5));
  EXPECT_EQ(ToHostFrame(ToFigureFrame(tm)), tm);
}

TEST(Vector3, NormalizingLeavesTheOutputAloneForATinyVector) {
  Vector3 unit{7, 7, 7};
  // The length is returned even when it is too small to divide by and the output is left as it
  // was.
  EXPECT_EQ(mth_normalize_vec(Vector3{0.00005f, 0, 0}, unit), 0.00005f);
  EXPECT_EQ(unit, (Vector3{7, 7, 7}));
  EXPECT_EQ(mth_normalize_vec(Vector3{3, 4, 0}, unit), 5);
  EXPECT_EQ(unit, (Vector3{0.6f, 0.8f, 0}));
}

}  // namespace
}  // namespace vantor::tav
