// The skin as a whole: attached at rest, it rebuilds itself there, follows the skeleton rigidly and
// bends with the bones.

#include <gmock/gmock.h>

#include "skin/deform/links/joint_plane.h"
#include "skin/deform/math/swing.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

constexpr float kTubeRadius = 5.0f;

/// A shoulder-like joint: one bone in, three out, of which one runs on straight.
void Branched(Rig& rig) {
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}});
  rig.Add(1, TranslationMatrix({25, 0, 40}));
  rig.Add(1, TranslationMatrix({-20, 5, 45}));
  rig.Add(2, TranslationMatrix({0, 0, 90}));
}

struct ChainCase {
  const char* name;
  std::vector<Point3> places;
  Matrix3 orientation;
};

std::vector<ChainCase> Chains() {
  const Matrix3 tilted = RotateXMatrix(0.4f) * RotateZMatrix(1.1f);
  return {
      {"straight", {{0, 0, 0}, {30, 0, 0}, {60, 0, 0}, {90, 0, 0}}, {}},
      {"nearly x", {{0, 0, 0}, {30, 0.03f, 0.3f}, {60, 0.06f, 0.6f}, {90, 0.09f, 0.9f}}, tilted},
      {"nearly y", {{0, 0, 0}, {0.3f, 30, 0.03f}, {0.6f, 60, 0.06f}, {0.9f, 90, 0.09f}}, tilted},
      {"nearly z", {{0, 0, 0}, {0.03f, 0.3f, 30}, {0.06f, 0.6f, 60}, {0.09f, 0.9f, 90}}, {}},
      {"bent", {{0, 0, 0}, {30, 0, 0}, {30, 30, 0}, {30, 30, 30}, {0, 30, 40}}, tilted},
  };
}

/// Every point within 4e-3 d + 1e-5 S of where it was, d its distance from the bone: the rest pose
/// is the one that the coordinates invert, up to rounding in the curve and in the angles.
void ExpectRebuiltAtRest(Rig& rig, const char* name) {
  Skin skin(rig);
  skin.SetMesh(rig.Tube(kTubeRadius, 5, 12));
  skin.Attach();
  const std::vector<Point3> points = skin.Deform(kRestTime, kDeformAll);
  const float tolerance = 4e-3f * kTubeRadius + 1e-5f * rig.Size();
  for (std::size_t i = 0; i < points.size(); ++i) {
    ASSERT_LE(Distance(points[i], skin.rest[i]), tolerance) << name << ", point " << i;
  }
  int flexible = 0;
  for (const VertexAttachment& attachment : skin.set.attachments)
    flexible += attachment.IsFlexible();
  EXPECT_GT(flexible, std::ssize(points) / 2) << name << ": most points lie along a bone";
}

TEST(Skin, AttachedAtRestRebuildsEveryPointWithAllStages) {
  for (const ChainCase& chain : Chains()) {
    Rig rig;
    rig.Chain(chain.places, chain.orientation);
    ExpectRebuiltAtRest(rig, chain.name);
  }
  Rig rig;
  Branched(rig);
  ExpectRebuiltAtRest(rig, "branched");
}

TEST(Skin, FollowsTheWholeSkeletonRigidlyOrStaysWithTheRoot) {
  Rig rig;
  Branched(rig);
  Skin skin(rig);
  skin.SetMesh(rig.Tube(kTubeRadius, 4, 10));
  skin.Attach();
  skin.Deform(kRestTime, kDeformAll);

  const Matrix3 carried =
      RotateYMatrix(0.7f) * RotateZMatrix(-0.3f) * TranslationMatrix({40, -25, 10});
  // The top node's turn, taken before its rest transform, carries the skeleton as a whole.
  rig.PoseOne(kPoseTime, 0, rig.rest[0] * carried * Inverse(rig.rest[0]));
  skin.NodesMoved();

  const float tolerance = 4e-3f * kTubeRadius + 1e-5f * rig.Size();
  const std::vector<Point3> followed = skin.Deform(kPoseTime, kDeformAll);
  for (std::size_t i = 0; i < followed.size(); ++i) {
    ASSERT_LE(Distance(followed[i], skin.rest[i] * carried), tolerance) << "point " << i;
  }
  skin.set.MarkAllLinksChanged();
  const std::vector<Point3> kept = skin.Deform(kPoseTime, kDeformAll, true);
  EXPECT_LE(FarthestApart(kept, skin.rest), tolerance);
}

/// How far a point has turned about the bone from where it was, in degrees, looking along `axis`.
float TurnAbout(const Point3& from, const Point3& to, const Point3& axis) {
  const Point3 a = Normalize(from - axis * Dot(from, axis));
  const Point3 b = Normalize(to - axis * Dot(to, axis));
  return Degrees(std::atan2(Dot(Cross(a, b), axis), Dot(a, b)));
}

