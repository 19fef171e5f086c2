// The link, falloff, muscle and status pages at the link level, and their undo steps.

#include <algorithm>
#include <cmath>
#include <map>

#include "host/scene/hold.h"
#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

// Drives the pages through the driver as a user would and checks the links behind them. The
// fixture skins one tube over a chain of bones; a test selects a link by its position along x,
// types, drags or clicks on a control, then reads the stored value back from the link. Undo and
// redo run on the same stack as the selection, so the number and order of page actions before an
// undo matter. Position 45 selects link 2 and position 75 link 3.
constexpr int kLinkPage = static_cast<int>(Page::kLink);
constexpr int kFalloffPage = static_cast<int>(Page::kFalloff);
constexpr int kMusclePage = static_cast<int>(Page::kMuscle);
constexpr int kStatusPage = static_cast<int>(Page::kStatus);

// The tube is skinned in the constructor, so each test starts with a tree in place and no link
// selected.
class LinkPages : public SkinTest {
 protected:
  LinkPages() : skin(SkinnedTube()) {}

  std::string Status() { return driver.DialogNamed(kStatusPage).Text(1165).Text(); }
  SpinnerControl& Spinner(int page, int id) { return driver.DialogNamed(page).Spinner(id); }
  ButtonControl& Button(int page, int id) { return driver.DialogNamed(page).Button(id); }
  // Dereferences without a check, so the index must name a link of the tree. The link is looked up
  // anew at each call, so a test reads the state after an undo and not one it kept.
  Link& LinkNo(int index) { return *skin.LinkAt(index); }

  SkinMod& skin;
};

TEST_F(LinkPages, TheStatusSaysWhatThePagesActOn) {
  driver.Level(1);
  EXPECT_EQ(Status(), "No link selected");
  EXPECT_FALSE(Spinner(kLinkPage, 1009).IsEnabled());
  SelectLinkAt(45);
  EXPECT_EQ(Status(), "Bone2");
  EXPECT_TRUE(Spinner(kLinkPage, 1009).IsEnabled());
  // With ctrl held, the press adds the link under x = 75 to the selection instead of replacing it.
  driver.Press(app::View::kTop, {75, 0, 0}, {.ctrl = true});
  EXPECT_EQ(Status(), "Several links");
  // Undo brings back the selection of one link, and the page shows it.
  driver.Undo();
  EXPECT_EQ(Status(), "Bone2");
  driver.Level(2);
  EXPECT_EQ(Status(), "Selecting vertices");
}

TEST_F(LinkPages, ATypedTensionSetsTheJointAtTheLinksEndAndIsUndone) {
  SelectLinkAt(45);
  // One value stands for both links here: the typed tension is written to two of them, and a
  // single undo has to restore both exactly.
  const float before = LinkNo(2).bendTension[kLinkEnd];
  driver.Set(kLinkPage, "1009", 1.5);
  // The page shows three times what is stored; the child's start shares the joint.
  EXPECT_FLOAT_EQ(LinkNo(2).bendTension[kLinkEnd], 0.5f);
  EXPECT_FLOAT_EQ(LinkNo(3).bendTension[kLinkStart], 0.5f);
  EXPECT_EQ(theHold.UndoName(), "Link Shape");
  driver.Undo();
  EXPECT_EQ(LinkNo(2).bendTension[kLinkEnd], before);
  EXPECT_EQ(LinkNo(3).bendTension[kLinkStart], before);
  EXPECT_FLOAT_EQ(Spinner(kLinkPage, 1009).Value(), before * 3);
  driver.Redo();
  EXPECT_FLOAT_EQ(LinkNo(3).bendTension[kLinkStart], 0.5f);
}

