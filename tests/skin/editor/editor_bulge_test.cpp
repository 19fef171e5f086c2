// A bulge made in the editor for one pose of a joint, seen on the skin as the joint moves.

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include <gmock/gmock.h>

#include "host/scene/tri_object.h"
#include "skin/deform/links/link_tree.h"
#include "tests/skin/editor/editor_fixture.h"

namespace vantor::carnelle {
namespace {

// The tests bend one joint of the fixture's bone chain, edit the bulge groups of link 2 through
// the editor's window, and then read the deformed skin or the editor's own state at several
// frames. PointsAt sets the time and evaluates the skin in one step, and the editor is expected to
// follow the pose which that leaves behind. The joint has to be bent before a group is made,
// because a new group takes the pose of the moment.
constexpr float kBentFrame = 10;

// Leaves the scene at the given frame, so whatever follows works at that pose. The vertices come
// back as a copy, which later evaluations do not change.
std::vector<Point3> PointsAt(app::Driver& driver, float frame) {
  driver.Time(frame);
  Node& node = driver.NodeNamed("skin");
  auto& object = static_cast<TriObject&>(node.EvalObject(driver.Host().GetTime()));
  return object.GetRenderMesh(0).vertices;
}

// Goes by the length of a, so b needs at least as many points; an empty a gives 0.
float FarthestMove(const std::vector<Point3>& a, const std::vector<Point3>& b) {
  float farthest = 0;
  for (std::size_t i = 0; i < a.size(); ++i) farthest = std::max(farthest, Distance(a[i], b[i]));
  return farthest;
}

/// The joint at "lower" bends by a right angle at frame 10.
void BendTheJoint(app::Driver& driver) {
  driver.Select({"lower"});
  // Animation is on only around the rotation, so the turn is recorded at frame 10 and frame 0
  // stays straight.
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
  // With the select tool the current group would change with the pose when the skin is evaluated
  // at another frame.
  driver.Click(204, "move");
  driver.Click(204, "new-group");
  ASSERT_EQ(editor.currentGroup, 1);
  driver.Set(157, "angle", 60);
  driver.Click(204, "add-key");
  // Ctrl keeps the earlier keys selected, so four presses end with four selected keys and not the
  // last alone.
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
    // Called for its effect alone: the new time and the evaluation are what make the editor choose
    // a group.
    PointsAt(driver, frame);
    EXPECT_EQ(editor.currentGroup, group) << frame;
    EXPECT_EQ(editor.groups.NumberSet(), 1) << frame;
    EXPECT_TRUE(editor.groups[group]) << frame;
    EXPECT_TRUE(editor.CurrentSection()) << frame;
  }
}

// Aligning turns the current group to the joint's pose of the moment, in both lists, and while the
// tool stays chosen the group goes on following the pose.
TEST_F(EditorTest, AlignTurnsTheCurrentGroupToThePoseAndKeepsItThereWhileChosen) {
  BendTheJoint(driver);
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "move");
  driver.Click(204, "new-group");
  ASSERT_EQ(editor.currentGroup, 1);
  const auto orientations = [&] {
    return std::array{skin->LinkAt(2)->sections[kFirstList].groups[1].orientation,
                      skin->LinkAt(3)->sections[kSecondList].groups[1].orientation};
  };
  const auto expectAt = [&](const Quaternion& pose, float frame) {
    for (const Quaternion& q : orientations()) {
      EXPECT_EQ(std::tie(q.x, q.y, q.z, q.w), std::tie(pose.x, pose.y, pose.z, pose.w)) << frame;
    }
  };
  const Quaternion straight = skin->LinkAt(2)->sections[kFirstList].groups[0].orientation;
  Quaternion before = orientations()[0];
  for (const float frame : {4.0f, 7.0f}) {
    PointsAt(driver, frame);
    const Quaternion pose = skin->LinkAt(2)->localRotation;
    // Without a real change of pose since the last check, expectAt would pass even if the group
    // had not turned.
    ASSERT_GT(std::abs(pose.w - before.w), 1e-3f) << frame;
    // The button is pressed at frame 4 only; at frame 7 the group has to follow by itself.
    if (frame == 4.0f) {
      driver.Click(204, "align");
      EXPECT_EQ(editor.currentTool, kAlignTool);
      EXPECT_FALSE(driver.DialogNamed(204).Button(kAlignTool).IsChecked());
    }
    expectAt(pose, frame);
    before = pose;
  }
  // The other group keeps its own pose.
  const Quaternion kept = skin->LinkAt(2)->sections[kFirstList].groups[0].orientation;
  EXPECT_EQ(std::tie(kept.x, kept.y, kept.z, kept.w),
            std::tie(straight.x, straight.y, straight.z, straight.w));
}

}  // namespace
}  // namespace vantor::carnelle
