// Edges of the editor's operations, worked through its window.

#include <gmock/gmock.h>

#include "skin/deform/links/link_tree.h"
#include "tests/skin/editor/editor_fixture.h"

namespace vantor::carnelle {
namespace {

// The tests here work the editor as a user would: they choose a tool in window 204, stroke the
// section or profile view at pixels taken from the editor's own geometry, and compare the
// selection bits and the section lists with what was there before. What a stroke does depends on
// the tool, so the tool is clicked first. KeyCount adds up the points that are keys, which lets a
// test state how many keys a gesture added or removed. CurrentSection gives the live section, so a
// test that needs the earlier state copies it before the gesture.
int KeyCount(const CrossSection& ring) {
  int keys = 0;
  for (int i = 0; i < ring.PointCount(); ++i) keys += ring.IsKey(i);
  return keys;
}

TEST_F(EditorTest, DraggingTheAddToolLeavesAKeyAtEveryStepAndSelectsTheLast) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "add-key");
  const int before = KeyCount(*editor.CurrentSection());
  const SectionGeometry& g = editor.sectionGeometry;
  // The three places lie 80 degrees apart and between the keys already on the ring, so none falls
  // on an existing key: a ring with 4 keys ends with 7.
  driver.Stroke("section", {g.At(40, 1.5f), g.At(120, 1.5f), g.At(200, 1.5f)});
  EXPECT_EQ(KeyCount(*editor.CurrentSection()), before + 3);
  // Without Ctrl each new key replaces the selection, which leaves the one at 200 degrees.
  EXPECT_EQ(editor.points.NumberSet(), 1);
  EXPECT_TRUE(editor.points[editor.PickKeyPoint(g.At(200, 1.5f)).value_or(-1)]);
  // One undo takes back all three keys, since the whole drag is a single step.
  driver.Undo();
  EXPECT_EQ(KeyCount(*editor.CurrentSection()), before);
}

TEST_F(EditorTest, TheSelectedKeysAloneAreDeletedAsOneStep) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click("side", "sections");
  driver.Click(204, "add-key");
  const SectionGeometry& g = editor.sectionGeometry;
  driver.Stroke("section", {g.At(40, 1.5f), g.At(120, 1.5f)});
  // The index is taken while the key exists, because after the deletion there is no key there to
  // pick.
  const int selected = editor.PickKeyPoint(g.At(120, 1.5f)).value_or(-1);
  ASSERT_TRUE(editor.points[selected]);
  const CrossSection before = *editor.CurrentSection();
  driver.Click(204, "delete-keys");
  EXPECT_EQ(KeyCount(*editor.CurrentSection()), KeyCount(before) - 1);
  EXPECT_FALSE(editor.CurrentSection()->IsKey(selected));
  // The key at 40 degrees lost its selection when the one at 120 was added, so the deletion passes
  // it by.
  EXPECT_TRUE(editor.PickKeyPoint(g.At(40, 1.5f)).has_value());
  EXPECT_EQ(editor.points.NumberSet(), 0);
  driver.Undo();
  EXPECT_EQ(editor.CurrentSection()->radii, before.radii);
  EXPECT_TRUE(editor.CurrentSection()->IsKey(selected));
}

TEST_F(EditorTest, AltOrCtrlOnASelectedKeyDeselectsItAndMovesNothing) {
  CrossSectionEditor& editor = OpenOn(2);
  const SectionGeometry& g = editor.sectionGeometry;
  for (const ModifierKeys keys : {ModifierKeys{.alt = true}, ModifierKeys{.ctrl = true}}) {
    // The first pass leaves the key in place but deselected; pressing the same spot with the add
    // tool selects it again for the second pass.
    driver.Click(204, "add-key");
    driver.Stroke("section", {g.At(120, 1.5f)});
    const int key = editor.PickKeyPoint(g.At(120, 1.5f)).value_or(-1);
    ASSERT_TRUE(editor.points[key]);
    const CrossSection before = *editor.CurrentSection();
    driver.Click(204, "move");
    driver.Stroke("section", {editor.SectionPointPixel(key)}, keys);
    EXPECT_FALSE(editor.points[key]) << keys.alt;
    EXPECT_EQ(editor.CurrentSection()->radii, before.radii) << keys.alt;
  }

  // Dragged on from there, it is a band, which with Alt takes off the keys that it catches.
  driver.Click(204, "add-key");
  // Ctrl keeps the first key selected when the second is added; the band below needs both
  // selected.
  driver.Stroke("section", {g.At(40, 1.5f), g.At(120, 1.5f)}, {.ctrl = true});
  const int first = editor.PickKeyPoint(g.At(40, 1.5f)).value_or(-1);
  const int second = editor.PickKeyPoint(g.At(120, 1.5f)).value_or(-1);
  ASSERT_TRUE(editor.points[first] && editor.points[second]);
  const CrossSection before = *editor.CurrentSection();
  driver.Click(204, "move");
  const IPoint2 from = editor.SectionPointPixel(first), past = editor.SectionPointPixel(second);
  // Carries the drag 10 pixels past the second key on both axes, away from the first, so that the
  // key lies inside the band and not on its corner. From (50, 80) past (30, 120) it ends at (20,
  // 130).
  const IPoint2 beyond{past.x + (past.x > from.x ? 10 : -10),
                       past.y + (past.y > from.y ? 10 : -10)};
  driver.Stroke("section", {from, past, beyond}, {.alt = true});
  EXPECT_FALSE(editor.points[first] || editor.points[second]);
  EXPECT_EQ(editor.CurrentSection()->radii, before.radii);
}

