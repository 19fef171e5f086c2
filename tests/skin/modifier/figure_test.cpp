// A tube round a leg of a walking figure of the figure plug-in, which the skin reaches only
// through the scene's nodes.

#include <algorithm>
#include <cmath>
#include <functional>

#include "tests/skin/skin_fixture.h"
#include "tests/support/skin_stretch.h"

namespace vantor::carnelle {
namespace {

using app::View;

/// From the left hip to above the ankle, inside the leg's segments.
constexpr Point3 kHip{20.4f, -2, 200};
constexpr Point3 kAnkle{20.4f, -2, 25};
/// Wide enough that the inside of the thigh lies nearer to the middle of the body than to the leg.
constexpr float kLegRadius = 12;
constexpr int kAttachOptionsDialog = 165;

class SkinOnFigure : public SkinTest {
 protected:
  SkinOnFigure() : SkinTest({.linked = {&SkinModDesc()}, .modules = {"tav"}}) {
    driver.Create("Tavel");
    driver.Drag(View::kFront, {}, {0, 0, 381});
    ImportTube("Leg", TubeObj(kHip, kAnkle, kLegRadius, 36, 12));
    skin = &ApplySkin();
    driver.Click(static_cast<int>(Page::kMain), "1004");
    driver.Press(View::kFront, {0, 0, 212});
  }

  /// The link of the bone from the figure's body node down to its footsteps node, which runs
  /// through the middle of the figure.
  int FootstepsLink() const {
    for (const Link* link : skin->linkTree->table) {
      if (link->node && link->node->Name() == "Tavel01 Footsteps") return link->tableIndex;
    }
    return 0;
  }

  /// Turns that link's switch on the link page, and attaches again from the main page.
  void ToggleFootstepsLink() {
    SelectLinkAt(View::kFront, {0, 0, 60});
    ASSERT_TRUE(skin->linkTree->is_selected(FootstepsLink()));
    driver.Click(static_cast<int>(Page::kLink), "1025");
    driver.Level(0);
    driver.WhenWaiting([&] { driver.Click(kAttachOptionsDialog, "ok"); });
    driver.Click(static_cast<int>(Page::kMain), "5050");
  }

  /// Eight walking footsteps and their motion, laid on the figure's pages.
  void Walk() {
    driver.Select({"Tavel01 Footsteps"});
    driver.Panel(app::PanelTab::kMotion);
    driver.Click("footstep_creation", "walk");
    driver.WhenWaiting([&] {
      driver.Set("multiple_footsteps", "count", 8);
      driver.Click("multiple_footsteps", "ok");
    });
    driver.Click("footstep_creation", "several");
    driver.Click("footstep_operations", "make-motion");
  }

  std::vector<Point3> LegJoints() {
    std::vector<Point3> joints;
    for (const char* node : {"Tavel01 Left Leg", "Tavel01 Left Leg1", "Tavel01 Left Foot"}) {
      joints.push_back(driver.NodeNamed(node).GetNodeTM(0).Translation());
    }
    return joints;
  }

  int PointsOnLink(int link) {
    return static_cast<int>(std::ranges::count(SetOn("Leg", *skin).attachments, link,
                                               &VertexAttachment::AbsoluteIndex));
  }

  /// The figure plug-in sets no keys yet from its pages, so the figure is posed as a whole.
  void Pose(const std::string& node, const std::function<void()>& transform) {
    driver.Select({node});
    driver.Center(TransformCenter::kPivot);
    transform();
  }

  const Mesh& RestMesh() {
    return dynamic_cast<TriObject&>(driver.NodeNamed("Leg").GetObject()).GetRenderMesh(0);
  }

