/*
 * Checks what a click on the selection page does to the scene's selection, and which edit pages
 * are open for a given selection. The tests select nodes by name through the driver, click a
 * button by dialog id and label, then read the result back from the host and from the dialogs. The
 * second fixture looks at the pages together: each carries the figure it edits as user data, so a
 * changed selection must either hand the page to another figure or close it. It also checks that
 * deselecting ends modes and pastes that were started from a page.
 */
#include "host/scene/hold.h"
#include "host/ui/dialog.h"
#include "tav/master/footstep_selection.h"
#include "tav/panels/ik_pick_mode.h"
#include "tav/panels/selection_page.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using enum BodyPart;
using testing::UnorderedElementsAreArray;

constexpr int kSelectionPage = 137;

class SelectionPage : public FigureTest {
 protected:
  // The driver selects by name, so links written as part and index go through this before each
  // selection and each comparison.
  std::string NameOf(PartLink at) const { return hero.nodes[at]->Name(); }

  // The names come in the host's order, so results of more than one node are compared without
  // regard to order.
  std::vector<std::string> Selected() const {
    std::vector<std::string> names;
    for (const Node* node : host.SelectedNodes()) names.push_back(node->Name());
    return names;
  }

  FigureMaster& hero = MakeWalker("Hero");
};

TEST_F(SelectionPage, TheMirrorButtonsFindTheSameLinksOnTheOtherSide) {
  struct Case {
    std::vector<PartLink> selected;
    const char* button;
    std::vector<PartLink> expected;
  };
  // A part without a counterpart stays as it is: the spine link survives "other-side" unchanged.
  // "both-sides" adds nothing for the pelvis, so two selected nodes become three and not four. The
  // index within the part is kept, so right finger link 4 gives left finger link 4.
  for (const auto& [selected, button, expected] :
       {Case{{{kLeftArm, 1}}, "other-side", {{kRightArm, 1}}},
        {{{kLeftArm, 1}}, "both-sides", {{kLeftArm, 1}, {kRightArm, 1}}},
        {{{kSpine, 0}, {kLeftLeg, 2}}, "other-side", {{kSpine, 0}, {kRightLeg, 2}}},
        {{{kRightFingers, 4}, {kPelvis}},
         "both-sides",
         {{kRightFingers, 4}, {kPelvis}, {kLeftFingers, 4}}}}) {
    std::vector<std::string> names;
    for (const PartLink at : selected) names.push_back(NameOf(at));
    SCOPED_TRACE(names.front() + " " + button);
    driver.Select(names);
    driver.Click(kSelectionPage, button);
    std::vector<std::string> wanted;
    for (const PartLink at : expected) wanted.push_back(NameOf(at));
    EXPECT_THAT(Selected(), UnorderedElementsAreArray(wanted));
    // The change of selection has to be an undo step of its own, under this name.
    EXPECT_EQ(driver.UndoName(), "Select Body Parts");
  }
}

// The selection grew as it was walked, and the ends of digits and other figures' nodes were looked
// up in the tables of this one.
TEST_F(SelectionPage, MarkersAndOtherFiguresNodesAreLeftAlone) {
  MakeFigure("Other", {300, 0, 0});
  // Only the first of the three names is a link of this figure that can be mirrored. The second
  // belongs to the other figure, and the third is an end marker, reached through NodeOf because it
  // is no ordinary link.
  driver.Select({NameOf({kLeftArm, 2}), "Other Left Leg", hero.NodeOf(kLeftToeEnds, 1)->Name()});
  driver.Click(kSelectionPage, "both-sides");
  EXPECT_THAT(Selected(), UnorderedElementsAreArray(std::vector<std::string>{
                              NameOf({kLeftArm, 2}), "Other Left Leg",
                              hero.NodeOf(kLeftToeEnds, 1)->Name(), NameOf({kRightArm, 2})}));
  // Here both arm links are selected, so each is replaced by the other and the pair comes out the
  // same. The marker and the other figure's leg have no counterpart to offer and drop out, whereas
  // "both-sides" kept them.
  driver.Click(kSelectionPage, "other-side");
  EXPECT_THAT(Selected(), UnorderedElementsAreArray(
                              std::vector{NameOf({kRightArm, 2}), NameOf({kLeftArm, 2})}));
}

