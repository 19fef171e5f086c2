// Drags in the two views, each one undo step.

#include <array>
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "host/app/dialogs/drawn_area.h"
#include "host/app/dialogs/form_dialog.h"
#include "host/app/dialogs/qt_values.h"
#include "host/app/replay/input_events.h"
#include "host/ui/toolkit.h"
#include "skin/deform/links/link_tree.h"
#include "skin/deform/math/angles.h"
#include "skin/resources/strings.h"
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

  // A right click during the drag is a press of its own; the step still ends with the release.
  driver.Stroke("section", Arc(editor, 95, 120, before.Radius(0)), {}, app::DragEnd::kDrop);
  EXPECT_EQ(theHold.Depth(), 0);
  driver.Undo();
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

TEST_F(EditorTest, AKeyEditIsUndoneOnItsOwnSectionAfterAnotherHasBecomeCurrent) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "move");
  driver.Click(204, "new-group");
  driver.Choose(204, "group", {0});
  const std::vector<SectionGroup>& groups = skin->LinkAt(2)->sections[kFirstList].groups;
  const int row = editor.PlaceOf(editor.currentIndex).row;
  ASSERT_EQ(editor.CurrentSection(), &groups[0].sections[row]);
  const auto radii = [&](int group) { return groups[group].sections[row].radii; };
  const auto edited = radii(0);
  const auto other = radii(1);
  driver.Click(204, "add-key");
  driver.Stroke("section", {editor.sectionGeometry.At(200, 2.1f)});
  const auto added = radii(0);
  ASSERT_NE(added, edited);
  // The other group's section at the same place becomes current; no step is made for that.
  driver.Choose(204, "group", {1});
  ASSERT_EQ(editor.CurrentSection(), &groups[1].sections[row]);
  driver.Undo();
  EXPECT_EQ(radii(0), edited);
  EXPECT_EQ(radii(1), other);
  driver.Redo();
  EXPECT_EQ(radii(0), added);
  EXPECT_EQ(radii(1), other);
}

TEST_F(EditorTest, ANewGroupTakesTheLinksRadiusAtEachKeyWhateverTheNumberOfPoints) {
  OpenOnAMiddleRowOf44Points();
  // A key that stands out from its neighbour in both of the link's lists, so that the link's
  // radius there is that of the key.
  Link& link = *skin->LinkAt(2);
  for (CrossSectionList& list : link.sections) {
    CrossSection& ring = list.groups[0].sections[1];
    ASSERT_EQ(ring.PointCount(), 44);
    ring.SetKey(8, 1.0f);
    ring.SetKey(9, 2.0f);
    ring.InterpolateKeys();
  }
  link.NormalizeBulgeWeights();
  driver.Click(204, "new-group");
  const CrossSection& made = link.sections[kFirstList].groups[1].sections[1];
  ASSERT_TRUE(made.IsKey(9));
  EXPECT_NEAR(made.Radius(9), 2.0f, 1e-3f);
  EXPECT_NEAR(made.Radius(8), 1.0f, 1e-3f);
}

/// The lists that the editor edits on links 2 and 3, as they stand.
struct EditedLists {
  CrossSectionList link;
  CrossSectionList partner;
};

EditedLists ListsOf(const SkinMod& skin) {
  return {skin.LinkAt(2)->sections[kFirstList], skin.LinkAt(3)->sections[kSecondList]};
}

void ExpectSameLists(const CrossSectionList& actual, const CrossSectionList& expected) {
  ASSERT_EQ(actual.groups.size(), expected.groups.size());
  for (std::size_t g = 0; g < expected.groups.size(); ++g) {
    const SectionGroup& a = actual.groups[g];
    const SectionGroup& e = expected.groups[g];
    EXPECT_NEAR(a.bulge.exponent, e.bulge.exponent, 1e-6f);
    EXPECT_EQ(a.name, e.name);
    ASSERT_EQ(a.sections.size(), e.sections.size());
    for (std::size_t row = 0; row < e.sections.size(); ++row) {
      EXPECT_NEAR(a.sections[row].position, e.sections[row].position, 1e-6f);
      EXPECT_EQ(a.sections[row].radii, e.sections[row].radii) << "group " << g << " row " << row;
    }
  }
}

TEST_F(EditorTest, AScriptOfGesturesIsUndoneAndRedoneWholeOneStepEach) {
  CrossSectionEditor& editor = OpenOn(2);
  const EditedLists start = ListsOf(*skin);
  const ProfileGeometry& g = editor.profileGeometry;
  const auto gestures = std::to_array<std::function<void()>>({
      [&] {
        driver.Click(204, "add-key");
        driver.Stroke("section", {editor.sectionGeometry.At(60, 1.8f)});
      },
      [&] {
        driver.Click(204, "rotate");
        driver.Stroke("section", Arc(editor, 0, 40, editor.CurrentSection()->Radius(0)));
      },
      [&] {
        driver.Click("side", "sections");
        driver.Click(204, "insert-section");
        driver.Stroke("profile", {{g.X(0.4f, false), g.centreY}});
      },
      [&] {
        driver.Click(204, "move-section");
        const IPoint2 marker{g.X(skin->LinkAt(2)->sections[kFirstList].Row(1).position, false),
                             g.centreY};
        driver.Stroke("profile", {marker, {marker.x + 10, marker.y}, {marker.x + 20, marker.y}});
      },
      [&] {
        driver.Click("side", "groups");
        driver.Click(204, "move");
        driver.Click(204, "new-group");
      },
      [&] {
        driver.Click(204, "insert-key");
        driver.Stroke("section", {editor.sectionGeometry.At(200, 2.0f)}, {.shift = true});
      },
  });
  std::vector<EditedLists> after;
  for (const auto& gesture : gestures) {
    gesture();
    after.push_back(ListsOf(*skin));
    EXPECT_FALSE(driver.UndoName().empty());
  }
  int steps = 0;
  while (!driver.UndoName().empty()) {
    driver.Undo();
    ++steps;
  }
  EXPECT_EQ(steps, static_cast<int>(gestures.size()));
  ExpectSameLists(ListsOf(*skin).link, start.link);
  ExpectSameLists(ListsOf(*skin).partner, start.partner);
  for (const EditedLists& expected : after) {
    driver.Redo();
    ExpectSameLists(ListsOf(*skin).link, expected.link);
    ExpectSameLists(ListsOf(*skin).partner, expected.partner);
  }
}

