/*
 * Checks the pages that shape a figure: the structure page of an existing one, the creation page
 * before and after a figure is dragged out, and the display page. The tests type into spinners or
 * click boxes, then compare the figure's record, its nodes and the name of the latest undo step. A
 * change to an existing figure must be one step that takes back record and nodes together, while
 * settings made before the drag leave no step. The creation page shares its state through
 * theCreationSettings, which outlives the page.
 */
#include "host/app/user_error.h"
#include "host/ui/dialog.h"
#include "tav/master/node_display.h"
#include "tav/master/settings.h"
#include "tav/motion/figure/construction.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

constexpr int kCreationPage = 203;
constexpr int kStructurePage = 214;

/// A figure in figure mode, with its structure page open.
class StructurePage : public FigureTest {
 protected:
  // The structure page takes changes in figure mode. Entering it is itself an undo step, so "Enter
  // Figure Mode" is the name on top whenever a test has left no step of its own.
  StructurePage() {
    driver.Select({"Hero Pelvis"});
    driver.Click(149, "figure-mode");
  }

  /// The nodes and their tree, which an undo must give back as they were.
  std::pair<std::string, std::vector<PartLink>> Nodes() const {
    // The text covers the hierarchy and the list covers the filled slots of the node table, so an
    // undo that restored one without the other would be noticed.
    return {TreeOf(*master.BodyNode()), master.nodes.Filled()};
  }

  FigureMaster& master = MakeWalker();
};

TEST_F(StructurePage, ADragOfTheHeightIsOneStepAndADroppedOneNone) {
  const float height = AniFigureHeight(master.Figure());
  // A spin is a whole drag with many intermediate values, yet it must leave one step: a single
  // undo returns to the height before the drag.
  driver.Spin(kStructurePage, "height", 40);
  const float dragged = AniFigureHeight(master.Figure());
  EXPECT_GT(dragged, height + 1);
  EXPECT_NEAR(driver.DialogNamed(kStructurePage).Spinner(1017).Value(), dragged, 1e-3f * dragged);
  EXPECT_EQ(driver.UndoName(), "Change Height");
  driver.Undo();
  EXPECT_NEAR(AniFigureHeight(master.Figure()), height, 1e-4f * height);
  EXPECT_EQ(driver.UndoName(), "Enter Figure Mode");

  // The same drag, but cancelled at its end: the height goes back by itself and the name on top is
  // still that of entering figure mode.
  driver.Spin(kStructurePage, "height", 40, app::DragEnd::kDrop);
  EXPECT_NEAR(AniFigureHeight(master.Figure()), height, 1e-4f * height);
  EXPECT_EQ(driver.UndoName(), "Enter Figure Mode");
}

TEST_F(StructurePage, EachCountChangesTheNodesAndIsUndoneWithThem) {
  struct Change {
    const char* spinner;
    int typed;
    BodyPart part;
    int links;  ///< What the figure then has, within the spinner's limits.
  };
  // Two entries type more than the spinner allows: 9 legs links become 4 and 7 tail links become
  // 5. The others lie within the limits and are taken as typed.
  for (const auto& [spinner, typed, part, links] : {Change{"legs", 4, kLeftLeg, 4},
                                                    {"legs", 9, kRightLeg, 4},
                                                    {"spine", 2, kSpine, 2},
                                                    {"neck", 3, kNeck, 3},
                                                    {"tail", 7, kTail, 5}}) {
    SCOPED_TRACE(spinner);
    const auto before = Nodes();
    driver.Set(kStructurePage, spinner, std::to_string(typed));
    EXPECT_EQ(master.NumLinks(part), links);
    // Links count from 0, so with 4 links the last node is at index 3.
    EXPECT_NE(master.NodeOf(part, links - 1), nullptr);
    driver.Undo();
    EXPECT_EQ(Nodes(), before);
  }
  // Toes have a lower limit of 1, so typing 0 leaves one toe.
  driver.Set(kStructurePage, "toes", "0");
  EXPECT_EQ(master.NumDigits(kLeftToes), 1);
  driver.Set(kStructurePage, "fingers", "2");
  EXPECT_EQ(master.NumDigits(kRightFingers), 2);
  // Digits lie kMaxDigitLinks slots apart in the table. With two digits, 0 and 1, the slot at
  // twice that number is the start of a third digit and must be empty.
  EXPECT_EQ(master.NodeOf(kRightFingers, 2 * kMaxDigitLinks), nullptr);
}

