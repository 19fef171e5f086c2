// The editor in muscle mode: points of a muscle section, and the link that they are tied to.

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "skin/deform/links/link_tree.h"
#include "skin/deform/math/angles.h"
#include "skin/resources/strings.h"
#include "tests/skin/editor/editor_fixture.h"

namespace vantor::carnelle {
namespace {

class MuscleEditorTest : public EditorTest {
 protected:
  /// A muscle on link 2 from the muscle page, and the editor opened from there.
  CrossSectionEditor& OpenMuscleEditor() {
    driver.Level(1);
    skin->SelectOnlyLink(2);
    driver.Settle();
    driver.Click(206, "make");
    driver.Click(206, "editor");
    CrossSectionEditor* editor = OpenEditor();
    EXPECT_TRUE(editor);
    return *editor;
  }

  /// As a click on link `link` in a viewport chooses it.
  void ChooseLink(int link) {
    skin->linkTree->selected.ClearAll();
    skin->linkTree->selected.Set(link);
    skin->refreshPending = true;
    skin->NotifyAndRedraw();
    driver.Settle();
  }
};

TEST_F(MuscleEditorTest, WithoutAMuscleSectionOnlyTheLinkButtonsWork) {
  CrossSectionEditor& editor = OpenOn(1);
  driver.Click("side", "muscles");
  EXPECT_FALSE(editor.CurrentMuscleSection());
  Dialog& window = driver.DialogNamed(204);
  for (const char* tool :
       {"select", "radial", "rotate", "move", "add-key", "insert-key", "delete-keys", "copy",
        "paste", "diameter", "move-section", "insert-section", "delete-sections", "align",
        "new-group", "delete-groups"}) {
    EXPECT_THROW(driver.Click(204, tool), app::UserError) << tool;
  }
  EXPECT_TRUE(window.Button(1027).IsEnabled());
  EXPECT_TRUE(window.Button(1028).IsEnabled());
  // Nor can its points be given a link, so the question of making one never comes up.
  EXPECT_FALSE(driver.DialogNamed("mode").Button(1075).IsEnabled());
  // Deleting points with no muscle section still closes its undo step.
  editor.DeletePoints();
  EXPECT_EQ(theHold.Depth(), 0);
  // Back in another mode, every tool works again.
  driver.Click("side", "groups");
  driver.Click(204, "radial");
}

// The point selection that the editor offers to the viewports is there only for a muscle section.
TEST_F(MuscleEditorTest, ThePointSelectionIsOfferedOnlyWithACurrentMuscleSection) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  ASSERT_TRUE(editor.CurrentMuscleSection());
  EXPECT_EQ(editor.MusclePointSelection(), &editor.points);
  driver.Click("side", "groups");
  EXPECT_EQ(editor.MusclePointSelection(), nullptr);
  EXPECT_EQ(editor.CurrentMuscleLink(), 0);
}

TEST_F(MuscleEditorTest, APointAddedWithShiftLiesUnderTheMouseAtAnyViewAngle) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  ASSERT_TRUE(editor.IsMuscleMode());
  ASSERT_TRUE(editor.CurrentMuscleSection());
  driver.Click(204, "insert-key");
  for (const float view : {0.0f, 130.0f, 250.0f}) {
    driver.Stroke("section", {editor.viewHandle, editor.sectionGeometry.At(view, 2.9f)});
    const MuscleSection before = *editor.CurrentMuscleSection();
    const IPoint2 click = editor.sectionGeometry.At(view + 40, 1.8f);
    driver.Stroke("section", {click}, {.shift = true});
    const MuscleSection& section = *editor.CurrentMuscleSection();
    ASSERT_EQ(section.TargetCount(), before.TargetCount() + 1);
    EXPECT_TRUE(editor.points[0]);
    // On the ring, in the direction of the click.
    const Polar clicked = ToPolar(editor.sectionGeometry, click);
    const Polar drawn = ToPolar(editor.sectionGeometry, editor.MusclePointPixel(0));
    float off = std::fmod(drawn.degrees - clicked.degrees + 2 * kFullTurn, kFullTurn);
    if (off > kHalfTurn) off -= kFullTurn;
    EXPECT_LE(std::abs(off) * kRadiansPerDegree * drawn.radius * editor.sectionGeometry.unit, 2.0f)
        << view;
    driver.Undo();
    EXPECT_EQ(editor.CurrentMuscleSection()->TargetCount(), before.TargetCount());
    driver.Redo();
    EXPECT_EQ(editor.CurrentMuscleSection()->TargetCount(), before.TargetCount() + 1);
  }
  driver.Click(204, "delete-keys");
  EXPECT_EQ(driver.UndoName(), "Edit Muscle");
  EXPECT_FALSE(theHold.Depth());
}

