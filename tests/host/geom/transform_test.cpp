/*
 * Pins down the conventions of the geometry types that other code builds on: row vectors,
 * right-handed turns, closed intervals and rays that look ahead only. Results are compared within
 * a tolerance where rounding enters, and exactly where it does not.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/geom/affine_parts.h"
#include "host/geom/angle.h"
#include "host/geom/interval.h"
#include "host/geom/mesh.h"
#include "tests/support/near.h"

namespace vantor {
namespace {

constexpr Point3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};

TEST(Matrix3, TurnsAreRightHandedAndProductsApplyTheLeftFactorFirst) {
  EXPECT_THAT(kY * RotateXMatrix(Radians(90)), IsNear(kZ, 1e-6f));
  EXPECT_THAT(kZ * RotateYMatrix(Radians(90)), IsNear(kX, 1e-6f));
  EXPECT_THAT(kX * RotateZMatrix(Radians(90)), IsNear(kY, 1e-6f));
  // The origin first moves to x and then turns to y. In the other order the turn would leave it
  // alone and the result would be x.
  EXPECT_THAT(Point3{} * (TranslationMatrix(kX) * RotateZMatrix(Radians(90))), IsNear(kY, 1e-6f));
  EXPECT_THAT(Quat::FromAxisAngle(kZ, 1).MakeMatrix(), IsNear(RotateZMatrix(1), 1e-6f));
}

TEST(Matrix3, InverseUndoesShearAndMirroring) {
  // The upper three rows have the determinant -29, so the matrix mirrors, and they are not at
  // right angles to each other.
  const Matrix3 m{{2, 1, 0}, {0, -3, 1}, {1, 0, 5}, {7, 8, 9}};
  EXPECT_THAT(m * Inverse(m), IsNear(Matrix3{}, 1e-5f));
  // A flattened axis has no inverse; the result is merely required to hold finite numbers.
  EXPECT_TRUE(IsFinite(Inverse(ScaleMatrix({1, 0, 1}))));
}

TEST(AffineParts, RecoverTheRotationAtAnyAngleAndScale) {
  for (const Point3 axis : {kX, kY, kZ, Normalize({1, -2, 3})}) {
    for (const float degrees : {0.0f, 40.0f, 179.9f, 180.0f, 250.0f}) {
      // {-2, -2, -1} gives the same matrix as {2, 2, -1} after a half turn about z, so the
      // rotation check demands that a mirror is read as three negative signs. {0, 1, 2} leaves
      // just two axes to rebuild the rotation from.
      for (const Point3 scale : {Point3{1, 1, 1}, {100, 0.5f, 3}, {-2, -2, -1}, {0, 1, 2}}) {
        const AffineParts given{{4, 5, 6}, Quat::FromAxisAngle(axis, Radians(degrees)), scale};
        const AffineParts found = decomp_affine(given.MakeMatrix());
        // Compared as matrices, because a quaternion and its negative stand for the same turn.
        EXPECT_THAT(found.rotation.MakeMatrix(), IsNear(given.rotation.MakeMatrix(), 1e-5f));
        EXPECT_THAT(found.MakeMatrix(), IsNear(given.MakeMatrix(), 1e-4f));
      }
    }
  }
}

TEST(Quat, SlerpTakesTheShorterWay) {
  // 280 degrees is 80 the other way, and a quarter of that is -20.
  const Quat quarter = Slerp({}, Quat::FromAxisAngle(kZ, Radians(280)), 0.25f);
  EXPECT_THAT(quarter.MakeMatrix(), IsNear(RotateZMatrix(Radians(-20)), 1e-5f));
}

TEST(Interval, AnEmptyOneHoldsNoTimeAndStaysEmpty) {
  EXPECT_FALSE(kNever.Contains(kEarliestTime));
  EXPECT_EQ(kNever & kForever, kNever);
  // Disjoint intervals must give kNever itself and not a reversed pair such as 6..5. Ends are
  // inclusive, so 0..5 and 5..9 share the instant 5.
  EXPECT_EQ((Interval{0, 5} & Interval{6, 9}), kNever);
  EXPECT_EQ((Interval{0, 5} & Interval{5, 9}), Instant(5));
}

TEST(Mesh, ARayMeetsTheNearestFaceAheadOfIt) {
  Mesh mesh;
  for (const float z : {0.0f, 2.0f, 9.0f}) {
    const int first = static_cast<int>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), {{0, 0, z}, {4, 0, z}, {4, 4, z}, {0, 4, z}});
    mesh.AddQuad(first, first + 1, first + 2, first + 3, 0);
  }
  // From z = 5 downwards the face at 9 lies behind, the one at 2 is 3 away and the one at 0 is 5
  // away.
  const auto hit = mesh.IntersectRay({{1, 3, 5}, -kZ});
  ASSERT_TRUE(hit);
  EXPECT_FLOAT_EQ(hit->distance, 3);
  EXPECT_EQ(hit->normal, kZ);
  EXPECT_FALSE(mesh.IntersectRay({{5, 3, 5}, -kZ}));
}

}  // namespace
}  // namespace vantor