// The box put no record of its own, so an undo took the nodes back but not the record.
TEST_F(StructurePage, TheArmsBoxIsUndoneWithTheNodes) {
  const auto before = Nodes();
  Dialog& page = driver.DialogNamed(kStructurePage);
  driver.Click(kStructurePage, "arms");
  // The count in the record and the node in the scene are checked separately, because the two are
  // kept in different places and could fall out of step.
  EXPECT_EQ(master.NumLinks(kLeftArm), 0);
  EXPECT_EQ(master.NodeOf(kLeftArm), nullptr);
  EXPECT_FALSE(page.Spinner(1079).IsEnabled());
  EXPECT_EQ(driver.UndoName(), "Change Arms");
  driver.Undo();
  EXPECT_EQ(master.NumLinks(kLeftArm), 4);
  EXPECT_EQ(Nodes(), before);
  driver.Redo();
  // An arm had 4 links, so index 3 was its last; after the redo even that one is gone, on the
  // right side as well.
  EXPECT_EQ(master.NodeOf(kRightArm, 3), nullptr);

  // Leaving and entering figure mode enables the page again, but not the fingers of no arms.
  driver.Click(149, "figure-mode");
  // The first click leaves figure mode and disables the page; the second enters it again. Enabling
  // must look at the figure, since a blanket enable would also bring back the fingers spinner.
  EXPECT_FALSE(page.Spinner(1017).IsEnabled());
  driver.Click(149, "figure-mode");
  EXPECT_TRUE(page.Spinner(1017).IsEnabled());
  EXPECT_FALSE(page.Spinner(1079).IsEnabled());
}

TEST_F(StructurePage, TheAnkleSitsAtTheHeelsShareOfTheFoot) {
  // The whole foot is its length in front of the ankle plus the heel behind it. The sum is taken
  // before the change and must survive it: with a total of 10, a share of 0.3 gives a heel of 3
  // and a length of 7.
  const auto& sizes = master.Figure().leg[kLeft].end.sizes;
  const float length = sizes[kEndLength] + sizes[kEndHeel];
  driver.Set(kStructurePage, "ankle", "0.3");
  for (const int side : kSides) {
    const auto& foot = master.Figure().leg[side].end.sizes;
    EXPECT_NEAR(foot[kEndHeel], 0.3f * length, 1e-4f * length);
    EXPECT_NEAR(foot[kEndLength] + foot[kEndHeel], length, 1e-4f * length);
  }
  // The edit does not recompute the motion at once but marks it as due.
  EXPECT_TRUE(master.regeneratePending);
}

TEST_F(StructurePage, ANameRenamesEveryNode) {
  driver.Set(kStructurePage, "name", "Ada");
  EXPECT_EQ(master.FigureName(), "Ada");
  EXPECT_EQ(driver.NodeNamed("Ada Left Foot").Name(), "Ada Left Foot");
  EXPECT_EQ(driver.NodeNamed("Ada Spine2").Name(), "Ada Spine2");
}

class CreationPage : public FigureTest {};

TEST_F(CreationPage, BeforeTheDragItSetsUpTheNextFigureWithoutAStep) {
  driver.Create("Tavel");
  Dialog& page = driver.DialogNamed(kCreationPage);
  // The name field stays disabled until a figure exists to carry a name.
  EXPECT_FALSE(page.Text(1114).IsEnabled());
  driver.Set(kCreationPage, "spine", "2");
  driver.Click(kCreationPage, "arms");
  EXPECT_FALSE(page.Spinner(1079).IsEnabled());
  EXPECT_EQ(driver.UndoName(), "");

  // The drag builds the figure from the settings made above, and the new figure is then the
  // selected node.
  driver.Drag(app::View::kFront, {0, 0, 0}, {0, 0, kHeight});
  const FigureMaster& built = *MasterOf(*scene.Selection().at(0));
  EXPECT_EQ(built.NumLinks(kSpine), 2);
  EXPECT_EQ(built.NumLinks(kLeftArm), 0);
  EXPECT_TRUE(page.Text(1114).IsEnabled());
  EXPECT_EQ(page.Text(1114).Text(), built.FigureName());

  // Afterwards the page goes on shaping the figure that was just built, step by step.
  driver.Set(kCreationPage, "tail", "3");
  // From here the page edits the built figure and no longer the settings alone, so the change gets
  // a step and can be undone to the 0 tail links it was built with.
  EXPECT_EQ(built.NumLinks(kTail), 3);
  EXPECT_EQ(driver.UndoName(), "Change Tail Links");
  driver.Undo();
  EXPECT_EQ(built.NumLinks(kTail), 0);
}

