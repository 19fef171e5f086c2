// Muscles move the skin of their link as the links that their targets hang on move against it, and
// reach along the chain as far as their limits say.

#include <gmock/gmock.h>

#include "skin/deform/muscles/muscle_term.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

constexpr float kTubeRadius = 5.0f;

/// Six nodes in a line: links 1 to 5 are its bones, link 0 the top.
class MuscleChainTest : public testing::Test {
 protected:
  MuscleChainTest() {
    rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 90}, {0, 0, 120}, {0, 0, 150}});
    skin = std::make_unique<Skin>(rig);
    skin->SetMesh(rig.Tube(kTubeRadius, 6, 12));
  }

  Link& At(int index) const { return *skin->tree->table.Get(index); }

  /// How far each point of the pose moves when muscles are added to the other stages. The rings
  /// are measured only when links move, so each stage is evaluated afresh.
  std::vector<float> MuscleShifts(TimeValue t) {
    const std::vector<Point3> without = skin->DeformAfresh(t, kNoMuscles);
    const std::vector<Point3> with = skin->DeformAfresh(t, kDeformAll);
    std::vector<float> shifts(with.size());
    for (std::size_t i = 0; i < with.size(); ++i) shifts[i] = Distance(with[i], without[i]);
    return shifts;
  }

  Rig rig;
  std::unique_ptr<Skin> skin;
};

TEST(Muscle, ChangesNothingAtRestNorOutsideItsReachWhenPosed) {
  // Only the targets inside a bend lie along the second link. The second link holds the others at
  // its start, where they do not meet the first link's point, and they measure from what they
  // measured at rest. On a straight chain that is every target.
  struct Case {
    const char* name;
    bool bent;
    int sections;
    int points;
    float distance;  ///< 0 for the default, the mean distance of the link's points.
  };
  const std::vector<Point3> straight = {{0, 0, 0},  {0, 0, 30},  {0, 0, 60},
                                        {0, 0, 90}, {0, 0, 120}, {0, 0, 150}};
  const std::vector<Point3> inBend = {{0, 0, 0},   {0, 0, 30},  {0, 0, 60},
                                      {0, 30, 60}, {0, 60, 60}, {0, 90, 60}};
  for (const auto& [name, bent, sections, points, distance] :
       {Case{"straight, default targets", false, 2, 6, 0.0f},
        Case{"bent, default targets", true, 2, 6, 0.0f},
        Case{"bent, a ring of twelve", true, 1, 12, 15.0f}}) {
    SCOPED_TRACE(name);
    Rig rig;
    rig.Chain(bent ? inBend : straight);
    Skin skin(rig);
    skin.SetMesh(rig.Tube(kTubeRadius, 6, 12));
    skin.Attach();
    skin.AddMuscle(2, 3, sections, points, distance);
    skin.Attach();
    const auto shifts = [&](TimeValue t) {
      const std::vector<Point3> without = skin.DeformAfresh(t, kNoMuscles);
      const std::vector<Point3> with = skin.DeformAfresh(t, kDeformAll);
      std::vector<float> apart(with.size());
      for (std::size_t i = 0; i < with.size(); ++i) apart[i] = Distance(with[i], without[i]);
      return apart;
    };
    // At rest each target measures the pose that it measured at rest, so what is left is rounding:
    // a few ulps of angles below 180 degrees and of a ratio, on spokes of a few tube radii, far
    // below the bound that the skin keeps at rest.
    const float tolerance = 4e-3f * kTubeRadius + 1e-5f * rig.Size();
    EXPECT_THAT(shifts(kRestTime), testing::Each(testing::Le(tolerance)));

    rig.PoseOne(kPoseTime, 2, RotateXMatrix(Radians(-50)));
    skin.NodesMoved();
    const std::vector<float> posed = shifts(kPoseTime);
    float largest = 0.0f;
    for (std::size_t i = 0; i < posed.size(); ++i) {
      const int link = skin.set.attachments[i].AbsoluteIndex();
      if (link == 2) {
        largest = std::max(largest, posed[i]);
      } else {
        EXPECT_LE(posed[i], tolerance) << "point " << i << " on link " << link;
      }
    }
    EXPECT_GT(largest, 1.0f) << "the muscle pulls its own link's skin";
  }
}

TEST_F(MuscleChainTest, ATargetLeftOnItsOwnLinkMeasuresNothingWhateverItMeasuredAtRest) {
  skin->AddMuscle(2, 3);
  MuscleTarget target = At(2).muscle.sections.front().targets.front();
  ASSERT_GT(target.restStretch, 1.0f) << "the second link holds it at its start, farther out";
  target.attach[1].linkIndex = 2;
  target.Measure(skin->tree->table);
  EXPECT_EQ(target.bend, 0.0f);
  EXPECT_EQ(target.twist, 0.0f);
  EXPECT_EQ(target.stretch, 1.0f);
}

