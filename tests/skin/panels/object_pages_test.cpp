// The main and display pages, and the dialog of attach options.

#include "host/app/user_error.h"
#include "host/geom/angle.h"
#include "host/scene/hold.h"
#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

// Works the main and display pages through the driver and checks the modifier, its link tree and
// the points of the tube that result. Most tests start from a tube already skinned over a chain;
// two attach it themselves, to see the page before the tree exists. Dialogs hold the window while
// they are open, so what is to happen inside one is handed to the driver before the click that
// opens it. The stamp of the link tree tells whether an attach took place.
constexpr int kMainPage = static_cast<int>(Page::kMain);
constexpr int kDisplayPage = static_cast<int>(Page::kDisplay);
constexpr int kOptionsDialog = 165;

class ObjectPages : public SkinTest {
 protected:
  SpinnerControl& Spinner(int page, int id) { return driver.DialogNamed(page).Spinner(id); }
  ButtonControl& Button(int page, int id) { return driver.DialogNamed(page).Button(id); }
};

TEST_F(ObjectPages, WithoutATreeOnlyAttachingIsOffered) {
  ImportTube();
  SkinMod& skin = ApplySkin();
  for (const int id : {5050, kEditorButton, 5040, 5041}) {
    EXPECT_FALSE(Button(kMainPage, id).IsEnabled()) << id;
  }
  // The sub-object levels need a tree, so without one the driver gets a user error instead of a
  // level.
  EXPECT_THROW(driver.Level(1), app::UserError);
  chain = MakeChain();
  PickRoot(*chain[0]);
  ASSERT_NE(skin.linkTree, nullptr);
  for (const int id : {5050, kEditorButton, 5040, 5041}) {
    EXPECT_TRUE(Button(kMainPage, id).IsEnabled()) << id;
  }
  // The call is itself the check: it threw before the attach and must not throw now.
  driver.Level(1);
  // Undoing the attach takes the levels away again.
  driver.Level(0);
  driver.Undo();
  EXPECT_FALSE(Button(kMainPage, 5050).IsEnabled());
  EXPECT_THROW(driver.Level(1), app::UserError);
}

TEST_F(ObjectPages, SectionPointsAreAMultipleOfTheKeysAndAtMost360) {
  SkinMod& skin = SkinnedTube();
  struct Case {
    int keys;
    int typed;
    int stored;
  };
  // The keys are set first, because changing them rounds the points too. With 4 keys, 37 goes up
  // to 40 and 3 is raised to 8, twice the keys. With 7 keys, 358 would go up to 364, past 360, so
  // it becomes 357; with 100 keys, 355 becomes 300 because 400 is too many.
  for (const auto& [keys, typed, stored] :
       {Case{4, 37, 40}, Case{4, 36, 36}, Case{7, 358, 357}, Case{4, 3, 8}, Case{100, 355, 300}}) {
    driver.Set(kMainPage, "1006", keys);
    driver.Set(kMainPage, "1008", typed);
    EXPECT_EQ(skin.sectionPoints, stored) << keys << " keys, " << typed << " typed";
    EXPECT_EQ(Spinner(kMainPage, 1008).IntValue(), stored);
    EXPECT_EQ(skin.sectionPoints % keys, 0);
  }
  // A change of keys rounds the points it has, and moves the lower limit.
  driver.Set(kMainPage, "1006", 4);
  driver.Set(kMainPage, "1008", 36);
  // 36 is no multiple of 5, so it goes up to 40, and the lower limit moves from 8 to 10.
  driver.Set(kMainPage, "1006", 5);
  EXPECT_EQ(skin.sectionPoints, 40);
  EXPECT_EQ(skin.SectionPointsLimit(), 10);
  driver.Set(kMainPage, "1008", 2);
  EXPECT_EQ(skin.sectionPoints, 10);
  // Every section of the tree takes the new number.
  for (const Link* link : skin.linkTree->table) {
    for (const CrossSectionList& list : link->sections) {
      for (const SectionGroup& group : list.groups) {
        for (const CrossSection& section : group.sections) EXPECT_EQ(section.PointCount(), 10);
      }
    }
  }
}