TEST(Skin, BendingKeepsEachPointItsDistanceSquareToTheCurve) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 90}, {0, 0, 120}});
  Skin skin(rig);
  skin.SetMesh(rig.Tube(kTubeRadius, 6, 12));
  skin.Attach();
  skin.Deform(kRestTime, kBendOnly);
  rig.Pose(kPoseTime, {{},
                       RotateXMatrix(Radians(70)),
                       RotateYMatrix(Radians(-40)) * RotateZMatrix(0.5f),
                       RotateXMatrix(Radians(-100))});
  skin.NodesMoved();
  const std::vector<Point3> points = skin.Deform(kPoseTime, kBendOnly);
  ASSERT_GT(FarthestApart(points, skin.rest), rig.Size() / 2);

  const float size = rig.Size();
  int checked = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const VertexAttachment& attachment = skin.set.attachments[i];
    if (!attachment.IsFlexible()) continue;
    const auto [centre, tangent] = skin.LinkOf(static_cast<int>(i)).curve.At(attachment.u);
    const Point3 spoke = points[i] - centre;
    EXPECT_NEAR(Length(spoke), attachment.distance, 1e-4f * attachment.distance + 1e-6f * size)
        << "point " << i;
    EXPECT_NEAR(std::asin(Dot(Normalize(spoke), Normalize(tangent))), 0.0f, 3e-3f) << "point " << i;
    ++checked;
  }
  EXPECT_GT(checked, std::ssize(points) / 2);
}

// A twist of more than a turn places the point where the same twist less whole turns does.
TEST(Skin, ATwistPastAWholeTurnIsThatTwistLessTheTurns) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {40, 0, 0}, {80, 0, 0}});
  Skin skin(rig);
  Link& link = *skin.tree->table.Get(2);
  const VertexAttachment attachment{
      .weight = 1.0f, .distance = kTubeRadius, .angle = 30.0f, .u = 0.5f, .linkIndex = 2};
  const auto twisted = [&](float degrees) {
    link.twistCurve = {degrees, degrees, degrees, degrees};
    return link.DeformPointBasic(attachment, kDeformAll).point;
  };
  for (const auto& [many, few] : {std::pair{725.0f, 5.0f}, {-725.0f, -5.0f}, {1085.0f, 5.0f}}) {
    EXPECT_LT(Distance(twisted(many), twisted(few)), 1e-4f) << many;
    EXPECT_GT(Distance(twisted(few), twisted(0.0f)), 0.4f) << few;
  }
}

TEST(Skin, TwistingAMiddleNodeTurnsTheRingAtItsJointHalfAsFar) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {40, 0, 0}, {80, 0, 0}, {120, 0, 0}});
  Skin skin(rig);
  // A ring just before node 2, and one just after it.
  Mesh mesh;
  for (const float x : {79.9f, 80.1f}) {
    for (int k = 0; k < 8; ++k) {
      const float angle = Radians(45.0f * static_cast<float>(k));
      mesh.vertices.push_back({x, kTubeRadius * std::cos(angle), kTubeRadius * std::sin(angle)});
    }
  }
  skin.SetMesh(mesh);
  skin.Attach();
  skin.Deform(kRestTime, kBendOnly);
  rig.PoseOne(kPoseTime, 2, RotateXMatrix(Radians(60)));
  skin.NodesMoved();
  const std::vector<Point3> points = skin.Deform(kPoseTime, kBendOnly);
  for (std::size_t i = 0; i < points.size(); ++i) {
    ASSERT_TRUE(skin.set.attachments[i].IsFlexible()) << "point " << i;
    EXPECT_NEAR(TurnAbout(skin.rest[i] - Point3{80, 0, 0}, points[i] - Point3{80, 0, 0}, {1, 0, 0}),
                30.0f, 0.2f)
        << "point " << i;
  }
}

