// Stepping through the selected links, as the cross-section editor does.

#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

// Each test sets the selection bits on the tree of one skinned tube, calls a stepping or selecting
// method of the modifier, and reads the bits back. The return value and the remaining selection
// are checked separately, since a step may change both. Link 0 can be selected, but does not count
// as a current link.
class LinkSelection : public SkinTest {
 protected:
  LinkSelection() : skin(SkinnedTube()) {}

  // Writes the bits directly, so the host's level stays as it was.
  void Select(std::initializer_list<int> links) {
    skin.ClearLinkSelection();
    for (const int link : links) skin.linkTree->selected.Set(link);
  }
  std::vector<int> Selected() const {
    std::vector<int> links;
    // Ascending order, whatever order the links were selected in.
    for (int i = 0; i < skin.linkTree->table.Count(); ++i) {
      if (skin.linkTree->selected[i]) links.push_back(i);
    }
    return links;
  }

  SkinMod& skin;
};

TEST_F(LinkSelection, StepsGoRoundTheSelectedLinksOrMoveALoneOne) {
  struct Case {
    std::initializer_list<int> selected;
    int from;
    int step;
    int result;
    std::vector<int> after;
  };
  // With 1 and 3 selected, a step from 3 wraps to 1 and keeps both. With 2 alone, the selection
  // itself moves to 3.
  for (const auto& [selected, from, step, result, after] : {
           Case{{1, 3}, 1, 1, 3, {1, 3}},
           Case{{1, 3}, 3, 1, 1, {1, 3}},
           Case{{1, 3}, 1, -1, 3, {1, 3}},
           Case{{2}, 2, 1, 3, {3}},
           Case{{3}, 3, 1, 1, {1}},  // Round the table, past link 0.
           Case{{1}, 1, -1, 3, {3}},
       }) {
    Select(selected);
    const int got = step > 0 ? skin.NextSelectedLink(from) : skin.PrevSelectedLink(from);
    EXPECT_EQ(got, result) << from << " by " << step;
    EXPECT_EQ(Selected(), after) << from << " by " << step;
  }
}

TEST_F(LinkSelection, ALoneLinkWithNoActiveNeighbourLeavesNothingSelected) {
  // Only link 0 is left beside link 2, and it is no place to step to.
  for (const int link : {1, 3}) skin.LinkAt(link)->state = LinkState::kDegenerate;
  Select({2});
  EXPECT_EQ(skin.NextSelectedLink(2), 0);
  EXPECT_TRUE(Selected().empty());
}

TEST_F(LinkSelection, TheCurrentLinkIsTheFirstSelectedAndLinkZeroNeverCounts) {
  Select({0});
  EXPECT_EQ(skin.SelectedLinkCount(), EditMode::kNoneSelected);
  EXPECT_EQ(skin.CurrentLink(), 0);
  // The lowest index wins, not the first one given: 2, not 3.
  Select({0, 3, 2});
  EXPECT_EQ(skin.SelectedLinkCount(), EditMode::kSelected);
  EXPECT_EQ(skin.CurrentLink(), 2);
  EXPECT_EQ(skin.SelectLinkForEditor(3), 3);
  EXPECT_EQ(Selected(), (std::vector<int>{0, 2, 3}));
  // Link 3 was already selected, so the others stayed; link 1 was not, so it replaces them all.
  EXPECT_EQ(skin.SelectLinkForEditor(1), 1);
  EXPECT_EQ(Selected(), (std::vector<int>{1}));
  EXPECT_EQ(skin.ActiveChildIndex(1), 2);
  EXPECT_EQ(skin.ActiveChildIndex(3), kNoLink);
}

TEST_F(LinkSelection, SelectingOneLinkTakesTheHostToTheLinkLevel) {
  skin.SelectOnlyLink(3);
  EXPECT_EQ(host.GetSubObjectLevel(), 1);
  EXPECT_EQ(Selected(), (std::vector<int>{3}));
  EXPECT_EQ(driver.DialogNamed(static_cast<int>(Page::kStatus)).Text(1165).Text(), "Bone3");
  EXPECT_TRUE(skin.EditorMaySelect());
}

}  // namespace
}  // namespace vantor::carnelle
