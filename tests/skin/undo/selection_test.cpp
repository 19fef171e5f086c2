// Selecting points and links at the point level, giving points to links, and undoing it.

#include <algorithm>

#include "skin/modifier/command_modes.h"
#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

using app::View;

constexpr int kVertexPage = static_cast<int>(Page::kVertex);

class PointLevel : public SkinTest {
 protected:
  PointLevel() {
    // The modifier must be on both tubes and the root picked before the point level is entered.
    skin = &SkinnedTubes();
    driver.Level(2);
  }

  /// Boxes the points of both tubes between these places along x, seen from the front.
  void BoxPoints(float from, float to) {
    // The drag spans z from 15 to -15, beyond the thick tube's radius of 10, so both tubes are
    // boxed through their full height.
    driver.Drag(View::kFront, {from, 0, 3 * kTubeRadius}, {to, 0, -3 * kTubeRadius});
  }

  std::vector<int> SelectedPoints(const std::string& tube) {
    const AttachmentSet& set = SetOn(tube, *skin);
    std::vector<int> points;
    for (int i = 0; i < set.pointCount; ++i) {
      if (set.pointSelection[i]) points.push_back(i);
    }
    return points;
  }

  /// Whether every point of the tube between these places is selected, and no other.
  bool SelectedBetween(const std::string& tube, float from, float to) {
    // Rings stand every 5 units, so 12 to 33 takes in those at 15, 20, 25 and 30. Such bounds fall
    // between rings, which keeps the strict comparisons clear of rounding.
    const std::vector<Point3> rest = RestPointsOf(tube);
    const AttachmentSet& set = SetOn(tube, *skin);
    for (int i = 0; i < std::ssize(rest); ++i) {
      // Fails on a missing point as well as on an extra one. With no ring between the bounds, an
      // empty selection passes.
      if (set.pointSelection[i] != (rest[i].x > from && rest[i].x < to)) return false;
    }
    return true;
  }

  SkinMod* skin = nullptr;
};

TEST_F(PointLevel, ThePageStartsWithEveryKindAndThePointTool) {
  // Four filter bits are set at the start; the buttons 5071, 5072 and 5073 below govern the lowest
  // three.
  EXPECT_EQ(skin->modeBits.Bits(), 0xFu);
  EXPECT_EQ(host.GetCommandMode().ModeID(), kPointToolMode);
  for (const int button : {5071, 5072, 5073, 1150}) {
    EXPECT_TRUE(driver.DialogNamed(kVertexPage).Button(button).IsChecked()) << button;
  }
}

TEST_F(PointLevel, ABoxSelectsThePointsOfEveryObjectAndOneUndoTakesAllBack) {
  BoxPoints(12, 33);
  EXPECT_TRUE(SelectedBetween("Tube", 12, 33));
  EXPECT_TRUE(SelectedBetween("Thick", 12, 33));
  EXPECT_FALSE(SelectedPoints("Thick").empty());
  // The second box replaces the first: the next check also fails if a point from 12 to 33 is still
  // selected.
  BoxPoints(62, 78);
  EXPECT_TRUE(SelectedBetween("Thick", 62, 78));
  // Each drag is one step for both tubes, so one undo brings back the first box on each and a
  // second empties both.
  driver.Undo();
  EXPECT_TRUE(SelectedBetween("Tube", 12, 33));
  EXPECT_TRUE(SelectedBetween("Thick", 12, 33));
  driver.Undo();
  EXPECT_TRUE(SelectedPoints("Tube").empty());
  EXPECT_TRUE(SelectedPoints("Thick").empty());
  driver.Redo();
  EXPECT_TRUE(SelectedBetween("Thick", 12, 33));
}