TEST_F(LinkPages, EachShapeSpinnerIsOneStepThatUndoesEveryLinkExactly) {
  // Copies 13 floats of every link in the table. An undo that restores the selected link but
  // forgets a neighbour sharing its joint therefore shows up as a difference.
  const auto paramsOf = [&] {
    std::vector<std::array<float, 13>> params;
    for (const Link* link : skin.linkTree->table) {
      params.push_back({link->bendBias[0], link->bendBias[1], link->twistBias[0],
                        link->twistBias[1], link->bendTension[0], link->bendTension[1],
                        link->twistTension[0], link->twistTension[1], link->bulgeWeight,
                        link->radialScale, link->blendBias, link->blendRange,
                        link->effectiveScale});
    }
    return params;
  };
  // Values that no link has yet; tensions and the blend range show three times what is stored.
  const std::pair<int, float> typed[] = {{1010, 0.8f}, {1011, 1.5f}, {1013, 0.2f},
                                         {1015, 0.4f}, {1018, 0.6f}, {1020, 0.7f}};
  SelectLinkAt(45);
  for (const auto& [spinner, value] : typed) {
    const auto before = paramsOf();
    driver.Set(kLinkPage, std::to_string(spinner), value);
    EXPECT_FLOAT_EQ(Spinner(kLinkPage, spinner).Value(), value) << spinner;
    const auto after = paramsOf();
    // If the typed value changed nothing, the undo and redo checks below would pass without
    // proving anything.
    EXPECT_NE(after, before) << spinner;
    EXPECT_EQ(theHold.UndoName(), "Link Shape") << spinner;
    driver.Undo();
    EXPECT_EQ(paramsOf(), before) << spinner;
    driver.Redo();
    EXPECT_EQ(paramsOf(), after) << spinner;
    // Takes the redone value off again, so that the next spinner starts from the same links as
    // this one.
    driver.Undo();
  }
}

TEST_F(LinkPages, ADragIsOneStepAndTheSkinFollowsIt) {
  SelectLinkAt(75);
  const std::vector<Point3> before = PointsOf("Tube");
  const float scale = LinkNo(3).radialScale;
  driver.Spin(kLinkPage, "1017", 40);
  EXPECT_GT(LinkNo(3).radialScale, scale);
  EXPECT_GT(FarthestApart(PointsOf("Tube"), before), 0.1f);
  driver.Undo();
  EXPECT_EQ(LinkNo(3).radialScale, scale);
  EXPECT_LE(FarthestApart(PointsOf("Tube"), before), 1e-5f);
  // The selection is on top of the stack again after one undo. With a step for each mouse move,
  // some would still lie above it.
  EXPECT_EQ(theHold.UndoName(), "Select");
}

TEST_F(LinkPages, ADroppedDragLeavesNoStepAndNoChange) {
  SelectLinkAt(75);
  const float scale = LinkNo(3).radialScale;
  // The same drag as in the test before, but ended by a drop, which must put the starting scale
  // back.
  driver.Spin(kLinkPage, "1017", 40, app::DragEnd::kDrop);
  EXPECT_EQ(LinkNo(3).radialScale, scale);
  EXPECT_EQ(theHold.UndoName(), "Select");
}

TEST_F(LinkPages, SeveralSelectedLinksShowBlanksWhereTheyDifferAndTakeOneValue) {
  SelectLinkAt(45);
  // Makes link 2 differ from link 3, which still has a scale of 1. With both selected, 1017 then
  // has no common value to show, while 1015 still has one.
  driver.Set(kLinkPage, "1017", 2);
  driver.Press(app::View::kTop, {75, 0, 0}, {.ctrl = true});
  EXPECT_TRUE(Spinner(kLinkPage, 1017).IsIndeterminate());
  EXPECT_FALSE(Spinner(kLinkPage, 1015).IsIndeterminate());
  driver.Set(kLinkPage, "1017", 3);
  EXPECT_EQ(LinkNo(2).radialScale, 3);
  EXPECT_EQ(LinkNo(3).radialScale, 3);
  EXPECT_EQ(LinkNo(1).radialScale, 1);
  // The step holds a value for each link: one undo gives back 2 and 1, not one number for both.
  driver.Undo();
  EXPECT_EQ(LinkNo(2).radialScale, 2);
  EXPECT_EQ(LinkNo(3).radialScale, 1);
}