TEST_F(MuscleEditorTest, PickingALinkTiesTheSelectedTargetsToIt) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  ASSERT_TRUE(editor.CurrentMuscleSection());
  editor.points.SetAll();
  driver.Click("mode", "pick-link");
  EXPECT_TRUE(editor.musclePicking);
  EXPECT_FALSE(driver.DialogNamed(204).Button(1028).IsEnabled());
  // A click on another link in a viewport makes it the targets' second link.
  ChooseLink(3);
  EXPECT_EQ(editor.currentLink, 2);
  for (const MuscleTarget& target : editor.CurrentMuscleSection()->targets) {
    EXPECT_EQ(target.attach[1].linkIndex, 3);
  }
  EXPECT_TRUE(skin->linkTree->is_selected(2));
  driver.Click("mode", "pick-link");
  EXPECT_TRUE(driver.DialogNamed(204).Button(1028).IsEnabled());
}

TEST_F(MuscleEditorTest, TargetsTurnedWithTheInsertToolFollowOnTheirSecondLinkAsWithRotate) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  ASSERT_TRUE(editor.CurrentMuscleSection());
  editor.points.SetAll();
  driver.Click("mode", "pick-link");
  ChooseLink(3);
  driver.Click("mode", "pick-link");
  const MuscleSection before = *editor.CurrentMuscleSection();
  ASSERT_TRUE(before.targets[0].SpansTwoLinks());
  const Link& link = *skin->LinkAt(2);
  const SectionGeometry& g = editor.sectionGeometry;
  /// 30 degrees round the muscle's ring from `from`.
  const auto turn = [&](float from) {
    std::vector<IPoint2> path;
    for (int k = 0; k <= 10; ++k) {
      const float degrees = from + 3.0f * k;
      path.push_back(
          g.At(degrees + editor.viewAngle,
               link.RadiusAt({.distance = 1.5f, .angle = degrees, .u = before.position})));
    }
    return path;
  };

  // The rotate tool turns the selected targets and ties them to the second link again.
  driver.Click(204, "rotate");
  driver.Stroke("section", turn(before.targets[0].attach[0].angle));
  const MuscleSection rotated = *editor.CurrentMuscleSection();
  ASSERT_NE(rotated.targets[0].attach[1].angle, before.targets[0].attach[1].angle);
  driver.Undo();

  // With Ctrl the insert tool keeps them selected while it makes a new target on the ring, and
  // its drag turns them all alike.
  driver.Click(204, "insert-key");
  driver.Stroke("section", turn(RingAngle(1, before.Samples())), {.ctrl = true});
  const MuscleSection& inserted = *editor.CurrentMuscleSection();
  ASSERT_EQ(inserted.TargetCount(), before.TargetCount() + 1);
  for (int i = 0; i < before.TargetCount(); ++i) {
    for (const int a : {0, 1}) {
      const VertexAttachment& expected = rotated.targets[i].attach[a];
      const VertexAttachment& actual = inserted.targets[i + 1].attach[a];
      EXPECT_NEAR(actual.angle, expected.angle, 1.0f) << "target " << i << " attachment " << a;
      EXPECT_NEAR(actual.u, expected.u, 1e-3f) << "target " << i << " attachment " << a;
    }
  }
}

TEST_F(MuscleEditorTest, AMuscleSectionInsertedBeforeTheFirstIsSelectedAndUndone) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  const LinkMuscle& muscle = skin->LinkAt(2)->muscle;
  const int count = static_cast<int>(muscle.sections.size());
  ASSERT_GT(muscle.sections.front().position, 0.1f);
  driver.Click(204, "insert-section");
  const ProfileGeometry& g = editor.profileGeometry;
  driver.Stroke("profile", {{g.X(0.05f, false), g.centreY}});
  ASSERT_EQ(static_cast<int>(muscle.sections.size()), count + 1);
  EXPECT_NEAR(muscle.sections.front().position, 0.05f, 1.0f / g.half);
  EXPECT_EQ(editor.linkSections.Size(), count + 1);
  EXPECT_TRUE(editor.linkSections[0]);
  EXPECT_EQ(editor.currentIndex, 0);
  driver.Undo();
  EXPECT_EQ(static_cast<int>(skin->LinkAt(2)->muscle.sections.size()), count);
  EXPECT_EQ(editor.linkSections.Size(), count);
}

