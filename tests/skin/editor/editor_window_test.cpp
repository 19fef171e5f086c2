// The editor worked with the real mouse in the real window.

#include <cmath>
#include <fstream>

#include <gmock/gmock.h>

#include "host/ui/interface.h"
#include "host/ui/toolkit.h"
#include "skin/deform/links/link_tree.h"
#include "skin/deform/math/angles.h"
#include "tests/skin/editor/editor_fixture.h"

namespace vantor::carnelle {
namespace {

/// The skin's points as they are evaluated now.
std::vector<Point3> PointsOf(app::Driver& driver) {
  driver.Settle();
  Node& node = driver.NodeNamed("skin");
  auto& object = static_cast<TriObject&>(node.EvalObject(driver.Host().GetTime()));
  return object.GetRenderMesh(0).vertices;
}

/// The pixel of the section view at this screen angle and radius.
IPoint2 PixelAt(const CrossSectionEditor& editor, float degrees, float radius) {
  return editor.sectionGeometry.At(degrees, radius);
}

TEST_F(EditorTest, OpensOnTheSelectedLinkAndIsSeenInEachModeSmallAndLarge) {
  CrossSectionEditor& editor = OpenOn(2);
  EXPECT_EQ(editor.currentLink, 2);
  EXPECT_EQ(editor.partnerLink, 3);
  EXPECT_EQ(ActiveEditor, &editor);
  EXPECT_TRUE(driver.FindDialog(102)->Button(1008).IsChecked());
  // The overlay's picture of the skin is fitted at once: a round tube, at the mean distance.
  const CrossSection& fitted = editor.workingPair.lists[0].groups[0].sections[2];
  ASSERT_TRUE(fitted.IsKey(0));
  EXPECT_NEAR(fitted.Radius(0), 1.0f, 1e-2f);
  EXPECT_NEAR(fitted.Radius(18), 1.0f, 1e-2f);
  for (const auto& [width, height] : {std::pair{700, 430}, {330, 560}, {300, 240}}) {
    driver.ResizeDialog(204, width, height);
    const Rect client = editor.Window().ClientRect();
    const EditorLayout laidOut = LayoutEditor(client.Width(), client.Height());
    EXPECT_EQ(editor.sectionView->Placement(), laidOut.sectionView) << width;
    EXPECT_EQ(editor.profileView->Placement(), laidOut.profileView) << width;
    for (const char* mode : {"groups", "sections", "muscles"}) {
      driver.Click("side", mode);
      EXPECT_EQ(static_cast<int>(editor.mode), std::string(mode) == "groups"     ? 0
                                               : std::string(mode) == "sections" ? 1
                                                                                 : 2);
      driver.DialogShot(
          TempPath(std::string("editor_") + mode + "_" + std::to_string(width) + ".png"), 204);
    }
    driver.Click("side", "groups");
  }
  driver.Click(102, "editor");
  EXPECT_FALSE(OpenEditor());
  EXPECT_FALSE(ActiveEditor);
  EXPECT_FALSE(driver.FindDialog(204));
}

TEST_F(EditorTest, AKeyClickedAtAnyViewAngleLiesUnderTheMouseAndMovesTheSkin) {
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "add-key");
  for (const float view : {0.0f, 37.0f, 200.0f, 300.0f}) {
    // Turn the view by its handle.
    driver.Stroke("section", {editor.viewHandle, PixelAt(editor, view, 2.9f)});
    ASSERT_NEAR(editor.viewAngle, view, 1.0f);
    const std::vector<Point3> before = PointsOf(driver);
    const CrossSection kept = *editor.CurrentSection();
    const IPoint2 click = PixelAt(editor, view + 75, 1.6f);
    driver.Stroke("section", {click});
    const CrossSection& section = *editor.CurrentSection();
    ASSERT_THAT(editor.points.NumberSet(), 1);
    int key = 0;
    while (!editor.points[key]) ++key;
    EXPECT_TRUE(section.IsKey(key));
    // The key is drawn within 2 pixels of the click's distance from the centre, and at most half
    // a point step round from it.
    const IPoint2 drawn = editor.SectionPointPixel(key);
    const Polar clicked = ToPolar(editor.sectionGeometry, click);
    const Polar shown = ToPolar(editor.sectionGeometry, drawn);
    EXPECT_LE(std::abs(shown.radius - clicked.radius) * editor.sectionGeometry.unit, 2.0f);
    float off = std::fmod(shown.degrees - clicked.degrees + 2 * kFullTurn, kFullTurn);
    if (off > kHalfTurn) off -= kFullTurn;
    const float step = kFullTurn / section.PointCount();
    EXPECT_LE(std::abs(off), step / 2 + 0.5f) << view;
    EXPECT_NE(PointsOf(driver), before);
    // One click, one step; undo puts the radii back exactly, and redo the new ones.
    const CrossSection made = section;
    driver.Undo();
    EXPECT_EQ(editor.CurrentSection()->radii, kept.radii);
    EXPECT_EQ(PointsOf(driver), before);
    driver.Redo();
    EXPECT_EQ(editor.CurrentSection()->radii, made.radii);
  }
}

TEST_F(EditorTest, TheCurrentRingRunsThroughEachOfItsPointsWhateverTheirNumber) {
  CrossSectionEditor& editor = OpenOn(2);
  CrossSection& ring = *editor.CurrentSection();
  // At 44 points the angle of a point, read back as a place on the ring, can fall short of it.
  ring.SetPointCount(44);
  ring.ResetRadii();
  ring.SetKey(8, 1.0f);
  ring.SetKey(10, 2.8f);
  ring.SetKey(30, 1.0f);
  ring.InterpolateKeys();
  editor.points.SetSize(ring.PointCount());
  ASSERT_FALSE(ring.IsKey(9));
  ASSERT_GT(ring.Radius(9) - ring.Radius(8), 0.3f);
  const std::unique_ptr<Surface> drawn =
      GetToolkit()->CreateSurface(editor.sectionPane.width, editor.sectionPane.height);
  drawn->Clear(kWhite);
  editor.DrawSectionContent(*drawn);
  // The red ring of the current section passes through point 9, where no marker is drawn.
  const Color at = drawn->PixelAt(editor.SectionPointPixel(9));
  EXPECT_GT(at.red, 200) << int(at.red) << " " << int(at.green) << " " << int(at.blue);
  EXPECT_LT(at.green, 60);
  EXPECT_LT(at.blue, 60);
}

TEST_F(EditorTest, TheLinksRingRunsThroughItsRadiusAtEachPointWhateverTheirNumber) {
  CrossSectionEditor& editor = OpenOnAMiddleRowOf44Points();
  // The row inside the link has radius 1 but at point 9 of its first list, where it is 2.
  Link& link = *skin->LinkAt(2);
  for (CrossSectionList& list : link.sections) {
    CrossSection& ring = list.groups[0].sections[1];
    ring.ResetRadii();
    ring.SetKey(0, 1.0f);
    ring.SetKey(8, 1.0f);
    ring.SetKey(9, &list == &link.sections[kFirstList] ? 2.0f : 1.0f);
    ring.SetKey(10, 1.0f);
    ring.InterpolateKeys();
  }
  link.NormalizeBulgeWeights();
  ASSERT_EQ(editor.CurrentSection(), &link.sections[kFirstList].groups[0].sections[1]);
  // The link's radius there is the two lists' radii by the weights of their groups.
  const float first = link.sections[kFirstList].groups[0].bulge.weight;
  const float second = link.sections[kSecondList].groups[0].bulge.weight;
  ASSERT_GT(first, 0.1f);
  ASSERT_GT(second, 0.1f);
  const std::unique_ptr<Surface> drawn =
      GetToolkit()->CreateSurface(editor.sectionPane.width, editor.sectionPane.height);
  drawn->Clear(kWhite);
  editor.DrawSectionContent(*drawn);
  const IPoint2 point =
      editor.sectionGeometry.At(RingAngle(9, 44) + editor.viewAngle, 2.0f * first + second);
  const Color at = drawn->PixelAt(point);
  EXPECT_LT(at.red, 60) << int(at.red) << " " << int(at.green) << " " << int(at.blue);
  EXPECT_GT(at.green, 100);
  EXPECT_LT(at.blue, 60);
}

TEST_F(EditorTest, AReplayReachesTheEditorByItsNames) {
  skin->SelectLinkForEditor(2);
  Play(
      "click skin editor\n"
      "click cross_sections add-key\n"
      "stroke section 150 60\n"
      "click side sections\n"
      "set mode keys 12\n"
      "dialog-shot editor.png cross_sections\n");
  CrossSectionEditor* editor = OpenEditor();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->mode, EditorMode::kSections);
  EXPECT_EQ(editor->CurrentSection()->KeyDensity(), 12);
  EXPECT_TRUE(std::filesystem::exists(TempPath("editor.png")));
}

}  // namespace
}  // namespace vantor::carnelle