// The page's About button explains the settings in a modal dialog that OK and its close box end.
TEST_F(CreationPage, TheAboutDialogHoldsThePageUntilItIsClosed) {
  constexpr int kInfoDialog = 183;
  driver.Create("Tavel");
  // A copy, not a reference, since the global settings are what the blocked attempts below must
  // leave unchanged.
  const CreationSettings before = theCreationSettings;
  for (const bool byOk : {true, false}) {
    bool shown = false;
    // The callback has to be in place before the button is clicked, because the click does not
    // return until the modal dialog is closed. It runs while the dialog waits.
    driver.WhenWaiting([&] {
      shown = driver.FindDialog(kInfoDialog) != nullptr;
      // The page refuses input while the dialog is up. The driver reports that as an error, as it
      // would for a person clicking a blocked window.
      EXPECT_THROW(driver.Set(kCreationPage, "spine", "2"), app::UserError);
      byOk ? driver.Click(kInfoDialog, "ok") : driver.CloseDialog(kInfoDialog);
    });
    driver.Click(kCreationPage, "about");
    EXPECT_TRUE(shown) << byOk;
    EXPECT_EQ(driver.FindDialog(kInfoDialog), nullptr) << byOk;
  }
  EXPECT_EQ(theCreationSettings.spineLinks, before.spineLinks);
  EXPECT_EQ(driver.UndoName(), "");
  // The page is a person's again.
  driver.Set(kCreationPage, "spine", "2");
  EXPECT_EQ(theCreationSettings.spineLinks, 2);
}

// Hands without fingers can be given some again: the spinner stays in use at 0.
TEST_F(CreationPage, FingersSetToNoneCanBeAddedAgain) {
  driver.Create("Tavel");
  driver.Set(kCreationPage, "fingers", "0");
  // Choosing another tool ends the creation, so the second Create opens the page anew with the
  // stored 0. The spinner must not be disabled by that value as it is by missing arms.
  driver.Tool(CommandId::kSelect);
  driver.Create("Tavel");
  EXPECT_TRUE(driver.DialogNamed(kCreationPage).Spinner(1079).IsEnabled());
}

class DisplayPage : public FigureTest {};

TEST_F(DisplayPage, ItsButtonsShowAndHidePartsOfTheFigureTheyAreSetFrom) {
  FigureMaster& hero = MakeFigure("Hero");
  Dialog& page = driver.DialogNamed(126);
  driver.Click(126, "toes");
  // The flag in the record and the hidden state of the node must change together.
  EXPECT_FALSE(AniTestFigureFlag(hero.Figure(), FIGF_TOES));
  EXPECT_TRUE(hero.NodeOf(kLeftToes)->IsHidden());
  driver.Click(126, "footsteps");
  EXPECT_TRUE(hero.FootstepsNode()->IsHidden());
  EXPECT_FALSE(page.Button(2002).IsChecked());
  driver.Click(126, "numbers");
  EXPECT_FALSE(hero.footstepDisplay);

  // Another figure's nodes are as they were, and so are its buttons.
  const FigureMaster& other = MakeFigure("Other", {200, 0, 0});
  // The settings belong to each figure, so making a second one shows its own unchanged state on
  // the same page.
  EXPECT_FALSE(other.NodeOf(kLeftToes)->IsHidden());
  EXPECT_TRUE(driver.DialogNamed(126).Button(2007).IsChecked());
  EXPECT_TRUE(driver.DialogNamed(126).Button(2002).IsChecked());
  EXPECT_TRUE(driver.DialogNamed(126).Button(2043).IsChecked());
  // Selecting the first figure again must load its own states into the buttons, and not leave
  // those of the second.
  driver.Select({"Hero"});
  EXPECT_FALSE(driver.DialogNamed(126).Button(2007).IsChecked());
  EXPECT_FALSE(driver.DialogNamed(126).Button(2043).IsChecked());
}

}  // namespace
}  // namespace vantor::tav