// A figure's pelvis sits on its body node, so the bone between them has no length at rest. In a
// walk the pelvis drifts a little off the body node, and the upper body, torso and arms, hangs
// below it. A drift that carries everything above it along must carry the skin along unchanged,
// however the short gap between the two nodes happens to point; and bending one arm at the
// shoulder and the elbow leaves the torso and the other arm as they were.
TEST(Skin, AZeroBoneThatDriftsCarriesTheUpperBodyAlongUnbent) {
  Rig rig;
  const int body = rig.Add(-1, TranslationMatrix({0, 0, 100}));
  const int pelvis = rig.Add(body, TranslationMatrix({0, 0, 100}));
  const int spine = rig.Add(pelvis, TranslationMatrix({0, 0, 130}));
  const int chest = rig.Add(spine, TranslationMatrix({0, 0, 160}));
  rig.Add(chest, TranslationMatrix({0, 0, 180}));
  std::vector<int> shoulders;
  for (const float side : {1.0f, -1.0f}) {
    const int shoulder = rig.Add(chest, TranslationMatrix({side * 15, 0, 158}));
    const int elbow = rig.Add(shoulder, TranslationMatrix({side * 45, 0, 156}));
    rig.Add(elbow, TranslationMatrix({side * 75, 0, 156}));
    shoulders.push_back(shoulder);
  }
  Mesh mesh = rig.Tube(kTubeRadius, 4, 10);
  // The bone of no length gives its rings no radius: they all lie on the pelvis.
  std::erase(mesh.vertices, rig.Place(pelvis));
  Skin skin(rig);
  skin.SetMesh(std::move(mesh));
  skin.Attach();
  skin.Deform(kRestTime, kDeformAll);

  // The right arm bends 60 degrees at the shoulder and 60 more at the elbow.
  const int bentShoulder = shoulders[1];
  const Point3 drift{0.4f, -0.3f, 0.2f};
  std::vector<Matrix3> turns(rig.nodes.size());
  turns[pelvis] = TranslationMatrix(drift);
  turns[bentShoulder] = RotateYMatrix(-1.0472f);
  turns[bentShoulder + 1] = RotateYMatrix(-1.0472f);
  rig.Pose(kPoseTime, turns);
  skin.NodesMoved();
  const std::vector<Point3> points = skin.Deform(kPoseTime, kDeformAll);

  // A rigid move changes nothing but rounding: the tolerance of the rest pose.
  const float tolerance = 4e-3f * kTubeRadius + 1e-5f * rig.Size();
  const std::vector<const Node*> bentArm = {rig.nodes[bentShoulder], rig.nodes[bentShoulder + 1],
                                            rig.nodes[bentShoulder + 2]};
  int checked = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (std::ranges::find(bentArm, skin.LinkOf(static_cast<int>(i)).node) != bentArm.end()) {
      continue;
    }
    ASSERT_LE(Distance(points[i], skin.rest[i] + drift), tolerance)
        << "point " << i << " on " << skin.LinkOf(static_cast<int>(i)).name;
    ++checked;
  }
  EXPECT_GT(checked, std::ssize(points) / 2);
}

TEST(Skin, DeformsOnlyThePointsOfChangedLinks) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 90}, {0, 0, 120}, {0, 0, 150}});
  Skin skin(rig);
  skin.SetMesh(rig.Tube(kTubeRadius, 3, 6));
  skin.Attach();
  rig.Pose(kPoseTime, {});
  skin.NodesMoved();
  skin.Deform(kPoseTime, kDeformAll);
  // A point out of place shows whether its link was rebuilt.
  const Point3 unset{-1, -1, -1};
  skin.set.points.assign(skin.set.points.size(), unset);
  Interval valid = kForever;
  EXPECT_FALSE(skin.tree->update(kPoseTime, valid, false, kDeformAll));
  EXPECT_FALSE(skin.set.Deform(skin.object, *skin.tree, kPoseTime, kDeformAll));
  EXPECT_EQ(skin.object->Points()[0], unset) << "unchanged points are only copied";

  Matrix3 end = rig.nodes[5]->GetNodeTM(kPoseTime);
  end.SetTranslation({10, 0, 150});
  SetAnimating(true);
  rig.nodes[5]->SetNodeTM(kPoseTime, end);
  SetAnimating(false);
  skin.tree->invalidate_node(rig.nodes[5]);
  const std::vector<Point3> points = skin.Deform(kPoseTime, kDeformAll);
  int kept = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool moved = skin.tree->changed[skin.set.attachments[i].AbsoluteIndex()];
    EXPECT_EQ(points[i] == unset, !moved) << "point " << i;
    kept += points[i] == unset;
  }
  EXPECT_GT(kept, 0) << "the links far from the moved node are left alone";
}

TEST(JointPlane, PressesAPointBehindItOntoItAndALittleOutward) {
  const JointPlane plane{.enabled = true, .point = {0, 0, 0}, .normal = {0, 0, 1}};
  // Offset (3, 0, -4): in the plane (3, 0, 0), pushed out by 2 * 5 / (5 + 3).
  const Point3 p{3, 0, -4};
  EXPECT_EQ(plane.SignedDistance(p), -4.0f);
  EXPECT_EQ(plane.Correct(p, 1.0f), (Point3{3.75f, 0, 0}));
  EXPECT_EQ(plane.Correct(p, 0.5f), (Point3{3.375f, 0, -2}));
  // A point bulged far out, whose squared lengths pass the floats, is pressed the same way.
  const Point3 pressed = plane.Correct(p * 3e21f, 1.0f);
  EXPECT_NEAR(pressed.x, 3.75f * 3e21f, 1e16f);
  EXPECT_EQ(pressed.y, 0.0f);
  EXPECT_EQ(pressed.z, 0.0f);
  EXPECT_TRUE(plane.NotBeyond({1, 1, 1e-6f}));
  EXPECT_FALSE(plane.NotBeyond({1, 1, 1e-5f}));
  EXPECT_TRUE(LiesBetween(plane, {.point = {0, 0, 10}, .normal = {0, 0, 1}}, {2, 2, 0}));
}

}  // namespace
}  // namespace vantor::carnelle