TEST_F(SelectionPage, TheFootstepsButtonSwapsThePagesForThoseOfTheFootsteps) {
  driver.Select({NameOf({kLeftLeg, 1})});
  // The structure page has to be open beforehand, or its absence after the click would prove
  // nothing.
  ASSERT_NE(driver.FindDialog(214), nullptr);
  driver.Click(kSelectionPage, "footsteps");
  EXPECT_EQ(Selected(), std::vector<std::string>{"Hero Footsteps"});
  EXPECT_EQ(host.GetSubObjectLevel(), 1);
  EXPECT_FALSE(hero.FootstepsNode()->IsFrozen());
  EXPECT_EQ(driver.FindDialog(214), nullptr);
  // The reference is used again after the second click, so the selection page must remain the same
  // dialog while other pages come and go around it.
  Dialog& page = driver.DialogNamed(kSelectionPage);
  EXPECT_TRUE(page.Button(kEditFootstepsButton).IsChecked());
  EXPECT_FALSE(page.Button(kAddMirrorButton).IsEnabled());
  EXPECT_EQ(driver.DialogNamed(126).UserData<FigureMaster>(), &hero);

  // The same button leads back: the body is selected, not the leg link that was selected at the
  // start, and the footsteps are frozen again.
  driver.Click(kSelectionPage, "footsteps");
  EXPECT_EQ(Selected(), std::vector<std::string>{"Hero"});
  EXPECT_EQ(host.GetSubObjectLevel(), 0);
  EXPECT_TRUE(hero.FootstepsNode()->IsFrozen());
  EXPECT_NE(driver.FindDialog(214), nullptr);
  EXPECT_FALSE(page.Button(kEditFootstepsButton).IsChecked());
  EXPECT_TRUE(page.Button(kAddMirrorButton).IsEnabled());
}

TEST_F(SelectionPage, TheBodyButtonSelectsTheBodyFromAnywhereInTheFigure) {
  // The three starting points are a single link, a digit link and the footsteps, which are not
  // part of the body's limbs. Each must lead to the body node with no sub-object level active.
  for (const PartLink at : {PartLink{kHead}, {kLeftToes, 5}, {kFootsteps}}) {
    driver.Select({NameOf(at)});
    driver.Click(kSelectionPage, "body");
    EXPECT_EQ(Selected(), std::vector<std::string>{"Hero"});
    EXPECT_EQ(host.GetSubObjectLevel(), 0);
  }
}

TEST_F(SelectionPage, TheBodyHasAKeyWhereTheTracksThatItStandsForHaveOne) {
  const FigureRecord& figure = hero.Figure();
  const std::vector<TimeValue> vertical = FramesOf(figure, kVertical);
  const std::vector<TimeValue> horizontal = FramesOf(figure, kHorizontal);
  // A time with a vertical key but no horizontal one tells the two tracks apart. At a time that
  // both share, every setting but kNone would give the same answer.
  const auto onlyVertical = std::ranges::find_if(
      vertical, [&](TimeValue t) { return std::ranges::find(horizontal, t) == horizontal.end(); });
  ASSERT_NE(onlyVertical, vertical.end());
  driver.Select({"Hero"});
  // kPosition stands for the vertical track too, so one key there is enough for it to report a
  // key. kNone stands for no track and reports none.
  for (const auto& [tracks, hasKey] : {std::pair{BodyTracks::kHorizontal, false},
                                       {BodyTracks::kVertical, true},
                                       {BodyTracks::kPosition, true},
                                       {BodyTracks::kNone, false}}) {
    thePanelState.BodySubTrack = tracks;
    EXPECT_EQ(hero.SelectionHasKeyAt(*onlyVertical), hasKey) << static_cast<int>(tracks);
  }
}

