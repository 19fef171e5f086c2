// Cross-sections widen the skin by the weighted sum of their rings, and radial scale by a factor:
// with every ring at 2, or every link scaled by 2, the skin stands twice as far from every bone.

#include <gmock/gmock.h>

#include "skin/deform/math/angles.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

constexpr float kTubeRadius = 4.0f;
constexpr float kAllowedShare = 1e-3f;

void SetAllKeys(musc& tree, float radius) {
  for (Link& link : tree.links) {
    for (CrossSectionList& list : link.sections) {
      for (SectionGroup& group : list.groups) {
        for (CrossSection& section : group.sections) {
          for (int point = 0; point < section.PointCount(); ++point) {
            if (section.IsKey(point)) section.SetKey(point, radius);
          }
          section.InterpolateKeys();
        }
      }
    }
  }
  tree.invalidate_all();
}

void ScaleAllLinks(musc& tree, float scale) {
  for (int index = 0; index < tree.table.Count(); ++index) tree.selected.Set(index);
  tree.set_radial_scale(scale, EditMode::kSelected, 0);
}

TEST(CrossSections, EveryRingAtTwoOrEveryLinkScaledByTwoDoublesTheDistanceLeafIncluded) {
  for (const auto widen : {+[](musc& tree) { SetAllKeys(tree, 2.0f); },
                           +[](musc& tree) { ScaleAllLinks(tree, 2.0f); }}) {
    Rig rig;
    rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 10, 55}, {10, 20, 75}, {10, 30, 95}});
    Skin skin(rig);
    skin.SetMesh(rig.Tube(kTubeRadius, 6, 8));
    skin.Attach();
    widen(*skin.tree);
    rig.Pose(kPoseTime, {{}, RotateXMatrix(0.6f), RotateYMatrix(-0.9f), RotateXMatrix(0.4f)});
    skin.NodesMoved();
    const std::vector<Point3> points = skin.Deform(kPoseTime, kWithSections);
    bool leafChecked = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const VertexAttachment& attachment = skin.set.attachments[i];
      if (!attachment.IsFlexible()) continue;
      const Link& link = skin.LinkOf(static_cast<int>(i));
      const float distance = Distance(points[i], link.curve.At(attachment.u).value);
      ASSERT_NEAR(distance, 2.0f * attachment.distance, kAllowedShare * 2.0f * attachment.distance)
          << "point " << i << " at u " << attachment.u;
      leafChecked = leafChecked || !link.firstChild;
    }
    EXPECT_TRUE(leafChecked);
  }
}

TEST(CrossSections, AGroupActsFullyAtItsPoseAndNotFromItsAngleOn) {
  const Quaternion pose = Quaternion::FromAxisDegrees({1, 2, 3}, 40.0f);
  CrossSectionList list;
  list.Rebuild(2, 4, 36, pose, kMinimumRadius, kMaximumRadius);
  const Point3 axis{-2, 1, 0.5f};
  // x = cos(60 / 2) - cos(120 / 2), and the weight (x / (1 - 0.5))^2.5.
  const float halfWay = std::pow((std::cos(Radians(30)) - 0.5f) * 2.0f, 2.5f);
  for (const auto& [degrees, weight, tolerance] : {std::tuple{0.0f, 1.0f, 1e-6f},
                                                   {60.0f, halfWay, 1e-4f},
                                                   {120.0f, 0.0f, 1e-6f},
                                                   {150.0f, 0.0f, 0.0f},
                                                   {-170.0f, 0.0f, 0.0f}}) {
    EXPECT_NEAR(list.GroupWeights(Quaternion::FromAxisDegrees(axis, degrees) * pose), weight,
                tolerance)
        << degrees << " degrees away";
  }
}