TEST_F(MuscleChainTest, ReachesDownToTheNextMuscleAndSplitsFromItHalfway) {
  skin->tree->make_muscle_sections(EditMode::kCurrent, 4, 1, 6, 60);
  skin->tree->make_muscle_sections(EditMode::kCurrent, 1, 2, 6, 60);
  skin->tree->set_muscle_limit(2.5f, EditMode::kCurrent, 1, ChainDirection::kDown);
  const LinkMuscle& top = At(1).muscle;
  EXPECT_EQ(top.downPartner, std::nullopt) << "link 4 is three links down";
  EXPECT_EQ(At(2).muscle.upPartner, 1);
  EXPECT_EQ(At(3).muscle.upPartner, 1);
  EXPECT_EQ(At(3).muscle.upDistance, 2);

  At(1).AutoMuscleLimit(ChainDirection::kDown, true);
  EXPECT_FLOAT_EQ(top.bendReach.upper, 3.0f + At(4).muscle.sections.front().position);
  EXPECT_EQ(top.downPartner, 4);
  EXPECT_EQ(top.downDistance, 3);
  EXPECT_EQ(At(4).muscle.upPartner, 1);

  // Each keeps the link next to it: link 2 lies within 1.999 of link 1, link 3 within -0.999 of
  // link 4.
  At(1).AutoMuscleLimit(ChainDirection::kDown, false);
  EXPECT_FLOAT_EQ(At(4).muscle.bendReach.lower, -0.999f);
  EXPECT_FLOAT_EQ(top.bendReach.upper, 1.999f);
  EXPECT_EQ(top.downPartner, std::nullopt);
  EXPECT_EQ(At(4).muscle.upPartner, std::nullopt);
  EXPECT_EQ(At(2).muscle.upPartner, 1);
  EXPECT_EQ(At(2).muscle.downPartner, std::nullopt);
  EXPECT_EQ(At(3).muscle.upPartner, std::nullopt);
  EXPECT_EQ(At(3).muscle.downPartner, 4);
}

TEST_F(MuscleChainTest, AJoinedChainPullsAcrossTheLinksBetween) {
  skin->AddMuscle(2, 3);
  skin->AddMuscle(4, 5, 1);
  skin->tree->set_muscle_limit(2.5f, EditMode::kCurrent, 2, ChainDirection::kDown);
  ASSERT_EQ(At(2).muscle.downPartner, 4);
  ASSERT_EQ(At(3).muscle.upPartner, 2);
  skin->Attach();
  rig.PoseOne(kPoseTime, 2, RotateXMatrix(Radians(60)));
  skin->NodesMoved();
  const std::vector<float> shifts = MuscleShifts(kPoseTime);
  float onLinkBetween = 0.0f;
  for (std::size_t i = 0; i < shifts.size(); ++i) {
    if (skin->set.attachments[i].AbsoluteIndex() == 3) {
      onLinkBetween = std::max(onLinkBetween, shifts[i]);
    }
  }
  EXPECT_GT(onLinkBetween, 0.1f);
}

TEST_F(MuscleChainTest, SectionsMadeAgainStayInOrder) {
  musc& tree = *skin->tree;
  tree.make_muscle_sections(EditMode::kCurrent, 2, 3, 6, 60);
  tree.make_muscle_sections(EditMode::kCurrent, 2, 1, 6, 60);
  const std::vector<MuscleSection>& sections = At(2).muscle.sections;
  ASSERT_EQ(sections.size(), 4u);
  EXPECT_TRUE(std::ranges::is_sorted(sections, {}, &MuscleSection::position));
}

TEST(MuscleRings, OneTargetFillsTheRingAndNoneLeavesItNeutral) {
  std::vector<float> ring(60, MuscleSection::kUnset);
  ring[17] = 12.5f;
  MuscleSection::InterpolateRing(ring);
  EXPECT_THAT(ring, testing::Each(12.5f));
  std::ranges::fill(ring, MuscleSection::kUnset);
  MuscleSection::InterpolateRing(ring);
  EXPECT_THAT(ring, testing::Each(0.0f));
}

TEST(MuscleRings, TwoTargetsEaseFromOneToTheOther) {
  std::vector<float> ring(8, MuscleSection::kUnset);
  ring[0] = 0.0f;
  ring[4] = 8.0f;
  MuscleSection::InterpolateRing(ring);
  // Both slopes are 0, so each half is the ease 3t^2 - 2t^3.
  EXPECT_THAT(ring, testing::Pointwise(testing::FloatNear(1e-4f),
                                       std::vector<float>{0, 1.25f, 4, 6.75f, 8, 6.75f, 4, 1.25f}));
}

TEST(MuscleReach, ASingleSectionActsFullyAtItsPlaceAndFadesToTheLimits) {
  const MuscleReach reach;
  for (const auto& [x, weight] : {std::pair{0.0f, 0.0f},
                                  {0.5f, 1.0f},
                                  {1.0f, 0.0f},
                                  {0.25f, 0.5f},
                                  {-0.1f, 0.0f},
                                  {1.1f, 0.0f}}) {
    EXPECT_FLOAT_EQ(reach.WeightAt(x, 0.5f), weight) << "at " << x;
  }
}

TEST(MuscleApply, StretchesThenTurnsTheSpokeAboutItsPlaceOnTheCurve) {
  const BasicDeformation basic{.point = {2, 0, 5}, .centre = {0, 0, 5}, .tangent = {0, 0, 3}};
  EXPECT_EQ(MuscleApply(basic, {}), basic.point);
  const auto near = [](const Point3& a, const Point3& b) { return Distance(a, b) < 1e-5f; };
  EXPECT_PRED2(near, MuscleApply(basic, {.stretch = 1.5f}), (Point3{3, 0, 5}));
  EXPECT_PRED2(near, MuscleApply(basic, {.twist = 90.0f}), (Point3{0, 2, 5}));
  // Bending turns the spoke about spoke x tangent, which here is -y: towards the tangent.
  EXPECT_PRED2(near, MuscleApply(basic, {.bend = 90.0f}), (Point3{0, 0, 7}));
}

}  // namespace
}  // namespace vantor::carnelle