class EditPanels : public FigureTest {
 protected:
  // DialogNamed needs the page to be open, so pages that should be closed are looked up with
  // FindDialog instead, which gives null.
  FigureMaster* OwnerOf(int page) { return driver.DialogNamed(page).UserData<FigureMaster>(); }
};

// The shared pages kept the first figure when the second one's footsteps were selected.
TEST_F(EditPanels, EveryPageFollowsTheFigureAndKindOfTheSelection) {
  FigureMaster& hero = MakeFigure("Hero");
  FigureMaster& other = MakeFigure("Other", {300, 0, 0});
  driver.Select({"Hero Pelvis"});
  // All four pages must point at the same master, since an edit made on a page goes to the figure
  // in its user data.
  for (const int page : {126, 149, 137, 214}) EXPECT_EQ(OwnerOf(page), &hero);
  driver.Select({"Other Footsteps"});
  for (const int page : {126, 149, 137}) EXPECT_EQ(OwnerOf(page), &other);
  EXPECT_EQ(driver.FindDialog(214), nullptr);
  driver.Select({"Hero Left Foot"});
  for (const int page : {126, 149, 137, 214}) EXPECT_EQ(OwnerOf(page), &hero);

  // A selection of two kinds has no pages.
  driver.Select({"Hero Left Foot", "Other Footsteps"});
  for (const int page : {126, 149, 137, 214}) EXPECT_EQ(driver.FindDialog(page), nullptr);
}

// Nothing that the pages set going outlives them: the pick mode, its prompt, a paste, a hold.
TEST_F(EditPanels, DeselectingEndsThePickModeAndThePaste) {
  FigureMaster& hero = MakeWalker("Hero");
  driver.Select({"Hero Left Hand"});
  driver.Click(138, "pick");
  // Modes are compared by address, as there is one pick mode object. The assertion makes sure that
  // the mode was really entered before deselecting is tested.
  ASSERT_EQ(&host.GetCommandMode(), &TheIKObjectPickMode());
  driver.Select({});
  EXPECT_NE(&host.GetCommandMode(), &TheIKObjectPickMode());
  EXPECT_EQ(driver.Prompt(), "");

  driver.Select({"Hero Footsteps"});
  // The step is selected directly in the record and not through the page, so the buttons have to
  // be refreshed before "copy" can be clicked.
  SelectStep(hero.Figure().steps, 1, true);
  hero.UpdateFootstepOpButtons();
  driver.Click(148, "copy");
  driver.Click(148, "paste");
  ASSERT_TRUE(hero.footstepPaste);
  driver.Select({});
  EXPECT_FALSE(hero.footstepPaste);
  // A depth of zero means that the paste's hold was closed as well; one left open would swallow
  // the undo records of later edits.
  EXPECT_EQ(theHold.Depth(), 0);
}

TEST_F(EditPanels, PagesComeBackRolledUpOrOutAsTheyWereLeft) {
  MakeFigure("Hero");
  driver.Select({"Hero Pelvis"});
  // These are the states the pages first open in. The dialogs are destroyed on deselecting, so
  // each is looked up afresh instead of being kept in a reference.
  EXPECT_TRUE(driver.FindDialog(214)->IsRolledUp());
  EXPECT_FALSE(driver.FindDialog(149)->IsRolledUp());
  driver.Set(214, "name", "Hero");  // Rolls it out.
  driver.Select({});
  EXPECT_EQ(driver.FindDialog(149), nullptr);
  driver.Select({"Hero Pelvis"});
  EXPECT_FALSE(driver.FindDialog(214)->IsRolledUp());
}

}  // namespace
}  // namespace vantor::tav