TEST_F(EditorTest, TheInsertToolMakesARingPointAKeyWhereItStands) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click("side", "sections");
  driver.Click(204, "insert-key");
  struct Insert {
    ModifierKeys keys;
    bool selected;
  };
  for (const auto& [keys, selected] : {Insert{{}, true}, {{.alt = true}, false}}) {
    const CrossSection& section = *editor.CurrentSection();
    // Finds the first point after 0 that is not a key. With keys at 0, 9, 18 and 27 the first pass
    // takes point 1; that is then a key, so the second pass takes point 2.
    int point = 1;
    while (section.IsKey(point)) ++point;
    ASSERT_LT(point, section.PointCount());
    // Read before the stroke, because section refers to the ring that the stroke edits.
    const float radius = section.Radius(point);
    driver.Stroke("section", {editor.SectionPointPixel(point)}, keys);
    EXPECT_TRUE(editor.CurrentSection()->IsKey(point)) << point;
    EXPECT_FLOAT_EQ(editor.CurrentSection()->Radius(point), radius) << point;
    // Alt still makes the key but leaves it unselected.
    EXPECT_EQ(editor.points[point], selected) << point;
  }
}

TEST_F(EditorTest, TheEndsOfTheListsAreNeitherDeletedNorInsertedAgain) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click("side", "sections");
  const ProfileGeometry& g = editor.profileGeometry;
  driver.Click(204, "insert-section");
  driver.Stroke("profile", {{g.X(0.5f, false), g.centreY}});
  ASSERT_EQ(skin->LinkAt(2)->sections[kFirstList].CountFirstGroup(), 3);
  // A refused insertion returns -1. At 0 and 1 the list already has its end sections.
  EXPECT_EQ(editor.InsertSection(0.0f, 2, false), -1);
  EXPECT_EQ(editor.InsertSection(1.0f, 2, false), -1);
  EXPECT_EQ(editor.InsertSection(0.5f, 0, false), -1);
  // The ends are selected too, yet only the middle section goes: three sections become two, at 0
  // and 1.
  editor.linkSections.SetAll();
  driver.Click(204, "delete-sections");
  const CrossSectionList& list = skin->LinkAt(2)->sections[kFirstList];
  ASSERT_EQ(list.CountFirstGroup(), 2);
  EXPECT_EQ(list.Row(0).position, 0.0f);
  EXPECT_EQ(list.Row(1).position, 1.0f);
  // The link's other list loses its middle section as well, so the two keep the same number of
  // rows.
  EXPECT_EQ(skin->LinkAt(2)->sections[kSecondList].CountFirstGroup(), 2);
  EXPECT_EQ(driver.UndoName(), "Delete Sections");
  driver.Undo();
  EXPECT_EQ(skin->LinkAt(2)->sections[kFirstList].CountFirstGroup(), 3);
}

TEST_F(EditorTest, ASectionInsertedIntoTheChildCountsInTheListBeingEdited) {
  CrossSectionEditor& editor = OpenOn(2);
  ASSERT_EQ(editor.partnerLink, 3);
  driver.Click(204, "insert-section");
  const ProfileGeometry& g = editor.profileGeometry;
  // The true picks the partner's half of the profile, so the stroke lands on link 3 and not on
  // link 2.
  driver.Stroke("profile", {{g.X(0.5f, true), g.centreY}});
  Link& child = *skin->LinkAt(3);
  ASSERT_EQ(child.sections[kSecondList].CountFirstGroup(), 3);
  // The child's edited list now has its middle section nearer the joint than its other list.
  child.sections[kSecondList].groups[0].sections[1].position = 0.2f;
  driver.Stroke("profile", {{g.X(0.3f, true), g.centreY}});
  // In the edited list the new section comes after 0 and 0.2: it is the third.
  const std::vector<CrossSection>& edited = child.sections[kSecondList].groups[0].sections;
  ASSERT_EQ(edited.size(), 4u);
  // The place comes from a whole pixel, and one pixel is 1 / g.half of the link's length.
  EXPECT_NEAR(edited[2].position, 0.3f, 1.0f / g.half);
  // Counted in the other list, whose middle section lies farther out, 0.3 would come before that
  // section and be row 1. Selecting by that order would mark the wrong section here.
  EXPECT_FALSE(editor.partnerSections[1]);
  EXPECT_TRUE(editor.partnerSections[2]);
  // The current index counts the link's own sections first and then the partner's, so row 2 of the
  // partner follows after all of the link's: with 2 sections in the link it is 4.
  EXPECT_EQ(editor.currentIndex, editor.SectionCount(false) + 2);
  EXPECT_EQ(editor.CurrentSection(), &edited[2]);
}