// While its button is held the diameter tool shows a line through the centre towards the mouse,
// 2.75 units to each side; it changes no radius, and is itself again when let go.
TEST_F(EditorTest, TheDiameterLineRunsThroughTheCentreWhileTheButtonIsHeld) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "diameter");
  const CrossSection before = *editor.CurrentSection();
  const SectionGeometry& g = editor.sectionGeometry;
  // Straight down the view, so that the line falls on whole pixels.
  const IPoint2 press{g.centre + 5, g.centre + 40};
  const IPoint2 held{g.centre, g.centre + 60};
  auto& view = *dynamic_cast<app::FormDialog&>(driver.DialogNamed("section"))
                    .WidgetsOf<app::DrawnArea>()
                    .front();
  app::SendMouse(view, QEvent::MouseButtonPress, app::ToQt(press), Qt::LeftButton, Qt::LeftButton);
  app::SendMouse(view, QEvent::MouseMove, app::ToQt(held), Qt::NoButton, Qt::LeftButton);
  driver.Settle();
  EXPECT_EQ(editor.currentTool, kDiameterDrawing);

  const std::unique_ptr<Surface> drawn =
      GetToolkit()->CreateSurface(editor.sectionPane.width, editor.sectionPane.height);
  drawn->Clear(kWhite);
  editor.DrawSectionContent(*drawn);
  const auto isBlue = [&](float units) {
    const Color at = drawn->PixelAt({g.centre, g.centre + static_cast<int>(units * g.unit)});
    return at.blue > 200 && at.red < 60 && at.green < 60;
  };
  for (const float units : {-2.6f, -2.0f, 2.0f, 2.6f}) EXPECT_TRUE(isBlue(units)) << units;
  for (const float units : {-3.0f, 3.0f}) EXPECT_FALSE(isBlue(units)) << units;

  app::SendMouse(view, QEvent::MouseButtonRelease, app::ToQt(held), Qt::LeftButton, Qt::NoButton);
  driver.Settle();
  EXPECT_EQ(editor.currentTool, kDiameterTool);
  EXPECT_EQ(editor.diameterPoint.y, held.y);
  EXPECT_EQ(editor.CurrentSection()->radii, before.radii);
}

// With the add-key tool the profile sets radii from the side: a press below the centre line keys
// the section under it at the angle seen at the bottom, one above at the angle seen at the top, and
// a drag keys each section that it crosses.
TEST_F(EditorTest, TheAddToolKeysTheSectionsOfTheProfileAtTheRadiusOfTheMouse) {
  CrossSectionEditor& editor = OpenOnAMiddleRowOf44Points();
  driver.Click(204, "add-key");
  const ProfileGeometry& g = editor.profileGeometry;
  const std::vector<CrossSection>& sections =
      skin->LinkAt(2)->sections[kFirstList].groups[editor.currentGroup].sections;
  ASSERT_GE(sections.size(), 3u);
  const int n = sections[0].PointCount();
  // The point that a key at these degrees of the view lands on.
  const auto pointAt = [&](float degrees) {
    const float onRing =
        std::fmod(kHalfTurn / n - editor.viewAngle + degrees + 2 * kFullTurn, kFullTurn);
    return static_cast<int>(n * onRing / kFullTurn) % n;
  };
  const int below = pointAt(90), above = pointAt(270);
  const int down = Rnd(1.5f * g.unit), up = Rnd(0.8f * g.unit);
  // Radii are kept in steps of the section's range.

  driver.Stroke("profile", {{g.X(sections[1].position, false), g.centreY + down}});
  EXPECT_EQ(editor.CurrentSection(), &sections[1]);
  EXPECT_TRUE(sections[1].IsKey(below));
  EXPECT_NEAR(sections[1].Radius(below), static_cast<float>(down) / g.unit, sections[1].step);
  driver.Stroke("profile", {{g.X(sections[2].position, false), g.centreY - up}});
  EXPECT_TRUE(sections[2].IsKey(above));
  EXPECT_NEAR(sections[2].Radius(above), static_cast<float>(up) / g.unit, sections[2].step);
  EXPECT_EQ(driver.UndoName(), LoadResString(StringId::kPointEdit));

  const CrossSection first = sections[0];
  std::vector<IPoint2> sweep;
  for (int x = g.X(0, false); x <= g.X(1, false); ++x) sweep.push_back({x, g.centreY - down});
  driver.Stroke("profile", sweep);
  for (std::size_t i = 1; i < sections.size(); ++i) {
    EXPECT_TRUE(sections[i].IsKey(above)) << i;
    EXPECT_NEAR(sections[i].Radius(above), static_cast<float>(down) / g.unit, sections[i].step)
        << i;
  }
  // The first section of a link is not keyed from the side.
  EXPECT_EQ(sections[0].radii, first.radii);
  driver.Undo();
  const CrossSection& back =
      skin->LinkAt(2)->sections[kFirstList].groups[editor.currentGroup].sections[2];
  EXPECT_NEAR(back.Radius(above), static_cast<float>(up) / g.unit, back.step);
}

}  // namespace
}  // namespace vantor::carnelle
