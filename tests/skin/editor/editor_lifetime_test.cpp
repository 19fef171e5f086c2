// The editor's window over its life: where it comes back, and what it survives.

#include <fstream>

#include <gmock/gmock.h>

#include "host/ui/interface.h"
#include "skin/deform/links/link_tree.h"
#include "tests/skin/editor/editor_fixture.h"

namespace vantor::carnelle {
namespace {

// The path comes from the host, so the tests can inspect, remove or overwrite the settings there.
std::filesystem::path SettingsFile(Interface& host) {
  return host.GetDir(HostDirectory::kPluginSettings) / "CARNELLE.INI";
}

TEST_F(EditorTest, TheCloseBoxWritesWhereTheWindowWasAndItComesBackThere) {
  OpenOn(2);
  driver.ResizeDialog(204, 520, 380);
  CrossSectionEditor& editor = *OpenEditor();
  // Dragging the handle turns the view. The angle reached is read back from the editor, as whole
  // pixels need not give exactly 123 degrees.
  driver.Stroke("section", {editor.viewHandle, editor.sectionGeometry.At(123, 2.5f)});
  const float angle = editor.viewAngle;
  const Rect placed = driver.DialogNamed(204).Placement();
  driver.CloseDialog(204);
  EXPECT_FALSE(OpenEditor());
  EXPECT_FALSE(driver.FindDialog(102)->Button(1008).IsChecked());
  ASSERT_TRUE(std::filesystem::exists(SettingsFile(host)));

  CrossSectionEditor& again = OpenOn(2);
  EXPECT_EQ(driver.DialogNamed(204).Placement(), placed);
  EXPECT_NEAR(again.viewAngle, angle, 1e-5f);
  // The page's button closes it without writing.
  std::filesystem::remove(SettingsFile(host));
  driver.Click(102, "editor");
  // The file was removed just before the click, so finding none shows that this way of closing
  // wrote nothing.
  EXPECT_FALSE(std::filesystem::exists(SettingsFile(host)));
}

TEST_F(EditorTest, AMissingCutOrWildSettingsFileGivesAUsableWindow) {
  for (const char* text : {"", "[CrossSectionEditor]\nPosi", "[CrossSectionEditor]\nSize=",
                           // One file written over two lines.
                           // NOLINTNEXTLINE(bugprone-suspicious-missing-comma)
                           "[CrossSectionEditor]\nPosition=-99999999 99999999999\nSize=-5 0\n"
                           "ViewingAngle=1e38\n",
                           "[CrossSectionEditor]\nSize=100000 100000\nViewingAngle=-7200.5\n"}) {
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before OpenOn.
    std::ofstream(SettingsFile(host), std::ios::binary) << text;
    CrossSectionEditor& editor = OpenOn(2);
    const Rect placed = driver.DialogNamed(204).Placement();
    EXPECT_GE(placed.Width(), 220) << text;
    EXPECT_GE(placed.Height(), 140) << text;
    // Whatever the file held, the angle must end in [0, 360). A whole number of turns brings
    // -7200.5 to 359.5, but 1e38 is so large that adding or taking 360 leaves a float unchanged.
    EXPECT_GE(editor.viewAngle, 0.0f) << text;
    EXPECT_LT(editor.viewAngle, 360.0f) << text;
    EXPECT_GE(editor.sectionGeometry.unit, 1);
    // It still takes a key.
    driver.Click(204, "add-key");
    driver.Stroke("section", {editor.sectionGeometry.At(editor.viewAngle + 45, 1.5f)});
    EXPECT_GE(editor.points.NumberSet(), 1) << text;
    // Each round must end with the editor closed, so that the next OpenOn starts a window with the
    // next text.
    driver.Click(102, "editor");
    ASSERT_FALSE(OpenEditor());
  }
}

TEST_F(EditorTest, UndoAttachingAgainAndRemovingTheModifierLeaveTheEditorSound) {
  // This reference is used until the modifier is deleted, so the same editor must outlive the new
  // tree and the undo and redo loops.
  CrossSectionEditor& editor = OpenOn(2);
  driver.Click(204, "add-key");
  driver.Stroke("section", {editor.sectionGeometry.At(60, 1.5f)});
  // Attaching again gives a new tree; the editor forgets the old one at once.
  skin->AttachToNode(driver.NodeNamed("upper"), 0);
  driver.Settle();
  // An index kept from a larger old tree would exceed the new table's count.
  EXPECT_LE(editor.currentLink, skin->linkTree->table.Count());
  driver.Stroke("section", {editor.sectionGeometry.At(100, 1.5f)});
  while (!driver.UndoName().empty()) driver.Undo();
  while (!driver.RedoName().empty()) driver.Redo();
  // One step back from the fully redone state puts the next stroke in the middle of the history.
  driver.Undo();
  driver.Stroke("profile",
                {{editor.profileGeometry.X(0.5f, false), editor.profileGeometry.centreY}});
  driver.Delete();  // The skin goes, and its pages with the modifier.
  driver.Settle();
  EXPECT_FALSE(OpenEditor());
  while (!driver.UndoName().empty()) driver.Undo();
  driver.New();
  // Undoing everything, the deletion included, and then starting a new scene must leave no editor
  // open.
  EXPECT_FALSE(OpenEditor());
}

}  // namespace
}  // namespace vantor::carnelle