TEST_F(LinkPages, FittingAgainAtTheLinkLevelMeasuresOnlyTheSelectedLinksAndTheirChildren) {
  SelectLinkAt(45);
  const std::vector<Point3> rest = RestPointsOf("Tube");
  // The result is dropped; the call evaluates the tube before its attachments are edited.
  PointsOf("Tube");
  // One point of each link is knocked out of place, as a mistaken assignment would.
  AttachmentSet& set = SetOn("Tube", skin);
  std::map<int, int> knocked;  // By link, a point.
  // Takes the first point found for each link above 0 and passes over indices of 0 or less. The
  // tube has points on links 1, 2 and 3, hence three entries.
  for (int i = 0; i < std::ssize(set.attachments); ++i) {
    const int link = set.attachments[i].linkIndex;
    if (link > 0 && !knocked.contains(link)) knocked[link] = i;
  }
  ASSERT_EQ(knocked.size(), 3u);
  for (const auto& [link, point] : knocked) set.attachments[point].distance += 3;
  // The distances were written straight into the set, so the links are marked and the node
  // refreshed before the tube is read again. The asserts that follow make sure the damage shows, a
  // distance of 3 moving each point by more than 2.9; otherwise the fit could seem to work on
  // points that never moved.
  set.MarkAllLinksChanged();
  driver.NodeNamed("Tube").Refresh();
  for (const auto& [link, point] : knocked) {
    ASSERT_GT(Distance(PointsOf("Tube")[point], rest[point]), 2.9f) << link;
  }
  const int stamp = skin.linkTree->stamp;
  driver.Click(kLinkPage, "5050");
  // The new stamp shows that the fit ran. The selection has to come through it unchanged.
  EXPECT_NE(skin.linkTree->stamp, stamp);
  EXPECT_EQ(skin.CurrentLink(), 2);
  EXPECT_EQ(skin.SelectedLinkCount(), EditMode::kCurrent);
  // Link 2 and its child are measured anew; link 1 keeps its mistake.
  const std::vector<Point3> fitted = PointsOf("Tube");
  EXPECT_THAT(fitted[knocked[2]], IsNear(rest[knocked[2]], 2e-3f * kTubeRadius));
  EXPECT_THAT(fitted[knocked[3]], IsNear(rest[knocked[3]], 2e-3f * kTubeRadius));
  EXPECT_GT(Distance(fitted[knocked[1]], rest[knocked[1]]), 2.9f);
}

TEST_F(LinkPages, AFalloffBoundThatPassesTheOtherTakesItAlong) {
  SelectLinkAt(45);
  // 1053 is the upper bound at the start end and 1059 the lower one. Raising the lower bound to
  // 0.8, above an upper bound of 0.5, pushes the upper one to 0.8 as well.
  driver.Set(kFalloffPage, "1053", 0.5);
  driver.Set(kFalloffPage, "1059", 0.8);
  EXPECT_FLOAT_EQ(LinkNo(2).FalloffValue(kLinkStart, FalloffSlot::kRangeStart), 0.8f);
  EXPECT_FLOAT_EQ(LinkNo(2).FalloffValue(kLinkStart, FalloffSlot::kRangeEnd), 0.8f);
  EXPECT_FLOAT_EQ(Spinner(kFalloffPage, 1053).Value(), 0.8f);
  // The other way round at the far end: the lower bound goes to 0.7, then an upper bound of 0.2
  // pulls it down, and both end at 0.2.
  driver.Set(kFalloffPage, "1061", 0.7);
  driver.Set(kFalloffPage, "1056", 0.2);
  EXPECT_FLOAT_EQ(LinkNo(2).FalloffValue(kLinkEnd, FalloffSlot::kRangeStart), 0.2f);
  EXPECT_FLOAT_EQ(LinkNo(2).FalloffValue(kLinkEnd, FalloffSlot::kRangeEnd), 0.2f);
  // Undo gives back all six values of the link.
  for (int step = 0; step < 4; ++step) driver.Undo();
  EXPECT_FLOAT_EQ(LinkNo(2).FalloffValue(kLinkEnd, FalloffSlot::kRangeStart), 0);
  EXPECT_FLOAT_EQ(LinkNo(2).FalloffValue(kLinkEnd, FalloffSlot::kRangeEnd), 1);
  EXPECT_FLOAT_EQ(LinkNo(2).FalloffValue(kLinkStart, FalloffSlot::kRangeStart), 0);
  EXPECT_FLOAT_EQ(LinkNo(2).FalloffValue(kLinkStart, FalloffSlot::kRangeEnd), 1);
  // The two oldest of the four steps belong to the start end, so two redos bring back its 0.8 and
  // 0.8.
  driver.Redo();
  driver.Redo();
  EXPECT_FLOAT_EQ(LinkNo(2).FalloffValue(kLinkStart, FalloffSlot::kRangeStart), 0.8f);
  EXPECT_FLOAT_EQ(LinkNo(2).FalloffValue(kLinkStart, FalloffSlot::kRangeEnd), 0.8f);
}

