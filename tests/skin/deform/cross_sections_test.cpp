// Cross-sections widen the skin by the weighted sum of their rings, and radial scale by a factor:
// with every ring at 2, or every link scaled by 2, the skin stands twice as far from every bone.

#include <gmock/gmock.h>

#include "skin/deform/links/radius_profile.h"
#include "skin/deform/math/angles.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

// Two levels are tested here. The first test and the copying test build a Rig and a Skin, and the
// first follows a widening through attachment, posing and deformation to the final points. The
// others work directly on the parts beneath: a CrossSection ring whose free points are
// interpolated from its keys, a CrossSectionList of groups of such rings, one link's bulge
// weights, and the span lookup of a RadiusProfile. Expected values are computed by hand in the
// tests, with tolerances that allow for rounding and stored radius steps.
constexpr float kTubeRadius = 4.0f;
// Relative to the expected distance, so near and far points are judged alike: a point expected at
// 8 may be off by 0.008.
constexpr float kAllowedShare = 1e-3f;

void SetAllKeys(musc& tree, float radius) {
  for (Link& link : tree.links) {
    for (CrossSectionList& list : link.sections) {
      for (SectionGroup& group : list.groups) {
        for (CrossSection& section : group.sections) {
          for (int point = 0; point < section.PointCount(); ++point) {
            // Rewrites only points that are keys already, so each ring keeps its key layout. The
            // points between them are recomputed once per ring, after its last key is set.
            if (section.IsKey(point)) section.SetKey(point, radius);
          }
          section.InterpolateKeys();
        }
      }
    }
  }
  // The radii were written straight into the rings, so the whole tree is invalidated before the
  // next deformation.
  tree.invalidate_all();
}

void ScaleAllLinks(musc& tree, float scale) {
  // The scale is set in kSelected mode, so each table index is selected first; a link left out
  // would fail the doubling check.
  for (int index = 0; index < tree.table.Count(); ++index) tree.selected.Set(index);
  tree.set_radial_scale(scale, EditMode::kSelected, 0);
}

