// The skin's own frames and rotations agree with each other, also near half turns.

#include <gmock/gmock.h>

#include "skin/deform/math/angles.h"
#include "skin/deform/math/bezier.h"
#include "skin/deform/math/extras/bezier_forms.h"
#include "skin/deform/math/matrix44.h"
#include "skin/deform/math/quaternion.h"
#include "skin/deform/math/swing.h"
#include "skin/deform/math/vectors.h"

namespace vantor::carnelle {
namespace {

// Straight-line distance, so one tolerance bounds the error in all three coordinates at once.
float Apart(const Point3& a, const Point3& b) { return Distance(a, b); }

/// The farthest that a quaternion turns the axes away from where the frame turns them.
float Disagreement(const Quaternion& q, const Matrix44& frame) {
  float farthest = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const Point3 e = CoordinateAxis(axis);
    // Taking off the frame's translation leaves its turn alone, which is the only part that a
    // quaternion can match.
    farthest = std::max(
        farthest, Apart(RotateByQuaternion(e, q), TransformAffine(e, frame) - frame.Translation()));
  }
  return farthest;
}

TEST(SkinMath, AQuaternionOfAFrameTurnsAsTheFrameDoesAlsoNearHalfTurns) {
  // DominantAxis ignores the sign, and the frame carries the direction onto the negative of that
  // axis. So {0, 0, 2} needs a half turn to reach -Z and {1, 0.001, 0.01} nearly one to reach -X,
  // while {-1, 0.2, 0.1} hardly turns. {-3, -3, 3} is a tie, which goes to X.
  for (const Point3& direction : {Point3{1, 0.001f, 0.01f},
                                  {0, 0, 2},
                                  {-1, 0.2f, 0.1f},
                                  {0.3f, -5, 0.01f},
                                  {1e-4f, 1e-4f, -1},
                                  {-3, -3, 3}}) {
    const Matrix44 frame = Matrix44::FromDirection(direction);
    const Quaternion q = Quaternion::FromMatrix44(frame);
    EXPECT_LT(Disagreement(q, frame), 1e-5f) << direction.x << " " << direction.y;
    EXPECT_NEAR(Dot(q, q), 1.0f, 1e-6f);
    // q and -q are the same turn; the conversion has to settle on the one whose w is not negative.
    EXPECT_GE(q.w, 0.0f);
    EXPECT_LT(Apart(TransformAffine(Normalize(direction), frame),
                    -CoordinateAxis(DominantAxis(direction))),
              1e-6f);
  }
  // Compared exactly, signs included: the negated quaternion would be the same turn but would fail
  // here.
  EXPECT_EQ(Quaternion::FromMatrix44(Matrix44::FromQuaternion({1, 0, 0, 0})),
            (Quaternion{1, 0, 0, 0}));
  // A null direction has nothing to aim at, and has to give the identity rather than a division by
  // its zero length.
  EXPECT_EQ(Matrix44::FromDirection({}), Matrix44::Identity());
}

TEST(SkinMath, TurnsAreRightHandedAndANullTurnIsTheIdentity) {
  // The axis has length 5 on purpose: only its direction may count, not its length.
  const Quaternion quarter = Quaternion::FromAxisDegrees({0, 0, 5}, 90.0f);
  EXPECT_LT(Apart(RotateByQuaternion({1, 0, 0}, quarter), {0, 1, 0}), 1e-6f);
  EXPECT_LT(Apart(TransformAffine({1, 0, 0}, Matrix44::AxisAngle({0, 0, 1}, 90.0f)), {0, 1, 0}),
            1e-6f);
  EXPECT_LT(Disagreement(quarter, Matrix44::FromQuaternion(quarter)), 1e-6f);
  // a * b turns by b first.
  const Quaternion both = Quaternion::FromAxisDegrees({1, 0, 0}, 90.0f) * quarter;
  // The quarter turn about Z takes X to Y, then the one about X takes Y to Z. In the other order X
  // would stay put at first and end on Y.
  EXPECT_LT(Apart(RotateByQuaternion({1, 0, 0}, both), {0, 0, 1}), 1e-6f);
  // A null axis or a null angle has to give the identity exactly. A NaN from normalising a null
  // axis would fail too, since it equals nothing.
  for (const Quaternion& none :
       {Quaternion::FromAxisAngle(0, 0, 0, 45), Quaternion::FromAxisAngle(1, 2, 3, 0),
        Quaternion::FromAxisDegrees({}, 30), Quaternion::FromAxisDegrees({0, 1, 0}, 0)}) {
    EXPECT_EQ(none, Quaternion::Identity());
  }
  // An axis outside 0 to 2 is no error; it gives no turn.
  EXPECT_EQ(Matrix44::RotationAboutAxis(3, 40.0f), Matrix44::Identity());
}

TEST(SkinMath, SmallHelpersKeepTheirEdgeCases) {
  // On a tie the lower axis wins, and only magnitudes count, so -0.3 beats 0.2 below.
  EXPECT_EQ(DominantAxis({1, -1, 0.5f}), 0);
  EXPECT_EQ(DominantAxis({}), 0);
  EXPECT_EQ(DominantAxis({0.1f, 0.2f, -0.3f}), 2);
  // An empty range would divide by zero; the answer is 0 wherever the value lies.
  EXPECT_EQ(InverseLerp(2, 2, 5), 0.0f);
  EXPECT_EQ(BezierSample<float>({1, 1, 1, 1}, 0.3f).derivative, 0.0f);
  // Rounding can push a cosine just beyond 1, where std::acos gives NaN; the helper has to treat
  // it as the end of the range.
  EXPECT_EQ(AcosDegrees(1.0000001f), 0.0f);
  EXPECT_NEAR(AcosDegrees(-1.0000001f), 180.0f, 1e-4f);
  // With 36 points 10 degrees apart, -90 wraps to 270 and so to point 27. A full turn wraps to 0,
  // and NaN falls back to 0, so the result can still serve as an index.
  EXPECT_EQ(RingIndex(-90.0f, 36), 27);
  EXPECT_EQ(RingIndex(360.0f, 36), 0);
  EXPECT_EQ(RingIndex(std::nanf(""), 36), 0);
}

// A bend swings the spoke from the bone's direction to the curve's tangent; a tangent nearly
// opposite the bone is taken no farther than a cosine of -0.999.
TEST(SkinMath, ASwingTurnsBetweenTheDirectionsButNotPastNearlyOpposite) {
  const Point3 from{1, 0, 0};
  const Point3 v{0, 1, 0};
  EXPECT_EQ(SwingVector(v, from, from, kOpposedCosine), v);
  // Carrying X to Y is a quarter turn about Z, which takes Y to -X.
  EXPECT_LT(Apart(SwingVector(v, from, Point3{0, 1, 0}, kOpposedCosine), {-1, 0, 0}), 1e-6f);
  const Point3 opposite = Normalize({-1, 0.01f, 0});
  const Point3 swung = SwingVector(v, from, opposite, kOpposedCosine);
  // The wanted cosine is about -0.99995, beyond the limit, so the swing stops at the limit. As v
  // lies in the plane of the swing, its dot product with its swung self is the cosine of the angle
  // turned.
  EXPECT_NEAR(Dot(swung, v), kOpposedCosine, 1e-6f);
  // The cosine alone does not tell which way it went; a swing by way of +Y must carry v to the
  // side of -X.
  EXPECT_LT(Dot(swung, from), 0.0f);
  // Without a limit argument the swing goes all the way to the tangent.
  EXPECT_NEAR(Dot(SwingVector(v, from, opposite), v), Dot(opposite, from), 1e-6f);
}

// Four side by side give each lane the bits that it has alone, whichever of the branches each
// lane takes.
TEST(SkinMath, FourSideBySideAreEachAsAlone) {
  const Point3 from = Normalize({1, 0.2f, -0.1f});
  // One lane per case: no swing at all, an ordinary swing, one past the limit (cosine about
  // -0.9995), and a null tangent.
  const std::array<Point3, kLaneCount> to = {from, Normalize({0.3f, 1, 0.2f}),
                                             Normalize({-1, -0.19f, 0.13f}), Point3{}};
  const std::array<Point3, kLaneCount> v = {
      Point3{0, 2, 1}, {-1, 0.5f, 3}, {0.2f, -3, 1}, {1, 1, 1}};
  const auto four = [](const std::array<Point3, kLaneCount>& each) {
    return FromLanes<Point3x4>([&](int lane) { return each[lane]; });
  };
  const Point3x4 swung = SwingVector(four(v), from, four(to), kOpposedCosine);
  const Point3x4 unit = UnitVector(four(v) - four(to));
  // A negative angle, zero, one past a quarter turn and one past a full turn.
  const Float4 angles{-30.0f, 0.0f, 95.5f, 400.0f};
  const auto [sines, cosines] = SinCosDegrees(angles);
  for (int lane = 0; lane < kLaneCount; ++lane) {
    // Compared without tolerance, so the two forms have to do the same arithmetic in the same
    // order.
    EXPECT_EQ(Lane(swung, lane), SwingVector(v[lane], from, to[lane], kOpposedCosine)) << lane;
    EXPECT_EQ(Lane(unit, lane), UnitVector(v[lane] - to[lane])) << lane;
    const auto [sine, cosine] = SinCosDegrees(angles[lane]);
    EXPECT_EQ(sines[lane], sine);
    EXPECT_EQ(cosines[lane], cosine);
  }
}

}  // namespace
}  // namespace vantor::carnelle