TEST_F(MuscleEditorTest, TheSelectedMuscleSectionsAreDeletedAsOneStep) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  const std::vector<MuscleSection>& sections = skin->LinkAt(2)->muscle.sections;
  ASSERT_GE(sections.size(), 2u);
  std::vector<float> positions;
  for (const MuscleSection& section : sections) positions.push_back(section.position);
  editor.linkSections.ClearAll();
  editor.linkSections.Set(0);
  driver.Click(204, "delete-sections");
  std::vector<float> kept = positions;
  kept.erase(kept.begin());
  std::vector<float> left;
  for (const MuscleSection& section : sections) left.push_back(section.position);
  EXPECT_EQ(left, kept);
  EXPECT_EQ(editor.linkSections.Size(), std::ssize(kept));
  driver.Undo();
  left.clear();
  for (const MuscleSection& section : skin->LinkAt(2)->muscle.sections)
    left.push_back(section.position);
  EXPECT_EQ(left, positions);
}

TEST_F(MuscleEditorTest, ABandOverTheProfileSelectsTheFirstMuscleSectionAloneAndAltTakesOff) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  ASSERT_GE(skin->LinkAt(2)->muscle.sections.size(), 2u);
  driver.Click(204, "select");
  const Rect view = editor.profileView->ClientRect();
  const std::vector<IPoint2> band = {{view.left + 1, view.top + 1},
                                     {view.Center().x, view.Center().y},
                                     {view.right - 2, view.bottom - 2}};
  editor.linkSections.ClearAll();
  editor.linkSections.Set(1);
  driver.Stroke("profile", band);
  EXPECT_EQ(editor.linkSections.NumberSet(), 1);
  EXPECT_TRUE(editor.linkSections[0]);
  // With Alt it takes off all that it catches; a muscle keeps a current section, the last one.
  driver.Stroke("profile", band, {.alt = true});
  const int last = std::ssize(skin->LinkAt(2)->muscle.sections) - 1;
  EXPECT_EQ(editor.linkSections.NumberSet(), 1);
  EXPECT_TRUE(editor.linkSections[last]);
  EXPECT_EQ(editor.currentIndex, last);
}

TEST_F(MuscleEditorTest, TurnedPointsAndMovedSectionsStayOnTheLinkAndUndo) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  ASSERT_TRUE(editor.CurrentMuscleSection());
  const MuscleSection before = *editor.CurrentMuscleSection();
  driver.Click(204, "rotate");
  const IPoint2 start = editor.MusclePointPixel(0);
  const float from = ToPolar(editor.sectionGeometry, start).degrees;
  std::vector<IPoint2> path;
  for (int k = 0; k <= 10; ++k) {
    path.push_back(
        editor.sectionGeometry.At(from + 3.0f * k, ToPolar(editor.sectionGeometry, start).radius));
  }
  driver.Stroke("section", path);
  const float turned = editor.CurrentMuscleSection()->targets[0].attach[0].angle;
  float change = std::fmod(turned - before.targets[0].attach[0].angle + kFullTurn, kFullTurn);
  EXPECT_NEAR(change, 30.0f, 1.0f);
  // The other targets were not selected.
  EXPECT_EQ(editor.CurrentMuscleSection()->targets[1].attach[0].angle,
            before.targets[1].attach[0].angle);
  driver.Undo();
  EXPECT_EQ(editor.CurrentMuscleSection()->targets[0].attach[0].angle,
            before.targets[0].attach[0].angle);

  driver.Click(204, "move-section");
  const ProfileGeometry& g = editor.profileGeometry;
  const int index = editor.currentIndex;
  const float u = editor.CurrentMuscleSection()->position;
  const IPoint2 marker{g.X(u, false), g.centreY};
  driver.Stroke("profile", {marker, {marker.x + 10, marker.y}, {marker.x + 600, marker.y}});
  const std::vector<MuscleSection>& sections = skin->LinkAt(2)->muscle.sections;
  EXPECT_LE(sections.back().position, 1.0f);
  for (std::size_t i = 0; i + 1 < sections.size(); ++i)
    EXPECT_GE(sections[i + 1].position - sections[i].position, 0.01f - 1e-6f);
  for (const MuscleTarget& target : sections[index].targets)
    EXPECT_EQ(target.attach[0].u, sections[index].position);
  driver.Undo();
  EXPECT_EQ(skin->LinkAt(2)->muscle.sections[index].position, u);
}