TEST(CrossSections, EveryRingAtTwoOrEveryLinkScaledByTwoDoublesTheDistanceLeafIncluded) {
  // The unary plus turns each captureless lambda into a plain function pointer. Two lambdas have
  // different types, and the braced list needs one common type.
  for (const auto widen : {+[](musc& tree) { SetAllKeys(tree, 2.0f); },
                           +[](musc& tree) { ScaleAllLinks(tree, 2.0f); }}) {
    Rig rig;
    rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 10, 55}, {10, 20, 75}, {10, 30, 95}});
    Skin skin(rig);
    skin.SetMesh(rig.Tube(kTubeRadius, 6, 8));
    skin.Attach();
    // Widening follows Attach because the check below takes attachment.distance as the unwidened
    // distance and doubles it.
    widen(*skin.tree);
    rig.Pose(kPoseTime, {{}, RotateXMatrix(0.6f), RotateYMatrix(-0.9f), RotateXMatrix(0.4f)});
    skin.NodesMoved();
    const std::vector<Point3> points = skin.Deform(kPoseTime, kWithSections);
    bool leafChecked = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
      const VertexAttachment& attachment = skin.set.attachments[i];
      if (!attachment.IsFlexible()) continue;
      const Link& link = skin.LinkOf(static_cast<int>(i));
      // Measured from the posed curve at the point's own u, not from its rest place, so the bends
      // do not enter into the result.
      const float distance = Distance(points[i], link.curve.At(attachment.u).value);
      ASSERT_NEAR(distance, 2.0f * attachment.distance, kAllowedShare * 2.0f * attachment.distance)
          << "point " << i << " at u " << attachment.u;
      // A link without a first child is a leaf. The flag keeps the test from passing when no
      // flexible point on a leaf was measured.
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
  // At 60 degrees the weight is (0.366 * 2)^2.5, about 0.459. The last two entries lie past the
  // 120 degree limit and allow no tolerance, so their weight must be exactly zero, whichever way
  // the turn goes.
  for (const auto& [degrees, weight, tolerance] : {std::tuple{0.0f, 1.0f, 1e-6f},
                                                   {60.0f, halfWay, 1e-4f},
                                                   {120.0f, 0.0f, 1e-6f},
                                                   {150.0f, 0.0f, 0.0f},
                                                   {-170.0f, 0.0f, 0.0f}}) {
    // The turn is applied on top of the group's own pose and about a different axis, so only the
    // angle between the two orientations may count.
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
  // Strengths of 0.3 and 0.3 sum to 0.6, and the missing 0.4 goes to the link's own group, giving
  // 0.7 and 0.3. Strengths of 0.75 and 0.75 sum to 1.5 and are divided by it, giving 0.5 each.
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
  // With 36 points a step is 10 degrees, and -90 wraps to 270, which is point 27. As the only key,
  // it sets the radius all round; once it is removed the ring returns to 1.
  EXPECT_TRUE(ring.IsKey(27));
  for (int point = 0; point < 36; ++point) EXPECT_NEAR(ring.Radius(point), 2.0f, 2e-4f);
  ring.RemoveKey(27);
  for (int point = 0; point < 36; ++point) EXPECT_NEAR(ring.Radius(point), 1.0f, 2e-4f);

  // An ease from 1 at point 0 to 2 at point 18 and back, level at both keys. Keys and points are
  // each truncated to a step.
  ring.SetKeyAtAngle(360.0f, 1.0f);
  ring.SetKeyAtAngle(180.0f, 2.0f);
  // 360 degrees wraps to point 0, and 180 / 10 gives point 18.
  ASSERT_TRUE(ring.IsKey(0) && ring.IsKey(18));
  for (int point = 1; point < 18; ++point) {
    const float t = static_cast<float>(point) / 18.0f;
    // At point 6, t is 1/3 and the ease is 1 + 1/9 * 7/3, about 1.259; at point 9 it is 1.5.
    const float ease = 1.0f + t * t * (3.0f - 2.0f * t);
    EXPECT_NEAR(ring.Radius(point), ease, 2.0f * ring.step + 1e-6f) << "point " << point;
    // Compares the stored values exactly: both halves ease between the same two keys, so point 5
    // must match point 31.
    EXPECT_EQ(ring.radii[point], ring.radii[36 - point]) << "point " << point;
  }
}

TEST(CrossSections, ALoneKeyAtTheMinimumLeavesTheOtherPointsInterpolated) {
  CrossSection ring;
  ring.InitAt(0.0f, 12);
  ring.SetKeyAtAngle(0.0f, ring.minimum);
  // The eleven points without a key must store exactly -1, even though the one key they follow
  // holds the ring's lowest radius.
  for (int point = 1; point < 12; ++point) EXPECT_EQ(ring.radii[point], -1) << "point " << point;
}

TEST(CrossSections, ANewRangeKeepsKeysWithinIt) {
  CrossSection ring;
  ring.InitAt(0.0f, 8);
  ring.SetKeyAtAngle(0.0f, 3.5f);
  ring.SetKeyAtAngle(180.0f, 0.5f);
  ring.SetRadiusRange(kMinimumRadius, kMaximumRadius);
  // The key at 3.5 comes down to the new maximum, while the one at 0.5, point 4 of 8, stays. The
  // loop below holds the interpolated points to the same limit.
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
    // Four keys spread over 36 points fall on 0, 9, 18 and 27.
    EXPECT_EQ(list.Row(1).IsKey(point), point % 9 == 0) << "point " << point;
    EXPECT_NEAR(list.Row(1).Radius(point), 1.0f, 2e-4f);
  }
}