TEST_F(PointLevel, TheFilterKeepsOtherKindsOfPointOut) {
  driver.Click(kVertexPage, "5071");  // No flexible points.
  // Only bit 0 has gone: 0xF without 1 is 0xE.
  EXPECT_EQ(skin->modeBits.Bits(), 0xEu);
  BoxPoints(12, 33);
  EXPECT_TRUE(SelectedPoints("Tube").empty());
  // The button toggles, so this second click lets flexible points in again and the same box now
  // selects.
  driver.Click(kVertexPage, "5071");
  BoxPoints(12, 33);
  EXPECT_TRUE(SelectedBetween("Tube", 12, 33));
}

TEST_F(PointLevel, TheLinkToolSelectsTheLinksPoints) {
  driver.Click(kVertexPage, "1151");
  EXPECT_EQ(host.GetCommandMode().ModeID(), kLinkToolMode);
  EXPECT_TRUE(driver.DialogNamed(kVertexPage).Button(1151).IsChecked());
  EXPECT_FALSE(driver.DialogNamed(kVertexPage).Button(1150).IsChecked());
  // x = 75 lies between the joints at 60 and 100, which are joints 2 and 3, so the press lands on
  // link 3.
  driver.Press(View::kTop, {75, 0, 0});
  const AttachmentSet& set = SetOn("Tube", *skin);
  ASSERT_FALSE(SelectedPoints("Tube").empty());
  for (int i = 0; i < set.pointCount; ++i) {
    // Checked both ways: a point is selected exactly when it is attached to link 3.
    EXPECT_EQ(set.pointSelection[i], set.attachments[i].AbsoluteIndex() == 3) << i;
  }
}

TEST_F(PointLevel, TheTransformToolGivesTheSelectedPointsToALinkAsOneKind) {
  BoxPoints(40, 52);
  // The ring at x = 40 lies right on the box's edge, so the test works from what was selected and
  // not from a computed range.
  const std::vector<int> chosen = SelectedPoints("Tube");
  ASSERT_FALSE(chosen.empty());
  // A copy, since the presses below change the set's own attachments.
  const std::vector<VertexAttachment> before = SetOn("Tube", *skin).attachments;
  driver.Click(kVertexPage, "1152");
  EXPECT_EQ(host.GetCommandMode().ModeID(), kTransformToolMode);
  // Entering it keeps one kind: the flexible.
  EXPECT_EQ(skin->PointFilter().Bits(), 1u);
  // What a kind's button should lead to: the single filter bit it leaves, and where the points end
  // up.
  struct Kind {
    const char* button;
    unsigned filter;
    bool onTheRoot;  ///< Else on the nearest joint.
  };
  // Each in place of the one before.
  for (const auto& [button, filter, onTheRoot] : {Kind{"5072", 2, false}, {"5073", 4, true}}) {
    // The kind chosen here decides what the press gives: the same place yields a link other than
    // the root for 5072 and the root for 5073.
    driver.Click(kVertexPage, button);
    EXPECT_EQ(skin->PointFilter().Bits(), filter);
    driver.Press(View::kTop, {75, 0, 0});
    const AttachmentSet& set = SetOn("Tube", *skin);
    for (const int point : chosen) {
      EXPECT_FALSE(set.attachments[point].IsFlexible()) << point;
      EXPECT_EQ(set.attachments[point].AbsoluteIndex() == 0, onTheRoot) << point;
    }
    // Rigid points keep their place at rest.
    EXPECT_LE(FarthestApart(PointsOf("Tube"), RestPointsOf("Tube")), 2e-3f * kTubeRadius);
    // Puts the flexible attachments back, so the second kind starts from the same state as the
    // first.
    driver.Undo();
    EXPECT_TRUE(SameAttachments(SetOn("Tube", *skin).attachments, before));
  }
}

TEST_F(PointLevel, LeavingTheLevelClearsThePointsAndLinks) {
  BoxPoints(12, 33);
  // Level 1 is the link level, so the selection must go even when moving to another level of the
  // same modifier.
  driver.Level(1);
  EXPECT_TRUE(SelectedPoints("Tube").empty());
  EXPECT_EQ(skin->SelectedLinkCount(), EditMode::kNoneSelected);
}

}  // namespace
}  // namespace vantor::carnelle