TEST_F(EditorTest, GroupsAndSectionsKeepTheirSelectionFromOnePanelToTheOther) {
  CrossSectionEditor& editor = OpenOn(2);
  // Leaves the select tool, under which the group nearest to the pose would become current in
  // place of the new one.
  driver.Click(204, "move");
  driver.Click(204, "new-group");
  driver.Click(204, "insert-section");
  const ProfileGeometry& g = editor.profileGeometry;
  driver.Stroke("profile", {{g.X(0.4f, false), g.centreY}});
  ASSERT_EQ(editor.currentGroup, 1);
  ASSERT_EQ(editor.currentIndex, 1);
  driver.Click("side", "sections");
  EXPECT_EQ(editor.currentGroup, 1);
  EXPECT_EQ(editor.currentIndex, 1);
  EXPECT_TRUE(editor.groups[1]);
  EXPECT_FALSE(editor.groups[0]);
  EXPECT_EQ(editor.linkSections.NumberSet(), 1);
  EXPECT_TRUE(editor.linkSections[1]);
  // Muscle sections are other things: nothing of that selection goes with the editor there.
  driver.Click("side", "muscles");
  driver.Click("side", "groups");
  EXPECT_FALSE(editor.linkSections[1]);
}

TEST_F(EditorTest, TheSidePanelOpensOnAWindowOfRoomEnoughForIt) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.ResizeDialog(204, 300, 150);
  const Rect before = driver.DialogNamed(204).Placement();
  // The window has to start lower than the height expected below, or its growth would not be
  // tested.
  ASSERT_LT(before.Height(), 160);
  editor.OpenSidePanel();
  driver.Settle();
  const Rect after = driver.DialogNamed(204).Placement();
  // The height rises to a fixed 240, while the width grows by 100 from what it was: 300 would
  // become 400.
  EXPECT_EQ(after.Height(), 240);
  EXPECT_EQ(after.Width(), before.Width() + 100);
  ASSERT_TRUE(editor.sidePanel);
  ASSERT_TRUE(editor.modePanel);
  EXPECT_EQ(editor.modePanel->FormId(), 157);
  driver.Click("side", "muscles");
  EXPECT_EQ(editor.modePanel->FormId(), 170);
}

TEST_F(EditorTest, ABoxSelectsTheKeysAndSectionsInsideItAndAltTakesThemOut) {
  CrossSectionEditor& editor = OpenOn(2);
  // Keys 0 and 9 lie right of and below the centre; the box holds both and not the others.
  const IPoint2 right = editor.SectionPointPixel(0);
  const IPoint2 below = editor.SectionPointPixel(9);
  // The box runs from 6 pixels above and left of both keys to 6 pixels below and right of them.
  // With the centre at (100, 100), key 0 at (140, 100) and key 9 at (100, 140), it spans (94, 94)
  // to (146, 146), which leaves out the keys to the left and above.
  const IPoint2 corner{right.x + 6, below.y + 6};
  const IPoint2 start{below.x - 6, right.y - 6};
  driver.Stroke("section", {start, {start.x + 8, start.y + 8}, corner});
  EXPECT_EQ(editor.points.NumberSet(), 2);
  EXPECT_TRUE(editor.points[0]);
  EXPECT_TRUE(editor.points[9]);
  // This box is as high but ends 6 pixels right of key 9, so it holds that key and not key 0.
  driver.Stroke("section", {start, {start.x + 8, start.y + 8}, {below.x + 6, below.y + 6}},
                {.alt = true});
  EXPECT_EQ(editor.points.NumberSet(), 1);
  EXPECT_TRUE(editor.points[0]);
  // No undo step may be left open once the drag has ended.
  EXPECT_EQ(theHold.Depth(), 0);

  driver.Click("side", "sections");
  driver.Click(204, "insert-section");
  const ProfileGeometry& g = editor.profileGeometry;
  driver.Stroke("profile", {{g.X(0.5f, false), g.centreY}});
  driver.Click(204, "select");
  // A box across the whole height of the current link's half catches its sections.
  driver.Stroke("profile",
                {{g.left - 2, 3}, {g.left + 10, 20}, {g.X(1.0f, false) + 2, 2 * g.centreY - 3}});
  // A link that runs on smoothly from its parent shares its first section with the joint.
  const bool continuous = skin->LinkAt(2)->continuous;
  // The link has three sections after the insertion. If it is continuous, row 0 is left out and
  // rows 1 and 2 remain; otherwise all three are caught.
  EXPECT_EQ(editor.linkSections.NumberSet(), continuous ? 2 : 3);
  EXPECT_EQ(editor.linkSections[0], !continuous);
  // The box goes 2 pixels beyond the link's end, and still nothing of the partner is selected.
  EXPECT_EQ(editor.partnerSections.NumberSet(), 0);
}