TEST_F(ObjectPages, TheNextAttachBuildsTheSectionsThatThePageSets) {
  chain = MakeChain();
  ImportTube();
  SkinMod& skin = ApplySkin();
  // Has to be set before the root is picked, since that attach builds the sections.
  driver.Set(kMainPage, "1005", 3);
  PickRoot(*chain[0]);
  EXPECT_EQ(skin.sectionIntervals, 3);
  // Three intervals have four ends, hence four sections.
  EXPECT_EQ(skin.linkTree->table.Get(2)->sections[0].CountFirstGroup(), 4);
}

TEST_F(ObjectPages, RigidSkinFollowsItsJointsAndBendsAgainWhenSwitchedBack) {
  SkinMod& skin = SkinnedTube();
  chain[2]->SetNodeTM(0, RotateZMatrix(Radians(60)) * TranslationMatrix({60, 0, 0}));
  const std::vector<Point3> bending = PointsOf("Tube");
  driver.Click(kDisplayPage, "1127");
  // Switching to rigid leaves 16 alone: the bits of the bending terms are cleared, not kept beside
  // it.
  EXPECT_EQ(skin.deformFlags.Bits(), 16u);
  EXPECT_FALSE(Button(kDisplayPage, 1124).IsChecked());
  // Each point keeps its offset in the frame of its bone's parent joint.
  const std::vector<Point3> rigid = PointsOf("Tube");
  const std::vector<Point3> rest = RestPointsOf("Tube");
  // Points are row vectors, so the factors apply from left to right: the joint at x = 60 goes to
  // the origin, the turn is made, and the joint goes back. A point at x = 90 becomes 30, turns to
  // 15 along x and about 26 off the axis, and ends at x = 75.
  const Matrix3 aboutJoint =
      TranslationMatrix({-60, 0, 0}) * RotateZMatrix(Radians(60)) * TranslationMatrix({60, 0, 0});
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const Point3 expected = rest[i].x > 60 ? rest[i] * aboutJoint : rest[i];
    // Points within 2 of the joint are left out, since their x alone does not settle which of the
    // two bones they follow.
    if (std::abs(rest[i].x - 60) > 2) {
      EXPECT_THAT(rigid[i], IsNear(expected, 1e-3f)) << i;
    }
  }
  // Switching on one term ends the rigid mode and brings the basic bit along: 1 + 4 = 5.
  driver.Click(kDisplayPage, "1125");
  EXPECT_EQ(skin.deformFlags.Bits(), 5u);
  EXPECT_TRUE(Button(kDisplayPage, 1123).IsChecked());
  // 1123 is already checked here, yet a click on it turns on all the terms.
  driver.Click(kDisplayPage, "1123");
  EXPECT_EQ(skin.deformFlags, kDeformAll);
  // The pose has not changed since the first reading, so the bent shape must return.
  EXPECT_LE(FarthestApart(PointsOf("Tube"), bending), 1e-4f);
}

TEST_F(ObjectPages, EachTermOfTheDeformationSwitchesAlone) {
  SkinMod& skin = SkinnedTube();
  struct Case {
    const char* box;
    unsigned off;
  };
  // From 15, the first click leaves 13, 11 or 7. The second brings back 15, so each case starts
  // with all terms on.
  for (const auto& [box, off] : {Case{"1124", 2}, Case{"1125", 4}, Case{"1126", 8}}) {
    driver.Click(kDisplayPage, box);
    EXPECT_EQ(skin.deformFlags.Bits(), 15u & ~off) << box;
    driver.Click(kDisplayPage, box);
    EXPECT_EQ(skin.deformFlags.Bits(), 15u) << box;
  }
}