TEST_F(LinkPages, SwitchesOfTheSelectedLinksTakeNoUndoStep) {
  SelectLinkAt(45);
  const std::string step = theHold.UndoName();
  struct Case {
    int page;
    const char* box;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    bool (*isOn)(const Link&);
  };
  for (const auto& [page, box, isOn] :
       {Case{kLinkPage, "1026", [](const Link& l) { return l.continuous; }},
        Case{kLinkPage, "1030",
             [](const Link& l) { return l.paramFlags.Has(ParamFlag::kPreserveVolume); }},
        Case{kLinkPage, "1031",
             [](const Link& l) { return l.paramFlags.Has(ParamFlag::kScaleByRatio); }},
        Case{kFalloffPage, "1122", [](const Link& l) { return l.startPlane.enabled; }},
        Case{kFalloffPage, "1123", [](const Link& l) { return l.endPlane.enabled; }},
        Case{kLinkPage, "1025", [](const Link& l) { return l.state == LinkState::kActive; }}}) {
    // Compared with the state before the click, so a case does not depend on which way its switch
    // stood at first.
    const bool was = isOn(LinkNo(2));
    driver.Click(page, box);
    EXPECT_NE(isOn(LinkNo(2)), was) << box;
    EXPECT_EQ(isOn(LinkNo(0)), isOn(skin.linkTree->links[0])) << box;
    EXPECT_EQ(theHold.UndoName(), step) << box;
  }
}

TEST_F(LinkPages, AMuscleIsMadeAndClearedAsUndoableSteps) {
  SelectLinkAt(45);
  EXPECT_TRUE(Button(kMusclePage, 1070).IsEnabled());
  EXPECT_FALSE(Button(kMusclePage, 1071).IsEnabled());
  // The counts are for the next make only.
  driver.Set(kMusclePage, "1156", 3);
  driver.Set(kMusclePage, "1077", 8);
  driver.Set(kMusclePage, "1079", 24);
  EXPECT_FALSE(LinkNo(2).muscle.HasSections());
  driver.Click(kMusclePage, "1070");
  ASSERT_TRUE(LinkNo(2).muscle.HasSections());
  EXPECT_EQ(LinkNo(2).muscle.SectionCount(), 3);
  for (const MuscleSection& section : LinkNo(2).muscle.sections) EXPECT_EQ(section.Samples(), 24);
  driver.Set(kMusclePage, "1079", 12);
  EXPECT_EQ(LinkNo(2).muscle.sections[0].Samples(), 24);
  EXPECT_FALSE(Button(kMusclePage, 1070).IsEnabled());
  EXPECT_TRUE(Button(kMusclePage, 1071).IsEnabled());
  // With a muscle in place this changes only the number waiting for the next make, and the link
  // keeps its 3 sections. It still takes an undo step, which the count of undos at the end relies
  // on.
  driver.Set(kMusclePage, "1156", 5);
  EXPECT_EQ(LinkNo(2).muscle.SectionCount(), 3);

  driver.Click(kMusclePage, "1071");
  EXPECT_FALSE(LinkNo(2).muscle.HasSections());
  EXPECT_TRUE(Button(kMusclePage, 1070).IsEnabled());
  driver.Undo();
  EXPECT_EQ(LinkNo(2).muscle.SectionCount(), 3);
  EXPECT_TRUE(Button(kMusclePage, 1071).IsEnabled());
  driver.Redo();
  EXPECT_FALSE(LinkNo(2).muscle.HasSections());
  // The clear, the two counts typed after the make, and the make.
  for (int step = 0; step < 4; ++step) driver.Undo();
  EXPECT_FALSE(LinkNo(2).muscle.HasSections());
}