TEST(CrossSections, WeightsOfALinkAreMadeToSumToOne) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}});
  Skin skin(rig);
  Link& link = *skin.tree->table.Get(2);
  auto& [own, joint] = link.sections;
  for (const auto& [strength, first, second] :
       {std::tuple{0.3f, 0.3f + 0.4f, 0.3f}, {0.75f, 0.5f, 0.5f}}) {
    own.groups[0].bulge.strength = joint.groups[0].bulge.strength = strength;
    link.NormalizeBulgeWeights();
    EXPECT_NEAR(own.groups[0].bulge.weight, first, 1e-6f) << "strength " << strength;
    EXPECT_NEAR(joint.groups[0].bulge.weight, second, 1e-6f) << "strength " << strength;
  }
}

TEST(CrossSections, KeysAreInterpolatedAroundTheRing) {
  CrossSection ring;
  ring.InitAt(0.5f, 36);
  ring.SetKeyAtAngle(-90.0f, 2.0f);
  EXPECT_TRUE(ring.IsKey(27));
  for (int point = 0; point < 36; ++point) EXPECT_NEAR(ring.Radius(point), 2.0f, 2e-4f);
  ring.RemoveKey(27);
  for (int point = 0; point < 36; ++point) EXPECT_NEAR(ring.Radius(point), 1.0f, 2e-4f);

  // An ease from 1 at point 0 to 2 at point 18 and back, level at both keys. Keys and points are
  // each truncated to a step.
  ring.SetKeyAtAngle(360.0f, 1.0f);
  ring.SetKeyAtAngle(180.0f, 2.0f);
  ASSERT_TRUE(ring.IsKey(0) && ring.IsKey(18));
  for (int point = 1; point < 18; ++point) {
    const float t = static_cast<float>(point) / 18.0f;
    const float ease = 1.0f + t * t * (3.0f - 2.0f * t);
    EXPECT_NEAR(ring.Radius(point), ease, 2.0f * ring.step + 1e-6f) << "point " << point;
    EXPECT_EQ(ring.radii[point], ring.radii[36 - point]) << "point " << point;
  }
}

TEST(CrossSections, ALoneKeyAtTheMinimumLeavesTheOtherPointsInterpolated) {
  CrossSection ring;
  ring.InitAt(0.0f, 12);
  ring.SetKeyAtAngle(0.0f, ring.minimum);
  for (int point = 1; point < 12; ++point) EXPECT_EQ(ring.radii[point], -1) << "point " << point;
}

TEST(CrossSections, ANewRangeKeepsKeysWithinIt) {
  CrossSection ring;
  ring.InitAt(0.0f, 8);
  ring.SetKeyAtAngle(0.0f, 3.5f);
  ring.SetKeyAtAngle(180.0f, 0.5f);
  ring.SetRadiusRange(kMinimumRadius, kMaximumRadius);
  EXPECT_NEAR(ring.Radius(0), kMaximumRadius, 1e-3f);
  EXPECT_NEAR(ring.Radius(4), 0.5f, 1e-3f);
  for (int point = 0; point < 8; ++point) EXPECT_LE(ring.Radius(point), kMaximumRadius + 1e-3f);
}

TEST(CrossSections, ARebuiltListHasOneRoundGroupFromStartToEnd) {
  CrossSectionList list;
  list.Rebuild(2, 4, 36, {}, kMinimumRadius, kMaximumRadius);
  ASSERT_EQ(list.groups.size(), 1u);
  EXPECT_EQ(list.groups[0].name, "default buldge 0");
  ASSERT_EQ(list.CountFirstGroup(), 2);
  EXPECT_EQ(list.Row(0).position, 0.0f);
  EXPECT_EQ(list.Row(1).position, 1.0f);
  for (int point = 0; point < 36; ++point) {
    EXPECT_EQ(list.Row(1).IsKey(point), point % 9 == 0) << "point " << point;
    EXPECT_NEAR(list.Row(1).Radius(point), 1.0f, 2e-4f);
  }
}

}  // namespace
}  // namespace vantor::carnelle