TEST(CrossSections, TheTaggedFormGivesBackGroupsNamesBulgesAndRadii) {
  CrossSectionList list;
  list.Rebuild(3, 4, 24, Quaternion::FromAxisDegrees({0, 1, 0}, 30.0f), kMinimumRadius,
               kMaximumRadius);
  list.groups.push_back(list.groups.front());
  // Taken only after push_back, which may move the groups and would leave an earlier reference
  // dangling.
  SectionGroup& second = list.groups.back();
  second.SetName("elbow bent");
  second.bulge.strength = 0.7f;
  second.bulge.SetAngle(80.0f);
  // Changing one ring of the copy makes the groups differ in radii too, so a reader that mixed
  // them up would be caught.
  second.sections[1].SetKeyAtAngle(45.0f, 2.2f);
  ISave file;
  ASSERT_TRUE(list.WriteTagged(file));
  CrossSectionList read;
  ILoad in(file.Bytes());
  ASSERT_TRUE(read.ReadTagged(in));
  ASSERT_EQ(read.groups.size(), 2u);
  for (std::size_t g = 0; g < 2; ++g) {
    EXPECT_EQ(read.groups[g].name, list.groups[g].name);
    EXPECT_EQ(read.groups[g].orientation, list.groups[g].orientation);
    EXPECT_EQ(read.groups[g].bulge.strength, list.groups[g].bulge.strength);
    EXPECT_EQ(read.groups[g].bulge.angle, list.groups[g].bulge.angle);
    EXPECT_FLOAT_EQ(read.groups[g].bulge.cosHalf, list.groups[g].bulge.cosHalf);
    ASSERT_EQ(read.groups[g].sections.size(), 3u);
    for (std::size_t row = 0; row < 3; ++row) {
      EXPECT_EQ(read.groups[g].sections[row].position, list.groups[g].sections[row].position);
      EXPECT_EQ(read.groups[g].sections[row].radii, list.groups[g].sections[row].radii);
    }
  }
  // Cut short, it is refused.
  const std::vector<std::byte> bytes(file.Bytes().begin(), file.Bytes().end() - 2);
  ILoad cut(bytes);
  EXPECT_FALSE(CrossSectionList().ReadTagged(cut));
}

TEST(CrossSections, CopyingTheSectionsOfALeafTakesOnlyItsOwnList) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}});
  Skin from(rig);
  Skin to(rig, 5);
  from.tree->table.Get(2)->sections[kFirstList].groups[0].sections[0].SetKeyAtAngle(0.0f, 2.5f);
  Link& leaf = *to.tree->table.Get(2);
  // A copy, not a reference, so that it still holds the radii from before CopyParams for the last
  // check.
  const CrossSectionList joint = leaf.sections[kSecondList];
  leaf.CopyParams(*from.tree->table.Get(2), LinkPart::kSections, {});
  EXPECT_EQ(leaf.sections[kFirstList].Row(0).radii,
            from.tree->table.Get(2)->sections[kFirstList].Row(0).radii);
  EXPECT_EQ(leaf.sections[kSecondList].CountFirstGroup(),
            leaf.sections[kFirstList].CountFirstGroup())
      << "the lists are kept in step";
  EXPECT_EQ(leaf.sections[kSecondList].Row(0).radii, joint.Row(0).radii);
}

// A place exactly on a row belongs to the span that ends there, alone and four at once: the span
// after it would give the row's value with other rounding.
TEST(CrossSections, APlaceOnARowEndsTheSpanThatReachesIt) {
  const Link link;
  const RadiusProfile profile(link, {0.2f, 0.5f, 0.8f}, nullptr, nullptr);
  const std::array<float, 8> places = {0.0f, 0.2f, 0.3f, 0.5f, 0.51f, 0.8f, 0.9f, 1.0f};
  // Three rows make four spans: 0.2 still belongs to span 0 and 0.3 to span 1, while 0.5 ends span
  // 1 and 0.51 starts span 2.
  const std::array<int, 8> spans = {0, 0, 1, 1, 2, 2, 3, 3};
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_EQ(profile.SpanIndexAt(places[i]), spans[i]) << "at " << places[i];
  }
  // Each pass reads four places, so the number of places must stay a multiple of four or the last
  // pass would read past the array.
  for (std::size_t first = 0; first < places.size(); first += kLaneCount) {
    const Int4 four = profile.SpanIndexAt(
        Float4{places[first], places[first + 1], places[first + 2], places[first + 3]});
    for (int lane = 0; lane < kLaneCount; ++lane) {
      EXPECT_EQ(four[lane], spans[first + lane]) << "at " << places[first + lane];
    }
  }
}

}  // namespace
}  // namespace vantor::carnelle