TEST_F(LinkPages, TwoMusclesAreJoinedAndSplitFromThePage) {
  // Link 3 comes first, so that link 2 is the selected one when the join is clicked.
  for (const float at : {75.f, 45.f}) {
    SelectLinkAt(at);
    driver.Click(kMusclePage, "make");
  }
  ASSERT_TRUE(LinkNo(2).muscle.HasSections() && LinkNo(3).muscle.HasSections());
  ASSERT_TRUE(Button(kMusclePage, 1157).IsEnabled());
  driver.Click(kMusclePage, "down-join");
  EXPECT_EQ(LinkNo(2).muscle.Partner(ChainDirection::kDown), 3);
  EXPECT_TRUE(Button(kMusclePage, 1157).IsChecked());
  // While the two are joined, the limit at this end cannot be edited; the split opens the spinner
  // again.
  EXPECT_FALSE(Spinner(kMusclePage, 1075).IsEnabled());

  // The same button splits. Both links name each other as partner, so both sides have to be
  // cleared.
  driver.Click(kMusclePage, "down-join");
  EXPECT_EQ(LinkNo(2).muscle.Partner(ChainDirection::kDown), std::nullopt);
  EXPECT_EQ(LinkNo(3).muscle.Partner(ChainDirection::kUp), std::nullopt);
  EXPECT_TRUE(Spinner(kMusclePage, 1075).IsEnabled());
  // The first undo takes back the split and the second the join, which leaves the muscles apart,
  // as they were before either click.
  driver.Undo();
  driver.Undo();
  EXPECT_EQ(LinkNo(2).muscle.Partner(ChainDirection::kDown), std::nullopt);
  EXPECT_EQ(LinkNo(3).muscle.Partner(ChainDirection::kUp), std::nullopt);
}

// A drag of the muscle page's limit or bias is one step, with the value that the mouse reached.
TEST_F(LinkPages, DraggedMuscleLimitsAndBiasesAreOneStepEach) {
  SelectLinkAt(45);
  driver.Click(kMusclePage, "make");
  // A copy and not a reference, since the drags below change the muscle of the link itself.
  const LinkMuscle made = LinkNo(2).muscle;
  constexpr int kPixels = 20;
  // Float spinners step by a hundredth of the value they start from, a pixel.
  const auto dragged = [&](int id) {
    const float shown = Spinner(kMusclePage, id).Value();
    return shown + kPixels * std::max(std::abs(shown) * 0.01f, 0.01f);
  };

  // The start bias of the bend: below a half it pulls the first control value, above it the second.
  const float bias = dragged(1087);
  // The dropped drag comes first: if it left anything behind, the kept drag would end at another
  // bias than the one worked out above.
  driver.Spin(kMusclePage, "down-bend", kPixels, app::DragEnd::kDrop);
  EXPECT_EQ(LinkNo(2).muscle.bendReach.fall, made.bendReach.fall);
  driver.Spin(kMusclePage, "down-bend", kPixels);
  const Cubic<float> fall = LinkNo(2).muscle.bendReach.fall;
  // A bias of 0.4 gives the control values 0.8 and 0, a bias of 0.7 gives 1 and 0.4. At exactly a
  // half both forms agree on 1 and 0.
  EXPECT_NEAR(fall[1], bias < 0.5f ? 2 * bias : 1, 1e-5f);
  EXPECT_NEAR(fall[2], bias < 0.5f ? 0 : 2 * bias - 1, 1e-5f);
  EXPECT_EQ(LinkNo(2).muscle.twistReach.fall, made.twistReach.fall);
  EXPECT_EQ(driver.UndoName(), "Edit Muscle");

  // The one limit spinner writes the upper bound of bend, twist and stretch alike, whereas the
  // bias drag left the twist alone.
  const float limit = dragged(1075);
  driver.Spin(kMusclePage, "down-limit", kPixels);
  for (const MuscleReach* reach :
       {&LinkNo(2).muscle.bendReach, &LinkNo(2).muscle.twistReach, &LinkNo(2).muscle.stretchReach})
    EXPECT_NEAR(reach->upper, limit, 1e-5f);

  // Takes back the limit only: the curve from the bias drag is still in place until the second
  // undo.
  driver.Undo();
  EXPECT_EQ(LinkNo(2).muscle.bendReach.upper, made.bendReach.upper);
  EXPECT_EQ(LinkNo(2).muscle.bendReach.fall, fall);
  driver.Undo();
  EXPECT_EQ(LinkNo(2).muscle.bendReach.fall, made.bendReach.fall);
}

}  // namespace
}  // namespace vantor::carnelle
