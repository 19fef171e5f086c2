// A bulge made in the editor for one pose of a joint, seen on the skin as the joint moves.

#include <algorithm>

#include <gmock/gmock.h>

#include "host/scene/tri_object.h"
#include "skin/deform/links/link_tree.h"
#include "tests/skin/editor/editor_fixture.h"

namespace vantor::carnelle {
namespace {

constexpr float kBentFrame = 10;

std::vector<Point3> PointsAt(app::Driver& driver, float frame) {
  driver.Time(frame);
  Node& node = driver.NodeNamed("skin");
  auto& object = static_cast<TriObject&>(node.EvalObject(driver.Host().GetTime()));
  return object.GetRenderMesh(0).vertices;
}

float FarthestMove(const std::vector<Point3>& a, const std::vector<Point3>& b) {
  float farthest = 0;
  for (std::size_t i = 0; i < a.size(); ++i) farthest = std::max(farthest, Distance(a[i], b[i]));
  return farthest;
}

/// The joint at "lower" bends by a right angle at frame 10.
void BendTheJoint(app::Driver& driver) {
  driver.Select({"lower"});
  driver.Animate(true);
  driver.Time(kBentFrame);
  driver.Rotate(app::Axis::kX, 90);
  driver.Animate(false);
  driver.Select({"skin"});
  driver.Panel(app::PanelTab::kModify);
}

TEST_F(EditorTest, ABulgeMadeForABentJointShowsOnlyWhenItIsBent) {
  BendTheJoint(driver);
  const std::vector<Point3> straight = PointsAt(driver, 0);
  const std::vector<Point3> bent = PointsAt(driver, kBentFrame);
  ASSERT_GT(FarthestMove(straight, bent), kBone / 2);

  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "move");
  driver.Click(204, "new-group");
  ASSERT_EQ(editor.currentGroup, 1);
  driver.Set(157, "angle", 60);
  driver.Click(204, "add-key");
  for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
    driver.Stroke("section", {editor.sectionGeometry.At(degrees + editor.viewAngle, 2.5f)},
                  {.ctrl = true});
  }
  EXPECT_EQ(editor.points.NumberSet(), 4);
  EXPECT_GT(FarthestMove(PointsAt(driver, kBentFrame), bent), kTubeRadius / 2);
  EXPECT_LT(FarthestMove(PointsAt(driver, 0), straight), 1e-3f);
}

TEST_F(EditorTest, WithTheSelectToolTheGroupOfThePoseIsTheOneSelected) {
  BendTheJoint(driver);
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "move");
  driver.Click(204, "new-group");  // Turned to the bent pose.
  driver.Click(204, "select");
  for (const auto& [frame, group] : {std::pair{0.0f, 0}, {kBentFrame, 1}, {0.0f, 0}}) {
    PointsAt(driver, frame);
    EXPECT_EQ(editor.currentGroup, group) << frame;
    EXPECT_EQ(editor.groups.NumberSet(), 1) << frame;
    EXPECT_TRUE(editor.groups[group]) << frame;
    EXPECT_TRUE(editor.CurrentSection()) << frame;
  }
}

}  // namespace
}  // namespace vantor::carnelle