// The panel's spinners set every selected target of the current muscle section as they are dragged,
// each from the value shown and by a hundredth of it a pixel, and put no undo step of their own.
TEST_F(MuscleEditorTest, DraggedPanelSpinnersSetTheSelectedTargets) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  ASSERT_TRUE(editor.CurrentMuscleSection());
  editor.points.SetAll();
  editor.RedrawPanel();
  driver.Settle();
  const std::string undo = driver.UndoName();
  Dialog& panel = driver.DialogNamed(170);
  struct Drag {
    const char* spinner;
    int id;
    float MuscleTarget::*gain;  ///< Null for the distance.
  };
  constexpr int kPixels = 20;
  for (const auto& [spinner, id, gain] : {Drag{"distance", 1084, nullptr},
                                          {"bend", 1056, &MuscleTarget::bendGain},
                                          {"twist", 1057, &MuscleTarget::twistGain},
                                          {"stretch", 1058, &MuscleTarget::stretchGain}}) {
    SCOPED_TRACE(spinner);
    const float shown = panel.Spinner(id).Value();
    const float expected = shown + kPixels * std::max(std::abs(shown) * 0.01f, 0.01f);
    driver.Spin(170, spinner, kPixels, app::DragEnd::kDrop);
    EXPECT_EQ(panel.Spinner(id).Value(), shown);
    driver.Spin(170, spinner, kPixels);
    for (const MuscleTarget& target : editor.CurrentMuscleSection()->targets) {
      EXPECT_NEAR(gain ? target.*gain : target.attach[0].distance, expected, 1e-4f * expected);
    }
  }
  EXPECT_EQ(driver.UndoName(), undo);
}

// A box round muscle sections in the profile chooses the first that it catches, alone; with Alt it
// takes out what it holds.
TEST_F(MuscleEditorTest, AProfileBoxChoosesOneMuscleSection) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  const std::vector<MuscleSection>& sections = skin->LinkAt(2)->muscle.sections;
  ASSERT_GE(sections.size(), 2u);
  driver.Click(204, "select");
  const ProfileGeometry& g = editor.profileGeometry;
  const IPoint2 start{g.left + 1, 2};
  const IPoint2 end{g.X(1.0f, false) - 1, 2 * g.centreY - 2};
  driver.Stroke("profile", {start, {start.x + 8, start.y + 8}, end});
  EXPECT_EQ(editor.linkSections.NumberSet(), 1);
  EXPECT_TRUE(editor.linkSections[0]);
  EXPECT_EQ(editor.CurrentMuscleSection(), &sections[0]);
  editor.linkSections.SetAll();
  driver.Stroke("profile", {start, {start.x + 8, start.y + 8}, end}, {.alt = true});
  EXPECT_EQ(editor.linkSections.NumberSet(), 1);
  EXPECT_EQ(editor.CurrentMuscleSection(), &sections.back());
}

// Picking a target link needs the Links level or the skin alone selected; otherwise a message says
// so and the button comes up again.
TEST_F(MuscleEditorTest, PickingALinkAtTheObjectLevelWithABoneSelectedIsExplained) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  ASSERT_TRUE(editor.CurrentMuscleSection());
  driver.Level(0);
  driver.Select({"skin", "lower"});
  ASSERT_EQ(OpenEditor(), &editor);
  bool explained = false;
  driver.WhenWaiting([&] {
    explained = driver.FindDialog(181) != nullptr;
    driver.Click(181, "ok");
  });
  driver.Click("mode", "pick-link");
  EXPECT_TRUE(explained);
  EXPECT_FALSE(editor.musclePicking);
  EXPECT_FALSE(driver.DialogNamed("mode").Button(1075).IsChecked());
  EXPECT_TRUE(driver.DialogNamed(204).Button(1028).IsEnabled());
}

// In muscle mode the section button deletes the chosen muscle sections, as one step.
TEST_F(MuscleEditorTest, ChosenMuscleSectionsAreDeletedAndUndone) {
  CrossSectionEditor& editor = OpenMuscleEditor();
  const std::vector<MuscleSection> before = skin->LinkAt(2)->muscle.sections;
  ASSERT_GE(before.size(), 2u);
  editor.linkSections.ClearAll();
  editor.linkSections.Set(0);
  driver.Click(204, "delete-sections");
  const std::vector<MuscleSection>& after = skin->LinkAt(2)->muscle.sections;
  ASSERT_EQ(after.size(), before.size() - 1);
  EXPECT_EQ(after.front().position, before[1].position);
  EXPECT_EQ(editor.CurrentMuscleSection(), &after.back());
  EXPECT_EQ(driver.UndoName(), LoadResString(StringId::kDeleteSections));
  driver.Undo();
  EXPECT_EQ(skin->LinkAt(2)->muscle.sections.size(), before.size());
  EXPECT_EQ(skin->LinkAt(2)->muscle.sections.front().position, before.front().position);
}

}  // namespace
}  // namespace vantor::carnelle
