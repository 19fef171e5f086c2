// Drags in the two views, each one undo step.

#include <gmock/gmock.h>

#include "skin/deform/links/link_tree.h"
#include "skin/deform/math/angles.h"
#include "tests/skin/editor/editor_fixture.h"

namespace vantor::carnelle {
namespace {

using testing::ElementsAre;

std::vector<int> Bits(const BitArray& bits) {
  std::vector<int> set;
  for (int i = 0; i < bits.Size(); ++i)
    if (bits[i]) set.push_back(i);
  return set;
}

std::vector<int> KeysOf(const CrossSection& ring) {
  std::vector<int> keys;
  for (int i = 0; i < ring.PointCount(); ++i)
    if (ring.IsKey(i)) keys.push_back(i);
  return keys;
}

/// Pixels along an arc of the section view at `radius`, from one screen angle to another.
std::vector<IPoint2> Arc(const CrossSectionEditor& editor, float from, float to, float radius) {
  std::vector<IPoint2> path;
  constexpr int kSteps = 12;
  for (int k = 0; k <= kSteps; ++k)
    path.push_back(editor.sectionGeometry.At(from + (to - from) * k / kSteps, radius));
  return path;
}

std::vector<float> PlacesOf(const Link& link, SectionListIndex list) {
  std::vector<float> places;
  for (const CrossSection& section : link.sections[list].groups[0].sections)
    places.push_back(section.position);
  return places;
}

TEST_F(EditorTest, ATurnedKeyJumpsOverTheNextAndOneDragIsOneStep) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "rotate");
  const CrossSection before = *editor.CurrentSection();
  ASSERT_THAT(KeysOf(before), ElementsAre(0, 9, 18, 27));
  // Key 0 lies on the view handle's line; 95 degrees is 9 points on, where key 9 stays.
  driver.Stroke("section", Arc(editor, 0, 95, before.Radius(0)));
  const CrossSection& after = *editor.CurrentSection();
  EXPECT_THAT(KeysOf(after), ElementsAre(9, 10, 18, 27));
  EXPECT_THAT(Bits(editor.points), ElementsAre(10));
  EXPECT_EQ(after.radii[10], before.radii[0]);
  EXPECT_EQ(driver.UndoName(), "Edit Sections");
  driver.Undo();
  EXPECT_EQ(editor.CurrentSection()->radii, before.radii);
  EXPECT_EQ(driver.UndoName(), "");
  driver.Redo();
  EXPECT_THAT(KeysOf(*editor.CurrentSection()), ElementsAre(9, 10, 18, 27));
}

TEST_F(EditorTest, TheSelectToolMovesNothingAndARadialDragStaysInTheView) {
  CrossSectionEditor& editor = OpenOn(2);
  const CrossSection before = *editor.CurrentSection();
  driver.Stroke("section", Arc(editor, 0, 95, before.Radius(0)));
  EXPECT_EQ(editor.CurrentSection()->radii, before.radii);
  EXPECT_THAT(Bits(editor.points), ElementsAre(0));

  driver.Click(204, "radial");
  const int c = editor.sectionGeometry.centre;
  const int unit = editor.sectionGeometry.unit;
  const IPoint2 key = editor.SectionPointPixel(0);
  driver.Stroke("section", {key, {key.x + 3, key.y}});
  EXPECT_EQ(editor.CurrentSection()->radii, before.radii);
  driver.Stroke("section", {key, {key.x + 20, key.y}, {2 * c, c}});
  EXPECT_NEAR(editor.CurrentSection()->Radius(0), 3.0f - 8.0f / unit, 1e-3f);
  driver.Undo();
  EXPECT_EQ(editor.CurrentSection()->radii, before.radii);
}

TEST_F(EditorTest, SectionsMovedAlongTheLinkKeepTheirDistanceAndARightClickPutsThemBack) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click("side", "sections");
  driver.Click(204, "insert-section");
  const ProfileGeometry& g = editor.profileGeometry;
  driver.Stroke("profile", {{g.X(0.5f, false), g.centreY}});
  Link& link = *skin->LinkAt(2);
  ASSERT_EQ(link.sections[kFirstList].CountFirstGroup(), 3);
  EXPECT_EQ(link.sections[kSecondList].CountFirstGroup(), 3);
  EXPECT_THAT(Bits(editor.linkSections), ElementsAre(1));
  const float inserted = link.sections[kFirstList].Row(1).position;
  EXPECT_NEAR(inserted, 0.5f, 1.0f / g.half);
  EXPECT_EQ(driver.UndoName(), "Edit Sections");

  driver.Click(204, "move-section");
  const IPoint2 marker{g.X(inserted, false), g.centreY};
  // Far past the link's end: it stops 0.01 before the last section.
  driver.Stroke("profile", {marker, {marker.x + 10, marker.y}, {marker.x + 400, marker.y}});
  EXPECT_FLOAT_EQ(PlacesOf(link, kFirstList)[1], 1.0f - 0.01f);
  driver.Undo();
  EXPECT_EQ(PlacesOf(link, kFirstList)[1], inserted);

  // A right click before letting go puts it back where the drag began.
  driver.Stroke("profile", {marker, {marker.x - 10, marker.y}, {marker.x - 25, marker.y}}, {},
                app::DragEnd::kDrop);
  EXPECT_NEAR(PlacesOf(link, kFirstList)[1], inserted, 1e-6f);
  EXPECT_EQ(PlacesOf(link, kFirstList).front(), 0.0f);
  EXPECT_EQ(PlacesOf(link, kFirstList).back(), 1.0f);
}

TEST_F(EditorTest, AddedAndDeletedGroupsAndSectionsUndoAndRedoExactly) {
  CrossSectionEditor& editor = OpenOn(2);
  Link& link = *skin->LinkAt(2);
  const CrossSectionList firstBefore = link.sections[kFirstList];
  // The select tool would pick the group nearest to the pose, which is the first as well.
  driver.Click(204, "move");
  driver.Click(204, "new-group");
  ASSERT_EQ(link.sections[kFirstList].groups.size(), 2u);
  EXPECT_EQ(link.sections[kFirstList].groups[1].name, "lower Buldge 1");
  EXPECT_THAT(Bits(editor.groups), ElementsAre(1));
  EXPECT_EQ(skin->LinkAt(3)->sections[kSecondList].groups.size(), 2u);
  // The new group keeps the radius that the link had at its keys.
  const CrossSection made = link.sections[kFirstList].groups[1].sections[0];
  EXPECT_NEAR(made.Radius(0), 1.0f, 1e-3f);
  EXPECT_EQ(driver.UndoName(), "Add Sections");

  driver.Click(204, "delete-groups");
  EXPECT_EQ(link.sections[kFirstList].groups.size(), 1u);
  driver.Click(204, "delete-groups");  // Group 0 is never deleted.
  EXPECT_EQ(link.sections[kFirstList].groups.size(), 1u);
  driver.Undo();
  driver.Undo();
  driver.Undo();
  ASSERT_EQ(link.sections[kFirstList].groups.size(), 1u);
  EXPECT_EQ(link.sections[kFirstList].groups[0].sections[1].radii,
            firstBefore.groups[0].sections[1].radii);
  driver.Redo();
  EXPECT_EQ(link.sections[kFirstList].groups.size(), 2u);
  EXPECT_EQ(link.sections[kFirstList].groups[1].sections[0].radii, made.radii);
}

}  // namespace
}  // namespace vantor::carnelle