// The muscles measure the pose only when links move, so switching them on has to have the tree
// evaluated again.
TEST_F(ObjectPages, MusclesSwitchedOnPullAtOnceInAPoseTakenWithoutThem) {
  SkinMod& skin = SkinnedTube();
  musc& tree = *skin.linkTree;
  tree.make_muscle_sections(EditMode::kCurrent, 2, 2, 6, 60);
  for (MuscleSection& section : tree.table.Get(2)->muscle.sections) {
    // Moves the second end of each target onto link 3, so that a bend of the joint between the two
    // links changes the pose the muscle measures.
    for (MuscleTarget& target : section.targets) target.attach[1].linkIndex = 3;
  }
  // The rest is stored after the targets have moved, so that it holds their new ends.
  tree.store_rest();
  tree.refresh_muscles();
  tree.index_muscles();
  skin.NotifyAndRedraw();
  PointsOf("Tube");

  driver.Click(kDisplayPage, "1126");
  chain[2]->SetNodeTM(0, RotateZMatrix(Radians(60)) * TranslationMatrix({60, 0, 0}));
  // Evaluates the bent pose with the muscles off. The chain does not move again after this, so
  // only the switch can cause the next evaluation of the tree.
  const std::vector<Point3> withoutMuscles = PointsOf("Tube");
  driver.Click(kDisplayPage, "1126");
  const std::vector<Point3> withMuscles = PointsOf("Tube");
  EXPECT_GT(FarthestApart(withMuscles, withoutMuscles), 1.0f);
  // Forces the whole tree to be evaluated again. If the switch had left anything stale, the points
  // would move here.
  tree.invalidate_all();
  skin.NotifyAndRedraw();
  EXPECT_LE(FarthestApart(PointsOf("Tube"), withMuscles), 1e-5f * kTubeLength);
}

TEST_F(ObjectPages, HidingTheSkeletonHidesEveryNodeOfIt) {
  SkinnedTube();
  driver.Click(kDisplayPage, "1153");
  for (const Node* joint : chain) EXPECT_TRUE(joint->IsHidden()) << joint->Name();
  EXPECT_FALSE(driver.NodeNamed("Tube").IsHidden());
  driver.Click(kDisplayPage, "1153");
  for (const Node* joint : chain) EXPECT_FALSE(joint->IsHidden()) << joint->Name();
}

TEST_F(ObjectPages, AttachOptionsKeepMeasuringWithWhatNeedsItAndCancelRestores) {
  SkinMod& skin = SkinnedTube();
  const int attachStamp = skin.linkTree->stamp;
  // Reads the modifier at each call, so the same name serves before and after the dialog.
  const auto options = [&] { return skin.attachOptions.Bits(); };
  driver.WhenWaiting([&] {
    EXPECT_TRUE(Button(kOptionsDialog, 1060).IsChecked());
    EXPECT_FALSE(Button(kOptionsDialog, 1065).IsChecked());
    driver.Click(kOptionsDialog, "1064");  // Unchecking it unchecks those that need it.
    EXPECT_FALSE(Button(kOptionsDialog, 1060).IsChecked());
    EXPECT_FALSE(Button(kOptionsDialog, 1063).IsChecked());
    driver.Click(kOptionsDialog, "1063");  // Checking one checks it again.
    EXPECT_TRUE(Button(kOptionsDialog, 1064).IsChecked());
    driver.Click(kOptionsDialog, "cancel");
  });
  driver.Click(kMainPage, "5050");
  // The clicks inside the dialog changed several boxes, but cancel leaves the options at 0x31 and
  // the tree with its old stamp.
  EXPECT_EQ(options(), 0x31u);
  EXPECT_EQ(skin.linkTree->stamp, attachStamp);
  EXPECT_FALSE(Button(kMainPage, 5050).IsChecked());

  // 1060 goes off and takes away 0x01, 1062 goes on and adds 0x04, so 0x31 becomes 0x34.
  driver.WhenWaiting([&] {
    driver.Click(kOptionsDialog, "1060");
    driver.Click(kOptionsDialog, "1062");
    driver.Click(kOptionsDialog, "ok");
  });
  driver.Click(kMainPage, "5050");
  EXPECT_EQ(options(), 0x34u);
  EXPECT_NE(skin.linkTree->stamp, attachStamp);
  // Re-measured in the pose of the attach, the tube stays where it is.
  EXPECT_LE(FarthestApart(PointsOf("Tube"), RestPointsOf("Tube")), 2e-3f * kTubeRadius);
  // The attachments carry the stamp of the tree they were measured against, so both must have
  // moved on together.
  EXPECT_EQ(SetOn("Tube", skin).treeStamp, skin.linkTree->stamp);
  driver.Undo();
  EXPECT_EQ(skin.linkTree->stamp, attachStamp);
}

