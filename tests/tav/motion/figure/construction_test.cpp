/*
 * Builds figures from a height and a set of link and digit counts, then checks their proportions,
 * symmetry and joint positions, and what later changes of those counts do. Shape holds the request
 * and turns it into a FigureRecord; the general tests run over a table of shapes, while those with
 * literal lengths rely on the default one. Positions are read either from the limbs in figure
 * axes, where y is up, or as part matrices in host axes, where z is up.
 */
#include "tav/motion/figure/construction.h"

#include <gtest/gtest.h>

#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/transforms.h"
#include "tav/motion/limbs/hand_path.h"
#include "tav/motion/limbs/right_angle.h"
#include "tests/tav/motion/figure/figure_links.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

// Tests fill this by position as well as by name, so a change in the order of the fields would
// silently give them other figures.
struct Shape {
  float height = 373;
  int neck = 1, spine = 4, tail = 0;
  bool arms = true;
  int legLinks = 3, fingers = 5, toes = 5;

  // The ground point is in host axes: {3, 0, 5} stands the figure 3 along x and 5 up, which in
  // figure axes is x 3, y 5, z 0.
  FigureRecord At(const Point3& ground = {}, float heading = 0) const {
    return {ground.x, ground.y, ground.z, height,  heading, neck, spine,
            tail,     arms,     legLinks, fingers, toes,    false};
  }
};

// Heights run from 1.8 to 2000, so tolerances have to scale with the height. The rows also cover
// missing necks, tails, arms and digits, and legs of three and four links.
const Shape kShapes[] = {{},
                         {1.8f, 5, 5, 5, true, 4, 4, 3},
                         {70, 0, 1, 1, false, 3, 0, 0},
                         {2000, 2, 3, 0, true, 4, 1, 1}};

// Reflects in the plane z = 0. That is the figure's middle only while it has no heading and its
// ground point has a host y of 0.
Vec4 Mirrored(const Vec4& p) { return {p.x, p.y, -p.z}; }

void ExpectMirrored(const LimbRecord& right, const LimbRecord& left, float tolerance) {
  for (int joint = 0; joint < kMaxLimbLinks; ++joint) {
    // Joints are stored relative to the limb's base, so each is taken through its own base before
    // the sides are compared.
    EXPECT_THAT(left.P[joint] * left.base,
                IsNear(Mirrored(right.P[joint] * right.base), tolerance));
  }
  for (int i = 0; i < right.end.digitCount; ++i) {
    EXPECT_THAT(left.end.digits[i].linkWorld.Origin(),
                IsNear(Mirrored(right.end.digits[i].linkWorld.Origin()), tolerance));
  }
}

TEST(Construction, FigureHasTheCountsAndHeightAskedFor) {
  for (const Shape& shape : kShapes) {
    const FigureRecord figure = shape.At();
    EXPECT_NEAR(AniFigureHeight(figure), shape.height, 1e-5 * shape.height);
    EXPECT_EQ(figure.NumLinks(BodyPart::kNeck), shape.neck);
    EXPECT_EQ(figure.NumLinks(BodyPart::kSpine), shape.spine);
    EXPECT_EQ(figure.NumLinks(BodyPart::kTail), shape.tail);
    EXPECT_EQ(figure.NumLinks(BodyPart::kLeftArm), shape.arms ? 4 : 0);
    EXPECT_EQ(figure.NumLinks(BodyPart::kRightLeg), shape.legLinks);
    EXPECT_EQ(figure.NumDigits(BodyPart::kLeftArm), shape.fingers);
    EXPECT_EQ(figure.NumDigits(BodyPart::kRightToes), shape.toes);
  }
}

TEST(Construction, ModelFigureRecordsItsProportionsForItsFootsteps) {
  const FigureRecord figure = Shape{}.At();
  // These lengths belong to the default shape, 373 high, and would not fit another height.
  EXPECT_FLOAT_EQ(figure.steps.gravity, 2.3f);
  EXPECT_FLOAT_EQ(figure.steps.footprintSize, 46.57f);
  EXPECT_FLOAT_EQ(figure.steps.refLegLength, 200);
  EXPECT_FLOAT_EQ(figure.steps.refHipHalfWidth, 20);
  // Compared as a whole, so a flag too many fails as well as one too few.
  EXPECT_EQ(figure.flags, FIGF_DISPLAY2 | FIGF_FINGERS | FIGF_TOES | FIGF_FOOTSTEPS | FIGF_NEW);
}

TEST(Construction, FigureStandsOnItsPointAndIsSymmetric) {
  for (const Shape& shape : kShapes) {
    const float tolerance = 1e-4f * shape.height;
    const FigureRecord figure = shape.At({3, 0, 5});
    for (const LimbRecord& leg : figure.leg) {
      // The end frame sits at the ankle, which is the foot's height above the ground at 5.
      EXPECT_NEAR(leg.end.endWorld.Origin().y, 5 + leg.end.sizes[kEndHeight], tolerance);
      EXPECT_GT((leg.P[1] * leg.base).x, 3) << "knees bend forward";
    }
    EXPECT_GT(figure.leg[kRight].base.Origin().z, 0);
    ExpectMirrored(figure.leg[kRight], figure.leg[kLeft], tolerance);
    if (shape.arms) ExpectMirrored(figure.arm[kRight], figure.arm[kLeft], tolerance);
  }
}

