// The editor's buttons, combo box and mode panels.

#include <gmock/gmock.h>

#include "skin/deform/links/link_tree.h"
#include "tests/skin/editor/editor_fixture.h"

namespace vantor::carnelle {
namespace {

TEST_F(EditorTest, LinkButtonsStepThroughTheLinksAsOneStepEach) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "next-link");
  EXPECT_EQ(editor.currentLink, 3);
  EXPECT_EQ(driver.UndoName(), "Next Link");
  driver.Click(204, "previous-link");
  driver.Click(204, "previous-link");
  EXPECT_EQ(editor.currentLink, 1);
  EXPECT_EQ(editor.partnerLink, 2);
  EXPECT_EQ(driver.UndoName(), "Previous Link");
  driver.Undo();
  driver.Settle();
  EXPECT_EQ(editor.currentLink, 2);
}

TEST_F(EditorTest, CopiedRadiiArePastedOntoAnotherLinkAndWholeListsReplaceItsSections) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "add-key");
  driver.Stroke("section", {editor.sectionGeometry.At(45, 2.2f)});
  const CrossSection copied = *editor.CurrentSection();
  driver.Click(204, "copy");
  driver.Click(204, "previous-link");
  ASSERT_EQ(editor.currentLink, 1);
  ASSERT_NE(editor.CurrentSection()->radii, copied.radii);
  driver.Click(204, "paste");
  EXPECT_EQ(editor.CurrentSection()->radii, copied.radii);

  driver.Click("side", "sections");
  driver.Click(204, "insert-section");
  driver.Stroke("profile",
                {{editor.profileGeometry.X(0.5f, false), editor.profileGeometry.centreY}});
  ASSERT_EQ(skin->LinkAt(1)->sections[kFirstList].CountFirstGroup(), 3);
  driver.Click("mode", "whole-lists");
  driver.Click(204, "paste");
  // The copied list of two rows gets a third, to match the link's other list.
  const CrossSectionList& pasted = skin->LinkAt(1)->sections[kFirstList];
  EXPECT_EQ(pasted.CountFirstGroup(), 3);
  EXPECT_EQ(pasted.groups[0].sections.back().radii, copied.radii);
  EXPECT_EQ(editor.linkSections.Size(), 3);
}

TEST_F(EditorTest, TheGroupPanelBlanksWhatTheSelectedGroupsDoNotShare) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "move");
  driver.Click(204, "new-group");
  driver.Set(157, "exponent", 4);
  editor.groups.SetAll();
  editor.RedrawPanel();
  driver.Settle();
  Dialog& panel = driver.DialogNamed(157);
  EXPECT_TRUE(panel.Spinner(1053).IsIndeterminate());
  EXPECT_FALSE(panel.Spinner(1052).IsIndeterminate());
  driver.Set(157, "exponent", 3);
  for (const SectionGroup& group : skin->LinkAt(2)->sections[kFirstList].groups)
    EXPECT_EQ(group.bulge.exponent, 3.0f);
  editor.groups.ClearAll();
  editor.RedrawPanel();
  driver.Settle();
  EXPECT_FALSE(panel.Spinner(1053).IsEnabled());
}

TEST_F(EditorTest, TheComboChoosesAndRenamesAGroupInBothLists) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "move");
  driver.Click(204, "new-group");
  ComboControl& combo = driver.DialogNamed(204).Combo(1149);
  EXPECT_EQ(combo.Count(), 2);
  driver.Choose(204, "group", {0});
  EXPECT_EQ(editor.currentGroup, 0);
  EXPECT_TRUE(editor.groups[0]);
  EXPECT_FALSE(editor.groups[1]);
  driver.Set(204, "group", "Elbow bent");
  EXPECT_EQ(skin->LinkAt(2)->sections[kFirstList].groups[0].name, "Elbow bent");
  EXPECT_EQ(skin->LinkAt(3)->sections[kSecondList].groups[0].name, "Elbow bent");
}

TEST_F(EditorTest, TheSectionPanelSpreadsKeysAndItsOtherSpinnersChangeNothing) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click("side", "sections");
  const CrossSectionList before = skin->LinkAt(2)->sections[kFirstList];
  driver.Set(169, "intervals", 7);
  driver.Set(169, "radii", 12);
  EXPECT_EQ(skin->LinkAt(2)->sections[kFirstList].groups[0].sections[1].radii,
            before.groups[0].sections[1].radii);
  driver.Set(169, "keys", 6);
  const CrossSection& spread = *editor.CurrentSection();
  EXPECT_EQ(spread.KeyDensity(), 6);
}

}  // namespace
}  // namespace vantor::carnelle