// The button of the main page's last tool bar shows what the modifier is for, over the window.
TEST_F(ObjectPages, TheAboutDialogHoldsTheWindowUntilOk) {
  constexpr int kAboutDialog = 161;
  SkinnedTube();
  const std::string undo = driver.UndoName();
  // Stays false if the callback never runs, so a dialog that does not open fails the test.
  bool shown = false;
  driver.WhenWaiting([&] {
    shown = driver.FindDialog(kAboutDialog) != nullptr;
    // While the dialog is open the window takes no other command; the same call at the end
    // succeeds.
    EXPECT_THROW(driver.Level(1), app::UserError);
    driver.Click(kAboutDialog, "ok");
  });
  driver.Click(kMainPage, "about");
  EXPECT_TRUE(shown);
  EXPECT_EQ(driver.FindDialog(kAboutDialog), nullptr);
  EXPECT_FALSE(Button(kMainPage, 5051).IsChecked());
  EXPECT_EQ(driver.UndoName(), undo);
  driver.Level(1);
}

TEST_F(ObjectPages, AReattachTakesThePresentPoseAsRestOrKeepsTheOldOneAsTheOptionsSay) {
  SkinMod& skin = SkinnedTube();
  chain[2]->SetNodeTM(0, RotateZMatrix(Radians(40)) * TranslationMatrix({60, 0, 0}));
  const std::vector<Point3> bent = PointsOf("Tube"), rest = RestPointsOf("Tube");
  // Bent and rest must lie well apart, or the checks below could not tell which of the two the
  // tube took.
  ASSERT_GT(FarthestApart(bent, rest), kTubeRadius);
  // A mark on each link: 1 afterwards means the parameters were reset, 0.5 that they were kept.
  for (Link* link : skin.linkTree->table) link->bulgeWeight = 0.5f;
  const auto reattach = [&](std::vector<std::string> clicks) {
    driver.WhenWaiting([&, clicks] {
      for (const std::string& check : clicks) driver.Click(kOptionsDialog, check);
      driver.Click(kOptionsDialog, "ok");
    });
    driver.Click(kMainPage, "5050");
  };

  // A full set-up with the parameters reset: the mesh as it stands is the skin in this pose.
  reattach({"1061"});
  EXPECT_EQ(skin.attachOptions.Bits(), 0x33u);
  EXPECT_LE(FarthestApart(PointsOf("Tube"), rest), 2e-3f * kTubeRadius);
  for (const Link* link : skin.linkTree->table) EXPECT_EQ(link->bulgeWeight, 1.0f);
  // Brings back the old rest pose and the weights of 0.5, on which the second attach builds.
  driver.Undo();
  EXPECT_LE(FarthestApart(PointsOf("Tube"), bent), 1e-4f * kTubeRadius);

  // Measured again in the old rest pose alone: the skin stays bent with its chain.
  reattach({"1061", "1064", "1064"});
  EXPECT_EQ(skin.attachOptions.Bits(), 0x20u);
  EXPECT_LE(FarthestApart(PointsOf("Tube"), bent), 2e-3f * kTubeRadius);
  for (const Link* link : skin.linkTree->table) EXPECT_EQ(link->bulgeWeight, 0.5f);
}

}  // namespace
}  // namespace vantor::carnelle
