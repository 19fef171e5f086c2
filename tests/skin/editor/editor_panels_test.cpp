// The editor's buttons, combo box and mode panels.

#include <array>
#include <cmath>
#include <tuple>

#include <gmock/gmock.h>

#include "skin/deform/links/link_tree.h"
#include "tests/skin/editor/editor_fixture.h"

namespace vantor::carnelle {
namespace {

// Three clicks make three steps, from link 2 to 3, back to 2 and on to 1, with the partner at the
// end being link 2.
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
  // One undo takes back only the second of the two previous-link clicks, so the editor lands on 2.
  // Had both clicks shared a step, it would land on 3.
  driver.Undo();
  driver.Settle();
  EXPECT_EQ(editor.currentLink, 2);
}

TEST_F(EditorTest, CopiedRadiiArePastedOntoAnotherLinkAndWholeListsReplaceItsSections) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "add-key");
  driver.Stroke("section", {editor.sectionGeometry.At(45, 2.2f)});
  // This is a copy by value, because CurrentSection() points to another link's section as soon as
  // the editor moves on.
  const CrossSection copied = *editor.CurrentSection();
  driver.Click(204, "copy");
  driver.Click(204, "previous-link");
  ASSERT_EQ(editor.currentLink, 1);
  // If link 1 already had these radii, the paste below would prove nothing.
  ASSERT_NE(editor.CurrentSection()->radii, copied.radii);
  driver.Click(204, "paste");
  EXPECT_EQ(editor.CurrentSection()->radii, copied.radii);

  driver.Click("side", "sections");
  driver.Click(204, "insert-section");
  // With insert-section on, a click at 0.5 along the profile adds a row, which gives this list
  // three rows against the two on the clipboard.
  driver.Stroke("profile",
                {{editor.profileGeometry.X(0.5f, false), editor.profileGeometry.centreY}});
  ASSERT_EQ(skin->LinkAt(1)->sections[kFirstList].CountFirstGroup(), 3);
  driver.Click("mode", "whole-lists");
  driver.Click(204, "paste");
  // The copied list of two rows gets a third, to match the link's other list.
  const CrossSectionList& pasted = skin->LinkAt(1)->sections[kFirstList];
  EXPECT_EQ(pasted.CountFirstGroup(), 3);
  EXPECT_EQ(pasted.groups[0].sections.back().radii, copied.radii);
  // The selection of rows must keep the size of the list it indexes, also after a paste has
  // replaced that list.
  EXPECT_EQ(editor.linkSections.Size(), 3);
}

TEST_F(EditorTest, TheGroupPanelBlanksWhatTheSelectedGroupsDoNotShare) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "move");
  driver.Click(204, "new-group");
  // Only the new group is selected here, so its exponent parts from the other group's, and
  // selecting both then leaves no single value to show.
  driver.Set(157, "exponent", 4);
  editor.groups.SetAll();
  // The selection was changed directly and not through a control, so the panel must be told to
  // redraw, and the driver must settle before the spinners are read.
  editor.RedrawPanel();
  driver.Settle();
  Dialog& panel = driver.DialogNamed(157);
  EXPECT_TRUE(panel.Spinner(1053).IsIndeterminate());
  EXPECT_FALSE(panel.Spinner(1052).IsIndeterminate());
  // A value set while the spinner is blank goes to every selected group, which ends their
  // difference.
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
  // Choosing an entry makes its group the current one and also the only selected one, so the group
  // just made loses its selection.
  driver.Choose(204, "group", {0});
  EXPECT_EQ(editor.currentGroup, 0);
  EXPECT_TRUE(editor.groups[0]);
  EXPECT_FALSE(editor.groups[1]);
  // Text set in the combo renames the current group. Link 2's first list and link 3's second list
  // are edited as a pair, so the name must reach both.
  driver.Set(204, "group", "Elbow bent");
  EXPECT_EQ(skin->LinkAt(2)->sections[kFirstList].groups[0].name, "Elbow bent");
  EXPECT_EQ(skin->LinkAt(3)->sections[kSecondList].groups[0].name, "Elbow bent");
}

