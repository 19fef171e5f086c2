#include <numbers>

#include <gmock/gmock.h>

#include "tav/motion/math/extras/aiming.h"
#include "tav/motion/math/extras/linear_solver.h"
#include "tav/motion/math/extras/matrix_forms.h"
#include "tav/motion/math/extras/path_splines.h"
#include "tav/motion/math/extras/typed_array.h"
#include "tav/motion/math/extras/vector_forms.h"
#include "tav/motion/math/quaternion.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

TEST(Aiming, CarriesZOntoTheDirectionWithinItsLimitsAndBack) {
  Mat4 m;
  for (const Vec4& d : {Normalized({1, 2, 3}), Normalized({-1, -2, -3}), -kUnitZ, kUnitY}) {
    mth_aim_mtx(m, d.Xyz(), 2, 2, 0.7f);
    EXPECT_THAT(kUnitZ * m, IsNear(d, 1e-5));
    mth_unaim_mtx(m, d.Xyz());
    EXPECT_THAT(d * m, IsNear(kUnitZ, 1e-5));
  }
  mth_aim_mtx(m, {0, -1, 0}, 1, 0.25f, 0);
  EXPECT_NEAR(m[2].y, -std::sin(0.25), 1e-6);
}

TEST(Aiming, TheCameraSeesRightUpAndAhead) {
  mth_set_view({1, 1, 1}, {9, 1, 1}, false, true);
  Vector3 point{6, 3, 4};
  mth_view_point(point, point);
  EXPECT_THAT(point, IsNear(Vector3{3, 2, 5}, 1e-6));
  mth_unview_point(point, point);
  EXPECT_THAT(point, IsNear(Vector3{6, 3, 4}, 1e-6));
}

TEST(MatrixForms, TurnAboutALineAndTakeColumns) {
  Mat4 m;
  mth_axis_rotation_mtx(m, 1, 1, 0, 1, 1, 5, std::numbers::pi_v<float> / 2);
  EXPECT_THAT(Vec4(2, 1, 3) * m, IsNear(Vec4(1, 2, 3), 1e-6));
  Mat3 a;
  Vector3 v;
  mth_set_mtx3(a, 1, 2, 0, 0, 1, 0, 0, 0, 3);
  mth_mult_mtx3(a, a, a);
  EXPECT_EQ(mth_transform_vec_col3({1, 1, 1}, a, v), (Vector3{5, 1, 9}));
  EXPECT_FLOAT_EQ(mth_point_line_distance({7, 4, 5}, {0, 1, 1}, {2, 0, 0}), 5);
}

TEST(PathSplines, AgreeAndKeepTheirHeadingWhereThePathRests) {
  const Vec4 keys[] = {{0, 0, 0}, {1, 0, 0}, {4, 0, 0}, {9, 0, 0}, {9, 0, 0}};
  Vector3 single, wide;
  ASSERT_TRUE(VectorKeySpline(keys, 1.5f, 5, single));
  ASSERT_TRUE(path_spline_point(keys, 5, 1.5, wide));
  EXPECT_EQ(single.x, 2.25f);
  EXPECT_EQ(wide, single);
  for (const double u : {0.5, 3.5}) {
    Vec4 q;
    spline_orient(keys, 5, u, q);
    EXPECT_THAT(kUnitZ * QuatMatrix(q), IsNear(kUnitX, 1e-6));
    EXPECT_THAT(kUnitY * QuatMatrix(q), IsNear(kUnitY, 1e-6));
  }
}

TEST(LinearSolver, PivotsPastAZeroDiagonalAndRefusesASingularSystem) {
  Matrix6 a{};
  Vector6 b{}, x{};
  for (int row = 0; row < 6; ++row) {  // All ones but the diagonal; the solution is 0, 1, 2...
    a[row].fill(1);
    a[row][row] = 0;
    b[row] = 15 - row;
  }
  Matrix6 singular = a;
  singular[5] = singular[4];
  const auto isSolution = testing::Pointwise(testing::FloatNear(1e-5), Vector6{0, 1, 2, 3, 4, 5});
  EXPECT_TRUE(SolveLinear6(a, b, x));
  EXPECT_THAT(x, isSolution);
  EXPECT_FALSE(SolveLinear6(singular, b, x));
  EXPECT_THAT(x, isSolution);
}

TEST(TypedArray, ResizingKeepsTheFrontAndConstructsTheRest) {
  const Array1D<Vec4> old = Alloc1DArray<Vec4>(2);
  old[0] = old[1] = kUnitX;
  const Array1D<Vec4> grown = Resize1DArray(old, 1, 3);
  EXPECT_EQ(grown[0], kUnitX);
  EXPECT_EQ(grown[1], Vec4{});
}

}  // namespace
}  // namespace vantor::tav
