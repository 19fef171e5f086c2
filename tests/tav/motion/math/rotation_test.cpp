/*
 * Checks quaternions, spherical blends, quaternion splines and Euler conversions against each
 * other. The usual method is a round trip: a rotation is converted, converted back or multiplied,
 * and the resulting matrices are compared, because different angles or opposite quaternions can
 * stand for one rotation. RandomRotations supplies repeatable input in which neighbours lie on the
 * same side, as the spline cases need. Matrices act on row vectors, so in a product the left one
 * turns first.
 */
#include <numbers>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/math/euler.h"
#include "tav/motion/math/extras/euler_orders.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/math/spline.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

/// Evenly spread over all rotations, each on the same side as the one before.
std::vector<Vec4> RandomRotations(int count) {
  std::mt19937 random(1);
  std::normal_distribution<float> normal;
  std::vector<Vec4> rotations{{}};
  while (std::ssize(rotations) < count) {
    // Four independent normal deviates have no preferred direction, so scaled to unit length they
    // are spread evenly over the rotations.
    const Vec4 q{normal(random), normal(random), normal(random), normal(random)};
    const float norm = std::sqrt(Vec4Dot(q, q));
    rotations.push_back(
        QuatAligned(rotations.back(), {q.x / norm, q.y / norm, q.z / norm, q.w / norm}));
  }
  return rotations;
}

Vec4 AboutZ(float angle) { return {0, 0, std::sin(angle / 2), std::cos(angle / 2)}; }

TEST(Quaternion, TurnsRowsByItsConjugateAtAnyLength) {
  const Vec4 q = AboutZ(0.7f);
  // Doubling the quaternion must not change the matrix, so its length is divided out. A quaternion
  // of +0.7 about z gives RotationZ(-0.7).
  EXPECT_THAT(QuatMatrix({0, 0, 2 * q.z, 2 * q.w}), IsNear(RotationZ(-0.7f), 1e-6));
  Mat4 m = Translation(1, 2, 3);
  QuatToMat4(q, m);
  EXPECT_THAT(m, IsNear(RotationZ(-0.7f) * Translation(1, 2, 3), 1e-6));
}

TEST(Quaternion, SurvivesItsMatrixAndMultipliesLikeIt) {
  Vec4 before;
  for (const Vec4& q : RandomRotations(500)) {
    EXPECT_THAT(QuatAligned(q, QuatOf(QuatMatrix(q))), IsNear(q, 1e-5));
    const Vec4 product = QuatProduct(before, q);
    EXPECT_THAT(QuatMatrix(product), IsNear(QuatMatrix(before) * QuatMatrix(q), 1e-5));
    Vec4 turned;
    QuatRotateByMat4(QuatMatrix(q) * Translation(1, 2, 3), before, turned);
    // The translation in the matrix must not reach the quaternion, and the sign of the result is
    // free, hence the alignment before comparing.
    EXPECT_THAT(QuatAligned(product, turned), IsNear(product, 1e-5));
    before = q;
  }
}

TEST(Slerp, TurnsEvenlyTheLongWayTooAndLeavesOppositesSideways) {
  EXPECT_THAT(Slerp(AboutZ(0), AboutZ(2), 0.25f), IsNear(AboutZ(0.5f), 1e-6));
  // A quarter of the way to 4 is 1, although 4 is more than half a turn. The short way would run
  // backwards, so Slerp follows the signs it is given.
  EXPECT_THAT(Slerp(AboutZ(0), AboutZ(4), 0.25f), IsNear(AboutZ(1), 1e-6));
  // Equal ends have an angle of zero between them, where the usual division by its sine would
  // fail.
  EXPECT_THAT(Slerp(AboutZ(1), AboutZ(1), 0.25f), IsNear(AboutZ(1), 1e-6));
  const Vec4 q{0.1f, 0.7f, 0.5f, 0.5f};
  // Between q and its negation no arc is preferred. The result at 1 is the perpendicular (-0.7,
  // 0.1, -0.5, 0.5), whose dot product with q is -0.07 + 0.07 - 0.25 + 0.25 = 0, and not the
  // second end.
  EXPECT_THAT(Slerp(q, QuatNegated(q), 1), IsNear(Vec4(-0.7f, 0.1f, -0.5f, 0.5f), 1e-5));
}

TEST(QuatSpline, AboutOneAxisIsTheCatmullRomOfTheAngles) {
  const float angle = CatmullRom(0, 0.2f, 1, 1.1f, 0.3f);
  EXPECT_THAT(QuatSpline(AboutZ(0), AboutZ(0.2f), AboutZ(1), AboutZ(1.1f), 0.3f),
              IsNear(AboutZ(angle), 1e-5));
}

TEST(QuatSpline, MeetsItsKeysStaysUnitAndNeedsBothNeighbours) {
  const std::vector<Vec4> keys = RandomRotations(100);
  Vec4 q;
  // A span needs one key before it and two from its far end on, so with 100 keys the starts run
  // from 1 to 97, the last using keys 96 to 99.
  for (int i = 1; i < 98; ++i) {
    ASSERT_TRUE(quat_spline(keys, 100, i, q));
    EXPECT_THAT(q, IsNear(keys[i], 1e-5));
    ASSERT_TRUE(quat_spline(keys, 100, i + 0.4f, q));
    EXPECT_NEAR(std::sqrt(Vec4Dot(q, q)), 1, 2e-4);
  }
  for (const float u : {0.5f, 98.f, NAN}) EXPECT_FALSE(quat_spline(keys, 100, u, q));
  // When the two middle keys are equal the result is exactly that key, whatever the outer ones
  // are.
  EXPECT_EQ(QuatSpline(keys[0], keys[1], keys[1], keys[2], 0.5f), keys[1]);
}