TEST_F(EditorTest, TheSectionPanelSpreadsKeysAndItsOtherSpinnersChangeNothing) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click("side", "sections");
  // A copy, so that the radii from before the spinners were set can still be compared.
  const CrossSectionList before = skin->LinkAt(2)->sections[kFirstList];
  driver.Set(169, "intervals", 7);
  driver.Set(169, "radii", 12);
  EXPECT_EQ(skin->LinkAt(2)->sections[kFirstList].groups[0].sections[1].radii,
            before.groups[0].sections[1].radii);
  driver.Set(169, "keys", 6);
  const CrossSection& spread = *editor.CurrentSection();
  EXPECT_EQ(spread.KeyDensity(), 6);
}

// The panels' spinners change what they show as the mouse moves, for the groups or sections that
// are selected in both edited lists, and put no undo step of their own.
TEST_F(EditorTest, DraggedPanelSpinnersSetTheSelectedGroupsAndSections) {
  CrossSectionEditor& editor = OpenOn(2);
  const std::string undo = driver.UndoName();
  // Reads both edited lists afresh at each call and returns copies, so the start values stay as
  // they were through the drags.
  const auto bulges = [&] {
    return std::array{skin->LinkAt(2)->sections[kFirstList].groups[0].bulge,
                      skin->LinkAt(3)->sections[kSecondList].groups[0].bulge};
  };
  const BulgeAngle start = bulges()[0];
  ASSERT_TRUE(editor.groups[0]);
  struct Drag {
    const char* spinner;
    int pixels;
  };
  // The angle goes by whole degrees, the falloff by tenths, the strength by a hundredth of itself.
  for (const auto& [spinner, pixels] : {Drag{"angle", 20}, {"exponent", 10}, {"strength", 30}}) {
    // The drag that ends in kDrop must leave no trace: the two drags of 20 pixels turn the angle
    // by 20 and not by 40.
    driver.Spin(157, spinner, pixels, app::DragEnd::kDrop);
    driver.Spin(157, spinner, pixels);
  }
  const float angle = start.angle + 20;
  for (const BulgeAngle& bulge : bulges()) {
    EXPECT_EQ(bulge.angle, angle);
    // The two derived fields must follow the angle. At 90 degrees, cosHalf is about 0.707 and
    // inverse is 1 / (1 - 0.707), about 3.41.
    EXPECT_NEAR(bulge.cosHalf, std::cos(angle / 2 * 3.14159265f / 180), 1e-6f);
    EXPECT_NEAR(bulge.inverse, 1 / (1 - bulge.cosHalf), 1e-5f);
    EXPECT_NEAR(bulge.exponent, start.exponent + 10 * 0.1f, 1e-5f);
    // Thirty pixels add 30 * 0.01 = 0.3 of the starting strength, so a strength of 1 would end at
    // 1.3.
    EXPECT_NEAR(bulge.strength, start.strength + 30 * 0.01f * start.strength, 1e-5f);
  }

  // The keys are spread from the number shown, over every selected section of both lists; nine of
  // them at even steps round a ring of a multiple of nine points.
  driver.Click("side", "sections");
  const int keys = driver.DialogNamed(169).Spinner(1056).IntValue();
  constexpr int kSpread = 9;
  // The spinner moves one key per pixel, so the drag is as long as the difference: from 4 keys
  // shown, 5 pixels lead to 9.
  driver.Spin(169, "keys", kSpread - keys);
  EXPECT_EQ(driver.DialogNamed(169).Spinner(1056).IntValue(), kSpread);
  int spread = 0;
  for (const auto& [link, list, rows] : {std::tuple{2, kFirstList, &editor.linkSections},
                                         {3, kSecondList, &editor.partnerSections}}) {
    const std::vector<CrossSection>& sections =
        skin->LinkAt(link)->sections[list].groups[0].sections;
    for (int row = 0; row < std::ssize(sections); ++row) {
      if (!(*rows)[row]) continue;
      const CrossSection& section = sections[row];
      // The step below is a whole-number division, which is only even if nine divides the number
      // of points.
      ASSERT_EQ(section.PointCount() % kSpread, 0);
      for (int i = 0; i < section.PointCount(); ++i) {
        // On a ring of 36 points the step is 4, so points 0, 4, 8 and so on up to 32 are keys, and
        // no others.
        EXPECT_EQ(section.IsKey(i), i % (section.PointCount() / kSpread) == 0) << link << " " << i;
      }
      ++spread;
    }
  }
  // Unselected rows are skipped above, so without this count the loop could pass having checked no
  // section at all.
  EXPECT_GT(spread, 0);
  EXPECT_EQ(driver.UndoName(), undo);
}

}  // namespace
}  // namespace vantor::carnelle