  SkinMod* skin = nullptr;
};

TEST_F(SkinOnFigure, TheFootstepsGiveNoBoneUntilTheirLinkIsSwitchedOn) {
  ASSERT_NE(skin->linkTree, nullptr);
  const Link& footsteps = *skin->linkTree->table.Get(FootstepsLink());
  EXPECT_EQ(footsteps.name, "Tavel01 Footsteps.lnk");
  EXPECT_EQ(footsteps.state, LinkState::kDegenerate);
  EXPECT_EQ(PointsOnLink(FootstepsLink()), 0);
  // Within 2e-3 of the points' distance from the bone, the error of measuring them on its curve.
  const std::vector<Point3> rest = RestPointsOf("Leg");
  ExpectUnmovedWithin(PointsOf("Leg", 0), rest, 2e-3f * kLegRadius);

  // The inside of the thigh lies nearer to the footsteps' bone than to its own.
  ToggleFootstepsLink();
  EXPECT_EQ(footsteps.state, LinkState::kActive);
  EXPECT_GT(PointsOnLink(FootstepsLink()), 0);
}

TEST_F(SkinOnFigure, TheLegWalksWithoutSpikes) {
  Walk();
  const int end = scene.timeline.range.end / GetTicksPerFrame();
  ASSERT_GT(end, 60);
  for (int frame = 0; frame <= end; frame += 5) {
    EXPECT_LT(WorstStretch(RestMesh(), WorldPointsOf("Leg", static_cast<float>(frame))), 1.5f)
        << "frame " << frame;
  }
}

TEST_F(SkinOnFigure, TheLegFollowsBendsAndStepsWithoutSpikes) {
  ASSERT_NE(skin->linkTree, nullptr);
  const std::vector<std::function<void()>> poses = {
      [&] { Pose("Tavel01 Left Leg1", [&] { driver.Rotate(app::Axis::kX, 70); }); },
      [&] { Pose("Tavel01 Left Leg", [&] { driver.Rotate(app::Axis::kX, -40); }); },
      [&] { Pose("Tavel01", [&] {
              driver.Move({0, -150, 0});
            }); },
  };
  std::vector<Point3> before = WorldPointsOf("Leg");
  std::vector<Point3> leg = LegJoints();

  for (std::size_t pose = 0; pose < poses.size(); ++pose) {
    poses[pose]();
    const std::vector<Point3> points = WorldPointsOf("Leg");
    ASSERT_TRUE(std::ranges::all_of(points, [](Point3 p) { return std::isfinite(Length(p)); }));
    EXPECT_LT(WorstStretch(RestMesh(), points), 2.5f) << "pose " << pose;
    // The tube lies along the leg, and goes where its joints go.
    const std::vector<Point3> legNow = LegJoints();
    ASSERT_GT(FarthestApart(legNow, leg), 10) << "pose " << pose;
    EXPECT_GT(FarthestApart(points, before), 0.7f * FarthestApart(legNow, leg)) << "pose " << pose;
    before = points;
    leg = legNow;
  }
}

TEST_F(SkinOnFigure, DeletingTheFigureOrOneOfItsNodesIsSafeAndUndone) {
  Pose("Tavel01 Left Leg1", [&] { driver.Rotate(app::Axis::kX, 70); });
  const std::vector<Point3> bent = WorldPointsOf("Leg");
  for (const std::string node : {"Tavel01 Left Foot", "Tavel01"}) {
    driver.Select({node});
    driver.Delete();
    EXPECT_EQ(skin->linkTree, nullptr) << node;
    EXPECT_EQ(PointsOf("Leg"), RestPointsOf("Leg"));
    driver.Undo();
    ASSERT_NE(skin->linkTree, nullptr) << node;
    for (int slot = 0; slot < skin->NumRefs(); ++slot) {
      const auto* target = dynamic_cast<const Node*>(skin->GetReference(slot));
      EXPECT_TRUE(!target || target->InScene()) << slot;
    }
    EXPECT_LE(FarthestApart(WorldPointsOf("Leg"), bent), 1e-4f) << node;
    driver.Redo();
    EXPECT_EQ(skin->linkTree, nullptr);
    driver.Undo();
  }
}

}  // namespace
}  // namespace vantor::carnelle