// A click on a section's marker in the profile view chooses it alone, Ctrl adds or takes away,
// Shift leaves a chosen one as it is, and Alt takes it away; with none left, the link's last
// section is chosen.
TEST_F(EditorTest, ClicksOnTheProfilesMarkersChooseSectionsByTheirKeys) {
  CrossSectionEditor& editor = OpenOnAMiddleRowOf44Points();
  driver.Click(204, "select");
  const ProfileGeometry& g = editor.profileGeometry;
  const auto clickRow = [&](float u, ModifierKeys keys) {
    driver.Stroke("profile", {{g.X(u, false), g.centreY}}, keys);
  };
  const auto chosen = [&] {
    std::vector<int> rows;
    for (int row = 0; row < editor.linkSections.Size(); ++row)
      if (editor.linkSections[row]) rows.push_back(row);
    return rows;
  };
  struct Click {
    float u;
    ModifierKeys keys;
    std::vector<int> rows;
    int current;
  };
  // The clicks build on one another, so their order matters. Row 2 is chosen, Ctrl adds row 1,
  // Ctrl takes row 2 away, and Shift leaves row 1 as it is. Alt then removes row 1, the only one
  // left, and the choice falls back to row 2, the last.
  for (const auto& [u, keys, rows, current] : {Click{1.0f, {}, {2}, 2},
                                               {0.5f, {.ctrl = true}, {1, 2}, 1},
                                               {1.0f, {.ctrl = true}, {1}, 1},
                                               {0.5f, {.shift = true}, {1}, 1},
                                               {0.5f, {.alt = true}, {2}, 2}}) {
    clickRow(u, keys);
    EXPECT_EQ(chosen(), rows) << u;
    EXPECT_EQ(editor.currentIndex, current) << u;
  }
  EXPECT_EQ(editor.partnerSections.NumberSet(), 0);
  EXPECT_EQ(theHold.Depth(), 0);
}

// A box in the profile view: Alt takes out what it holds; with two groups shown, the sections of
// the second cannot be told from those of the first, and the last of the first alone stays chosen.
TEST_F(EditorTest, AProfileBoxAcrossTwoGroupsKeepsTheLastSectionOfTheFirst) {
  CrossSectionEditor& editor = OpenOnAMiddleRowOf44Points();
  driver.Click(204, "select");
  const ProfileGeometry& g = editor.profileGeometry;
  const auto box = [&](float from, float to, ModifierKeys keys) {
    // The box reaches 3 pixels beyond the given places on either side and nearly the full height
    // of the view, so a marker exactly at from or to is inside it.
    const IPoint2 start{g.X(from, false) - 3, 2};
    driver.Stroke("profile",
                  {start, {start.x + 8, start.y + 8}, {g.X(to, false) + 3, 2 * g.centreY - 2}},
                  keys);
  };
  editor.linkSections.SetAll();
  // Of the rows at 0, 0.5 and 1 only the middle one lies between 0.3 and 0.7.
  box(0.3f, 0.7f, {.alt = true});
  EXPECT_FALSE(editor.linkSections[1]);
  EXPECT_TRUE(editor.linkSections[2]);

  driver.Click(204, "move");
  driver.Click(204, "new-group");
  // Selecting both groups shows both in the profile. The box that follows spans rows 1 and 2, but
  // only row 2 stays selected.
  editor.groups.SetAll();
  box(0.3f, 1.0f, {});
  EXPECT_EQ(editor.linkSections.NumberSet(), 1);
  EXPECT_TRUE(editor.linkSections[2]);
  EXPECT_EQ(editor.partnerSections.NumberSet(), 0);
}

}  // namespace
}  // namespace vantor::carnelle