TEST(Construction, CountsAreHeldToWhatTheRecordHolds) {
  // Asks for no spine, nine tail links, nine fingers and -1 toes. The counts become 1, 5, 5 and 0,
  // and the figure still comes out at the height asked for.
  FigureRecord figure = Shape{373, 9, 0, 9, true, 3, 9, -1}.At();
  EXPECT_NEAR(AniFigureHeight(figure), 373, 0.01);
  EXPECT_EQ(figure.NumLinks(BodyPart::kSpine), 1);
  EXPECT_EQ(figure.NumLinks(BodyPart::kTail), 5);
  EXPECT_EQ(figure.NumFingers(kLeft), 5);
  EXPECT_EQ(figure.NumToes(kLeft), 0);

  figure.SetNumLinks(BodyPart::kSpine, 40);
  figure.SetNumLinks(BodyPart::kNeck, -3);
  figure.SetNumToes(kRight, 40, 3);
  // Side 2 is neither arm, as the right is 0 and the left is 1. No expectation follows; the call
  // has to return and leave the program running.
  figure.SetNumFingers(2, 1, 3);
  EXPECT_EQ(figure.NumLinks(BodyPart::kSpine), 5);
  EXPECT_EQ(figure.NumLinks(BodyPart::kNeck), 0);
  EXPECT_EQ(figure.NumToes(kRight), 5);
}

TEST(StructureChange, LimbsAndSpineMatchThoseOfAFigureBuiltThatWay) {
  FigureRecord changed = Shape{200, 1, 2, 0, false, 4, 1, 2}.At();
  changed.SetNumLinks(BodyPart::kSpine, 4);
  // The call names the left arm alone but has to bring both, since the figure it is compared with
  // has both and the link counts must agree.
  changed.SetNumLinks(BodyPart::kLeftArm, 4);
  for (const int side : kSides) {
    changed.SetNumLinks(LegPart(side), 3);
    changed.SetNumFingers(side, 5, 3);
    changed.SetNumToes(side, 5, 3);
  }
  FigureRecord built = Shape{200}.At();
  // Puts both bodies in the same place, or the link origins would differ by the offset between
  // them. The move by zero and the update then bring the limbs and links to the new matrix.
  changed.bodyMatrix = built.bodyMatrix;
  AniTranslateBody(changed, 0, 0, 0, 0);
  changed.UpdateTransforms();

  const auto expected = LinksOf(built), actual = LinksOf(changed);
  // Stops the test here on a mismatch, because the loop below indexes both lists with one counter.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    EXPECT_THAT(actual[i].matrix.Origin(), IsNear(expected[i].matrix.Origin(), 0.01f)) << i;
  }
}

TEST(StructureChange, TailAndNeckKeepTheLengthOfTheirLinks) {
  FigureRecord figure = Shape{}.At();
  figure.SetNumLinks(BodyPart::kTail, 2);
  figure.SetNumLinks(BodyPart::kTail, 3);
  figure.SetNumLinks(BodyPart::kNeck, 0);
  figure.SetNumLinks(BodyPart::kNeck, 4);
  // A tail link is as long as one of the four spine links, 104 / 4 = 26, so three make 78. The
  // total grows with the count and is not shared out anew.
  EXPECT_FLOAT_EQ(ChainTotalLength(figure.tail), 3.0f * 104 / 4);
  // The neck passes through a count of 0 and still gets links of 10 back, 40 in all.
  EXPECT_FLOAT_EQ(ChainTotalLength(figure.neck), 4 * 10);
}

TEST(StructureChange, KeysOfAddedDigitsPlay) {
  FigureRecord figure = Shape{.fingers = 1, .toes = 1}.At();
  figure.SetNumFingers(kLeft, 3, 3);
  figure.SetNumToes(kLeft, 3, 3);
  for (LimbRecord* limb : {&figure.arm[kLeft], &figure.leg[kLeft]}) {
    LimbKey key;
    // Digit 2 is the third one, which exists only since the counts were raised from 1 to 3.
    key.pose.digits[2].joints[0] = 0.5f;
    InsertKeyInOrder(limb->path, key, 0);
    LimbEvalPoseAt(limb->path, limb->curpos, 0);
    EXPECT_EQ(limb->curpos.pose.digits[2].joints[0], 0.5f);
  }
}