TEST(Euler, BuildersTurnInTheirOrder) {
  const Mat4 y = RotationY(0.3f), z = RotationZ(-0.4f), x = RotationX(0.5f);
  EXPECT_THAT(RotationYZX(0.3f, -0.4f, 0.5f), IsNear(y * z * x, 1e-6));
  EXPECT_THAT(RotationXZY(0.3f, -0.4f, 0.5f), IsNear(x * z * y, 1e-6));
  Vec4 q = AboutZ(1);
  // The vector lists x, y, z while the builders take y, z, x. The new turn acts before the one
  // already in q, whose own matrix is RotationZ(-1).
  quat_rotate_euler(q, {0.5f, 0.3f, -0.4f});
  EXPECT_THAT(QuatMatrix(q), IsNear(y * z * x * RotationZ(-1), 1e-6));
}

TEST(Euler, AnglesRebuildTheMatrixInGimbalLockToo) {
  // This matrix and its transpose send +x straight up and straight down. There z is a quarter turn
  // either way, and the x and y angles of the XZY order turn about the same line, so only the
  // rebuilt matrix can be compared.
  const Mat4 up({0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {});
  std::vector<Mat4> rotations{up * RotationY(0.8f), Transposed(up) * RotationY(0.8f)};
  for (const Vec4& q : RandomRotations(500)) rotations.push_back(QuatMatrix(q));
  for (const Mat4& m : rotations) {
    float y = 0, z = 0, x = 0;
    Mat4ToAnglesXZY(y, z, x, m);
    EXPECT_THAT(RotationXZY(y, z, x), IsNear(m, 1e-4));
    mtx_to_euler(y, z, x, m);
    EXPECT_THAT(RotationYZX(y, z, x), IsNear(m, 1e-4));
  }
}

TEST(Euler, ATurnPastTheVerticalIsNotGivenAsTwoHalfTurns) {
  float y = 0, z = 0, x = 0;
  mtx_to_euler(y, z, x, RotationZ(2));
  // Half turns about x and y with z = π - 2 would give the same matrix, but the plain (0, 0, 2) is
  // wanted.
  EXPECT_THAT(Vec4(x, y, z), IsNear(Vec4(0, 0, 2), 1e-4));
  // x goes in as the previous angle. Of the values that fit a turn of 0.1, the one near 6 is
  // chosen, 0.1 + 2·3.14 = 6.38; the tolerance tells this from adding 2π, which gives 6.38319.
  x = 6;
  Mat4ToAnglesYZXNear(y, z, x, RotationX(0.1f));
  EXPECT_NEAR(x, 0.1 + 2 * 3.14, 1e-5);
}

TEST(EulerOrders, CodesNameTheirAxes) {
  constexpr int kFromY = 1 << kEulerAxisShift, kFromZ = 2 << kEulerAxisShift;
  // The flags change how the three angles are used: rotating axes reverse the sequence, odd goes
  // from y to x instead of on to z, and repeated ends on the axis it began with.
  const std::pair<int, Mat4> cases[] = {
      {0, RotationX(1) * RotationY(2) * RotationZ(3)},
      {kEulerRotating, RotationX(3) * RotationY(2) * RotationZ(1)},
      {kFromY | kEulerOdd, RotationY(1) * RotationX(2) * RotationZ(3)},
      {kFromZ | kEulerRepeated, RotationZ(1) * RotationX(2) * RotationZ(3)}};
  for (const auto& [order, forRows] : cases) {
    Mat4 m;
    EulerAnglesToMatrix({1, 2, 3, static_cast<float>(order)}, m);
    // The expected products are written for row vectors, so the matrix is transposed before it is
    // compared.
    EXPECT_THAT(Transposed(m), IsNear(forRows, 1e-5)) << order;
  }
}

TEST(EulerOrders, EveryOrderRebuildsTheRotation) {
  // Three first axes with three two-way flags make 3·2·2·2 = 24 orders.
  for (int order = 0; order < 24; ++order) {
    std::vector<Vec4> rotations = RandomRotations(20);
    // A middle angle of zero locks the orders that repeat their first axis, and a quarter turn
    // locks those with three different axes, so each order meets its own lock.
    for (const float lock : {0.f, std::numbers::pi_v<float> / 2}) {
      // emplace_back adds a quaternion and returns a reference to it, which the call then fills
      // in. The fourth component carries the order code as a float.
      EulerAnglesToQuat(rotations.emplace_back(), {0.3f, lock, 0.9f, static_cast<float>(order)});
    }
    for (const Vec4& q : rotations) {
      EulerAngles angles;
      Mat4 m;
      EulerAnglesFromQuat(angles, q, order);
      EulerAnglesToMatrix(angles, m);
      EXPECT_THAT(m, IsNear(QuatMatrix(q), 1e-4)) << order;
    }
  }
}

}  // namespace
}  // namespace vantor::tav
