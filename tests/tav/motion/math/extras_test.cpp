/*
 * Checks the less central math helpers: aiming and view matrices, matrix and vector forms,
 * rotation conversions, path splines, a linear solver and typed arrays. Vectors are rows
 * multiplied from the left unless a function's name says col, so in a product the left matrix acts
 * first and the last row holds the origin. Several cases pass the same object as input and output,
 * or fill the output beforehand, to show which elements a call writes. The view functions work on
 * a camera kept between calls, so mth_set_view has to come before them.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/math/extras/aiming.h"
#include "tav/motion/math/extras/linear_solver.h"
#include "tav/motion/math/extras/matrix_forms.h"
#include "tav/motion/math/extras/path_splines.h"
#include "tav/motion/math/extras/rotation_forms.h"
#include "tav/motion/math/extras/typed_array.h"
#include "tav/motion/math/extras/vector_forms.h"
#include "tav/motion/math/quaternion.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

/// The unit quaternion of +`angle` about a unit `axis`.
Vec4 About(const Vec4& axis, float angle) {
  // A quaternion holds the sine and cosine of half its angle, so a quarter turn about z is (0, 0,
  // √½, √½).
  const float s = std::sin(angle / 2);
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(angle / 2)};
}

TEST(Aiming, CarriesZOntoTheDirectionWithinItsLimitsAndBack) {
  Mat4 m;
  // The last two directions are the awkward ones: -z lies exactly opposite the axis being aimed,
  // and +y is vertical and so has no heading.
  for (const Vec4& d : {Normalized({1, 2, 3}), Normalized({-1, -2, -3}), -kUnitZ, kUnitY}) {
    // Limits of 2 lie beyond the quarter turn, about 1.57, that straight up or down needs, so they
    // do not bind here.
    mth_aim_mtx(m, d.Xyz(), 2, 2, 0.7f);
    EXPECT_THAT(kUnitZ * m, IsNear(d, 1e-5));
    mth_unaim_mtx(m, d.Xyz());
    EXPECT_THAT(d * m, IsNear(kUnitZ, 1e-5));
  }
  mth_aim_mtx(m, {0, -1, 0}, 1, 0.25f, 0);
  // Straight down asks for a quarter turn, but the limit of 0.25 stops it there. Row 2 is where +z
  // goes, so its y is -sin 0.25.
  EXPECT_NEAR(m[2].y, -std::sin(0.25), 1e-6);
}

TEST(Aiming, TheCameraSeesRightUpAndAhead) {
  // The camera stands at (1, 1, 1) and looks along +x. The point (6, 3, 4) is offset by (5, 2, 3):
  // 5 ahead, 2 up and 3 along +z, which is to the right, hence (3, 2, 5).
  mth_set_view({1, 1, 1}, {9, 1, 1}, false, true);
  Vector3 point{6, 3, 4};
  // Input and output are the same vector, so the result must not depend on components already
  // overwritten.
  mth_view_point(point, point);
  EXPECT_THAT(point, IsNear(Vector3{3, 2, 5}, 1e-6));
  mth_unview_point(point, point);
  EXPECT_THAT(point, IsNear(Vector3{6, 3, 4}, 1e-6));
  Mat4 view, unview;
  mth_get_view_mtx(view);
  mth_get_unview_mtx(unview);
  EXPECT_THAT(view * unview, IsNear(Mat4{}, 1e-6));
}

TEST(MatrixForms, TurnAboutALineAndTakeColumns) {
  Mat4 m;
  mth_axis_rotation_mtx(m, 1, 1, 0, 1, 1, 5, std::numbers::pi_v<float> / 2);
  // The line is the upright one through (1, 1). The point is offset from it by (1, 0), which a
  // quarter turn makes (0, 1), and z stays 3.
  EXPECT_THAT(Vec4(2, 1, 3) * m, IsNear(Vec4(1, 2, 3), 1e-6));
  Mat3 a;
  Vector3 v;
  mth_set_mtx3(a, 1, 2, 0, 0, 1, 0, 0, 0, 3);
  // Squares a in place. The result is ((1, 4, 0), (0, 1, 0), (0, 0, 9)), whose row sums are the
  // expected (5, 1, 9).
  mth_mult_mtx3(a, a, a);
  EXPECT_EQ(mth_transform_vec_col3({1, 1, 1}, a, v), (Vector3{5, 1, 9}));
  // From the point on the line the offset is (7, 3, 4). The 7 runs along the line and drops out,
  // leaving a 3-4-5 triangle; the direction's length of 2 must not scale the result.
  EXPECT_FLOAT_EQ(mth_point_line_distance({7, 4, 5}, {0, 1, 1}, {2, 0, 0}), 5);
}

TEST(MatrixForms, ReverseAnAxisWithItsCoordinateOfTheOrigin) {
  const Mat4 m{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
  Mat4 y, z;
  Mat4NegateRowY(y, m);
  Mat4NegateRowZ(z, m);
  // The axis row flips whole, its fourth element included, while in the origin row just the
  // coordinate of that axis flips: 14 for y and 15 for z.
  EXPECT_EQ(y, (Mat4{{1, 2, 3, 4}, {-5, -6, -7, -8}, {9, 10, 11, 12}, {13, -14, 15, 16}}));
  EXPECT_EQ(z, (Mat4{{1, 2, 3, 4}, {5, 6, 7, 8}, {-9, -10, -11, -12}, {13, 14, -15, 16}}));
}

TEST(MatrixForms, ColumnsTakeTheMatrixFromTheLeft) {
  // Row i of the matrix dotted with (1, 0, -1), and for a point its fourth element added.
  const Mat4 m{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
  const std::array<Vector3, 2> points = {Vector3{1, 0, -1}, {1, 0, -1}};
  std::array<Vector3, 2> out{};
  // The count limits the work to the first point, so the second output keeps the zeros it was
  // created with.
  EXPECT_EQ(mth_transform_points_col(1, points, m, out), 1);
  EXPECT_THAT(out, testing::ElementsAre(Vector3{2, 6, 10}, Vector3{}));
  Vector3 one;
  EXPECT_EQ(mth_transform_point_col(points[0], m, one), (Vector3{2, 6, 10}));

  // For a = ((1, 2, 0), (0, 1, 0), (0, 0, 3)): a·(1, 1, 1) as a column and (1, 1, 1)·a as a row.
  Mat3 a;
  mth_set_mtx3(a, 1, 2, 0, 0, 1, 0, 0, 0, 3);
  const std::array<Vector3, 1> ones = {Vector3{1, 1, 1}};
  std::array<Vector3, 1> column{}, row{};
  EXPECT_EQ(mth_transform_vecs_col3(1, ones, a, column), 1);
  EXPECT_EQ(mth_transform_vecs_mat3(1, ones, a, row), 1);
  // As a column each result is a row sum, 1 + 2 = 3 first. As a row each is a column sum, so the 3
  // from 2 + 1 moves to the second place.
  EXPECT_EQ(column[0], (Vector3{3, 1, 3}));
  EXPECT_EQ(row[0], (Vector3{1, 3, 3}));
}

TEST(MatrixForms, PrintRowByRowAndWarnOfALineWithoutLength) {
  testing::internal::CaptureStdout();
  mth_print_mtx(Translation(1, 2, 3));
  Mat3 a;
  mth_identity_mtx3(a);
  mth_print_mtx3(a);
  Mat4 m;
  // Both points of the line are (1, 1, 1), so it has no direction to turn about. The case expects
  // a printed warning.
  mth_axis_rotation_mtx(m, 1, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "1.000000 0.000000 0.000000 0.000000\n"
            "0.000000 1.000000 0.000000 0.000000\n"
            "0.000000 0.000000 1.000000 0.000000\n"
            "1.000000 2.000000 3.000000 1.000000\n"
            "1.000000 0.000000 0.000000\n"
            "0.000000 1.000000 0.000000\n"
            "0.000000 0.000000 1.000000\n"
            "Warning (mth_axis_rotation_mtx): Vector too small to normalize\n");
}

TEST(MatrixForms, TransformTheFirstPointsAndLeaveTheRest) {
  const std::array<Vector3, 3> in = {Vector3{1, 0, 0}, {0, 1, 2}, {5, 5, 5}};
  std::array<Vector3, 3> out{};
  EXPECT_EQ(mth_transform_points(2, in, Scaling(2, 2, 2) * Translation(1, 0, 0), out), 2);
  // Scaling acts first: (0, 1, 2) becomes (0, 2, 4) and then moves to (1, 2, 4). The third output
  // stays zero because the count is 2.
  EXPECT_THAT(out, testing::ElementsAre(Vector3{3, 0, 0}, Vector3{1, 2, 4}, Vector3{}));
}

TEST(VectorForms, CrossIntoAnInputAndMeasureAnglesUpToTheEnds) {
  Vector3 v{1, 0, 0};
  // The output is also the first input. Writing x before z is worked out would turn the 1 that z
  // needs into 0 and give a zero vector.
  mth_cross_vec(v, {0, 1, 0}, v);
  EXPECT_EQ(v, (Vector3{0, 0, 1}));
  const float pi = std::numbers::pi_v<float>;
  EXPECT_FLOAT_EQ(mth_angle_between_vec(Vector3{1, 0, 0}, Vector3{0, 1, 0}), pi / 2);
  // A unit vector that rounding left a little long has a cosine past ±1 with itself.
  const Vector3 longish{std::nextafter(1.f, 2.f), 0, 0};
  // The arc cosine of a value past 1 is NaN, and NaN compares unequal to 0, so this holds only if
  // the cosine is kept in range.
  EXPECT_EQ(mth_angle_between_vec(longish, longish), 0);
  EXPECT_FLOAT_EQ(mth_angle_between_vec(longish, longish * -1.f), pi);
}

TEST(VectorForms, BlendHeadAndMeasureOnTheGround) {
  Vector3 v;
  EXPECT_EQ(mth_lerp_vec({0, 0, 0}, {4, 8, -4}, 0.25f, v), (Vector3{1, 2, -1}));
  // The ease's degree factor is a little short, so halfway lies a little past the middle.
  EXPECT_THAT(mth_ease_vec({0, 0, 0}, {4, 8, -4}, 0.5f, v), IsNear(Vector3{2, 4, -2}, 1e-4));
  EXPECT_THAT(mth_ease_vec({0, 0, 0}, {4, 8, -4}, 1, v), IsNear(Vector3{4, 8, -4}, 1e-5));
  // The heading starts at +x and turns towards -z as the angle grows.
  EXPECT_THAT(HeadingVector(0.5f, v), IsNear(Vector3{std::cos(0.5f), 0, -std::sin(0.5f)}, 1e-6));
  // Heights are ignored: on the ground the vectors are (1, 0) and (0, 2), a quarter turn apart
  // whatever their y.
  EXPECT_FLOAT_EQ(mth_angle_between_xz({1, 5, 0}, {0, -3, 2}), std::numbers::pi_v<float> / 2);
  EXPECT_EQ(mth_angle_between_xz({1, 0, 0}, {2, 9, 0}), 0);
  float eased = 0;
  EXPECT_NEAR(mth_cos_ease(0.5f, 2, 6, eased), 4, 1e-5);
  EXPECT_NEAR(mth_cos_ease(1, 2, 6, eased), 6, 1e-5);

  testing::internal::CaptureStdout();
  mth_print_vec({1, -2, 0.5f});
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "1.000000 -2.000000 0.500000\n");
}

TEST(RotationForms, QuaternionWritesOnlyTheTurnOfAMatrix) {
  // q = (0, 0, 1, 1), twice the half turn about z: s = 2 / |q|^2 = 1 in the usual matrix.
  Mat4 m{{7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}, {7, 7, 7, 7}};
  quat_to_mtx({0, 0, 1, 1}, m);
  // The sevens that survive in the fourth row and column mark the elements that the call does not
  // write.
  EXPECT_THAT(m, IsNear(Mat4{{0, -1, 0, 7}, {1, 0, 0, 7}, {0, 0, 1, 7}, {7, 7, 7, 7}}, 1e-6));
}

TEST(RotationForms, MatrixThenQuaternionIsTheirProduct) {
  // A quarter turn about x, then one about z: (√½, 0, 0, √½)(0, 0, √½, √½) = (½, -½, ½, ½).
  const float half = std::numbers::pi_v<float> / 2;
  Vec4 out;
  Mat4RotateByQuat(QuatMatrix(About(kUnitX, half)) * Translation(1, 2, 3), About(kUnitZ, half),
                   out);
  // The matrix also carries a translation, which must have no effect on the resulting quaternion.
  const Vec4 expected{0.5f, -0.5f, 0.5f, 0.5f};
  // A quaternion and its negation are the same rotation, so the result is brought to the expected
  // side before it is compared.
  EXPECT_THAT(QuatAligned(expected, out), IsNear(expected, 1e-6));
}

TEST(RotationForms, AnglesTurnAboutXThenZThenYAndKeepTheOrigin) {
  // All three quarter turns: the rows of Rx·Rz·Ry with every cosine 0 and every sine 1.
  const float half = std::numbers::pi_v<float> / 2;
  Mat4 m = Translation(1, 2, 3);
  Mat4FromAnglesXZY(half, half, half, m);
  // Followed row by row, +x goes to +y and stays there; +y goes by +z to +x; +z goes by -y and +x
  // to -z. The origin row is the one from before the call.
  EXPECT_THAT(m, IsNear(Mat4{{0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, -1, 0}, {1, 2, 3, 1}}, 1e-6));
}

TEST(RotationForms, TriplesTurnBeforeAMatrixAndMatchTheirQuaternion) {
  // A quarter turn about y carries +x to -z, and then the matrix moves it by (1, 2, 3).
  const float half = std::numbers::pi_v<float> / 2;
  Mat4 m = Translation(1, 2, 3);
  mtx_rotate_euler(m, {0, half, 0});
  EXPECT_THAT(kUnitX * m, IsNear(Vec4{1, 2, 2}, 1e-6));

  // Ry(y)·Rz(z)·Rx(x) on rows is the product of the quaternions of -y, -z and -x, in that order.
  const Vec4 angles{0.3f, -0.4f, 0.5f, 9};
  const Vec4 expected =
      QuatProduct(QuatProduct(About(kUnitY, 0.4f), About(kUnitZ, -0.5f)), About(kUnitX, -0.3f));
  Vec4 q;
  euler_to_quat(angles, q);
  EXPECT_THAT(QuatAligned(expected, q), IsNear(expected, 1e-6));
  // The fourth component starts at 9, as in angles, because the comparison covers all four and
  // quat_to_euler has to leave it alone.
  Vec4 back{0, 0, 0, 9};
  quat_to_euler(expected, back);
  EXPECT_THAT(back, IsNear(angles, 1e-5));
}

TEST(PathSplines, AgreeAndKeepTheirHeadingWhereThePathRests) {
  const Vec4 keys[] = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {9, 0, 0}, {9, 0, 0}};
  Vector3 single, wide;
  ASSERT_TRUE(VectorKeySpline(keys, 1.5f, 5, single));
  ASSERT_TRUE(path_spline_point(keys, 5, 1.5, wide));
  // The x of the first four keys are the squares of 0 to 3, so index 1.5 gives 1.5² = 2.25. Both
  // splines must agree on it exactly.
  EXPECT_EQ(single.x, 2.25f);
  EXPECT_EQ(wide, single);
  // The last two keys coincide at x = 9, so at 3.5 the step between them gives no direction. The
  // frame must still look along +x with +y up, as it does at 0.5.
  for (const double u : {0.5, 3.5}) {
    Vec4 q;
    spline_orient(keys, 5, u, q);
    EXPECT_THAT(kUnitZ * QuatMatrix(q), IsNear(kUnitX, 1e-6));
    EXPECT_THAT(kUnitY * QuatMatrix(q), IsNear(kUnitY, 1e-6));
  }
}

TEST(PathSplines, QuaternionsFollowEvenTurnsAndRefuseWhatLiesBeforeTheFirst) {
  // Turns of 0, 0.2, 0.4 and 0.6 about z: three tenths of the way from the second to the third
  // is a turn of 0.26.
  std::vector<Vec4> keys;
  for (const float angle : {0.f, 0.2f, 0.4f, 0.6f}) keys.push_back(About(kUnitZ, angle));
  Vec4 q;
  ASSERT_TRUE(quat_path_spline(keys, 4, 1.3f, q, 0, 3));
  EXPECT_THAT(q, IsNear(About(kUnitZ, 0.26f), 1e-5));
  testing::internal::CaptureStdout();
  // An index before the first key and one past the last are both refused, and the text printed
  // must contain the words path spline.
  EXPECT_FALSE(quat_path_spline(keys, 4, -1.5f, q, 0, 3));
  Vector3 point;
  EXPECT_FALSE(path_spline_point(keys, 4, 4.5, point));
  EXPECT_THAT(testing::internal::GetCapturedStdout(), testing::HasSubstr("path spline"));
}

TEST(PathSplines, AnUprightFrameLooksAlongItsDirection) {
  const float r = std::sqrt(0.5f);
  Vec4 q;
  Mat4 rows = Translation(1, 2, 3);
  quat_from_direction({r, 0, r}, q, rows);
  // The last turning row is the direction itself, the middle one is up, and the first is their
  // cross product, (0, 1, 0) × (r, 0, r) = (r, 0, -r). The origin already in the matrix is kept.
  EXPECT_THAT(rows, IsNear(Mat4{{r, 0, -r, 0}, {0, 1, 0, 0}, {r, 0, r, 0}, {1, 2, 3, 1}}, 1e-6));
  EXPECT_THAT(QuatMatrix(q), IsNear(Mat4{{r, 0, -r, 0}, {0, 1, 0, 0}, {r, 0, r, 0}, {}}, 1e-6));

  // Five equal keys leave the path without a tangent anywhere, which spline_orient reports on
  // stdout.
  const std::vector<Vec4> still(5, Vec4{1, 2, 3});
  testing::internal::CaptureStdout();
  spline_orient(still, 5, 1.5, q);
  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              testing::HasSubstr("THERE IS NO TANGENT TO SPLINE"));
}

TEST(PathSplines, PairsAreAlignedInAllButTheLast) {
  const Vec4 q{0.5f, 0.5f, 0.5f, 0.5f};
  std::array<std::array<Vec4, 2>, 3> pairs = {{{q, QuatNegated(q)}, {q, q}, {q, QuatNegated(q)}}};
  // The result counts the pairs visited, 3 - 1 = 2, and not those flipped: the second pair was
  // aligned already, and the third stays opposed because it is the last.
  EXPECT_EQ(quat_align_pairs(pairs, 3), 2);
  EXPECT_EQ(pairs[0][1], q);
  EXPECT_EQ(pairs[1][1], q);
  EXPECT_EQ(pairs[2][1], QuatNegated(q));
}

TEST(LinearSolver, PivotsPastAZeroDiagonalAndRefusesASingularSystem) {
  Matrix6 a{};
  Vector6 b{}, x{};
  for (int row = 0; row < 6; ++row) {  // All ones but the diagonal; the solution is 0, 1, 2...
    a[row].fill(1);
    a[row][row] = 0;
    // Each equation adds up the unknowns except its own. The unknowns 0 to 5 sum to 15, so
    // equation i comes to 15 - i. The zero in the first diagonal place forces a row exchange.
    b[row] = 15 - row;
  }
  Matrix6 singular = a;
  // Two equal rows leave the system without a unique solution.
  singular[5] = singular[4];
  const auto isSolution = testing::Pointwise(testing::FloatNear(1e-5), Vector6{0, 1, 2, 3, 4, 5});
  EXPECT_TRUE(SolveLinear6(a, b, x));
  EXPECT_THAT(x, isSolution);
  EXPECT_FALSE(SolveLinear6(singular, b, x));
  // A refused system must leave x as it was, so the earlier solution is still there.
  EXPECT_THAT(x, isSolution);
}

TEST(TypedArray, ResizingKeepsTheFrontAndConstructsTheRest) {
  const Array1D<Vec4> old = Alloc1DArray<Vec4>(2);
  old[0] = old[1] = kUnitX;
  // Keeps one element of the two and makes room for three. The second entry must therefore be a
  // fresh Vec4 and not the old kUnitX.
  const Array1D<Vec4> grown = Resize1DArray(old, 1, 3);
  EXPECT_EQ(grown[0], kUnitX);
  EXPECT_EQ(grown[1], Vec4{});
}

}  // namespace
}  // namespace vantor::tav