TEST(PartMatrix, EveryNodeIsRightHandedAndBothFormsAgree) {
  for (const Shape& shape : kShapes) {
    const FigureRecord figure = shape.At({3, 4, 5}, 1);
    for (const auto& [part, link, matrix] : LinksOf(figure)) {
      // The triple product of the three axes is negative for a mirrored frame. Limb frames may be
      // mirrored inside the record, but the part matrices handed out must not be.
      EXPECT_GT(Dot3(Cross(matrix[0], matrix[1]), matrix[2]), 0) << PartIndex(part) << "/" << link;
      Matrix3 tm;
      figure.PartTM(part, link, tm);
      for (int row = 0; row < 4; ++row) EXPECT_EQ(tm[row], matrix[row].Xyz());
    }
  }
}

TEST(PartMatrix, NodesLieAtTheirJointsInHostAxes) {
  const FigureRecord figure = Shape{}.At({300, 400, 0}, kRightAngle);
  const auto origin = [&](BodyPart part, int link) {
    Matrix3 tm;
    figure.PartTM(part, link, tm);
    return tm.Translation();
  };
  // Facing the host's +y, the right side is +x. A knee bent by 0.2 puts the hips 199 over the
  // ankles.
  const float tolerance = 1e-3f * 650;
  // The pelvis height is the 199 from hips to ankles plus the 9 of the ankles over the ground.
  EXPECT_THAT(origin(BodyPart::kPelvis, 0), IsNear(Point3{300, 400, 208}, 0.01f));
  EXPECT_THAT(origin(BodyPart::kFootsteps, 0), IsNear(Point3{300, 400, 0}, 0.01f));
  // The hips lie 20 to either side of the middle: 300 + 20 on the right, 300 - 20 on the left.
  EXPECT_THAT(origin(BodyPart::kRightLeg, 0), IsNear(Point3{320, 400, 208}, tolerance));
  EXPECT_THAT(origin(BodyPart::kLeftLeg, 2), IsNear(Point3{280, 400, 9}, tolerance));
  EXPECT_THAT(origin(BodyPart::kSpine, 1), IsNear(Point3{300, 400, 208 + 7 + 26}, tolerance));
  // Adds up from the pelvis: 208, the spine base 7, the spine 104 and one neck link 10 give 329.
  EXPECT_THAT(origin(BodyPart::kHead, 0), IsNear(Point3{300, 400, 329}, tolerance));
  EXPECT_THAT(origin(BodyPart::kHeadEnd, 0), IsNear(Point3{300, 400, 379}, tolerance));
}

// A straight spine of 104 stands on a base 7 over the body; a neck link is 10, and without one the
// head is lifted by 8.
TEST(PartMatrix, HeadSitsOnTheNeckOrAboveTheSpineAndMarkersGrowWithTheHips) {
  for (const auto& [neck, lift] : {std::pair{0, 8.f}, {1, 10.f}}) {
    // The height changes by the length of the neck link, so that the remaining proportions stay
    // those of the default figure and the spine keeps its 104.
    FigureRecord figure = Shape{.height = 363.f + 10 * neck, .neck = neck}.At();
    const Vec4 body = figure.bodyMatrix.Origin();
    EXPECT_THAT(figure.head.frame.Origin(), IsNear(body + Vec4{0, 7 + 104 + lift, 0}, 1e-3f));
  }

  FigureRecord figure = Shape{}.At({30, 40, 0});
  const Vec4 root = figure.hostMatrix.Origin();
  // Doubles the half width from 20 to 40, so the root's axes become 2 long while its origin stays
  // put.
  figure.pelvisSize[kHipHalfWidth] = 40;
  AniUpdateHostRootMatrix(figure);
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(Vec4Length(figure.hostMatrix[axis]), 2, 1e-6);
  EXPECT_EQ(figure.hostMatrix.Origin(), root);
}

TEST(PartMatrix, LinkThatDoesNotExistLeavesTheOutputUntouched) {
  const FigureRecord figure = Shape{}.At();
  // A scaling by 7 is unlike any part matrix of this figure, so a write to the output shows.
  const Mat4 untouched = Scaling(7, 7, 7);
  // Most of these are the first index past the end: an arm has links 0 to 3, a leg 0 to 2, five
  // toes of three links 0 to 14, and finger ends 0 to 4. The others are negative, or no part at
  // all.
  for (const auto& [part, link] : {std::pair{BodyPart::kLeftArm, 4},
                                   {BodyPart::kRightLeg, 3},
                                   {BodyPart::kLeftLeg, -1},
                                   {BodyPart::kLeftToes, 15},
                                   {BodyPart::kSpine, -1},
                                   {BodyPart::kLeftFingerEnds, 5},
                                   {static_cast<BodyPart>(kBodyPartCount), 0}}) {
    Mat4 matrix = untouched;
    AniPartMatrix(figure, part, link, matrix);
    EXPECT_EQ(matrix, untouched) << PartIndex(part);
  }
  // A chain index past the storage itself is answered differently: the output is overwritten with
  // a default matrix.
  Mat4 pastTheChain = untouched;
  AniPartMatrix(figure, BodyPart::kSpine, kMaxChainLinks, pastTheChain);
  EXPECT_EQ(pastTheChain, Mat4{});
}

}  // namespace
}  // namespace vantor::tav
