// Binding a tube to a chain of nodes, and the tube following the chain.

#include <algorithm>
#include <cstddef>
#include <optional>

#include "host/app/viewport/viewport_widget.h"
#include "host/geom/angle.h"
#include "host/scene/hold.h"
#include "skin/modifier/command_modes.h"
#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

using app::View;

/// Each point within 2e-3 of its distance from the bone, the error of measuring it on the curve.
void ExpectUnmoved(const std::vector<Point3>& actual, const std::vector<Point3>& rest) {
  ASSERT_EQ(actual.size(), rest.size());
  for (std::size_t i = 0; i < rest.size(); ++i) {
    EXPECT_THAT(actual[i], IsNear(rest[i], 2e-3f * AxisDistance(rest[i]))) << "point " << i;
  }
}

std::vector<ReferenceTarget*> ReferencesOf(const SkinMod& skin) {
  std::vector<ReferenceTarget*> references;
  references.reserve(skin.NumRefs());
  for (int slot = 0; slot < skin.NumRefs(); ++slot) references.push_back(skin.GetReference(slot));
  return references;
}

class Attaching : public SkinTest {};

TEST_F(Attaching, ThePoseOfTheAttachLeavesThePointsWhereTheyWere) {
  SkinMod& skin = SkinnedTube();
  ASSERT_NE(skin.linkTree, nullptr);
  EXPECT_EQ(host.GetCommandMode().ModeID(), CommandId::kSelect);
  ExpectUnmoved(PointsOf("Tube"), RestPointsOf("Tube"));

  // The tube hangs from the root now, and its own points do not move with it.
  Node& tube = driver.NodeNamed("Tube");
  EXPECT_EQ(tube.Parent(), chain[0]);
  const Matrix3 moved =
      RotateZMatrix(Radians(35)) * RotateXMatrix(Radians(-20)) * TranslationMatrix({14, -30, 22});
  chain[0]->SetNodeTM(0, moved);
  ExpectUnmoved(PointsOf("Tube"), RestPointsOf("Tube"));
  EXPECT_THAT(tube.GetNodeTM(0), IsNear(TranslationMatrix({-kRootX, 0, 0}) * moved, 1e-4f));
}

TEST_F(Attaching, TheEndOfTheTubeTurnsWithItsBone) {
  SkinnedTube();
  const std::vector<Point3> rest = RestPointsOf("Tube");
  chain[2]->SetNodeTM(0, RotateZMatrix(Radians(60)) * TranslationMatrix({60, 0, 0}));
  const std::vector<Point3> bent = PointsOf("Tube");
  // The last ring lies 30 beyond the joint at 60. The bone's curve leaves the joint halfway between
  // the directions of the two bones and ends along its own, so the ring's centre lies between those
  // directions, 30 from the joint, and the ring keeps its radius.
  const Point3 centre = RingCentre(bent, kTubeRings - 1);
  const int last = (kTubeRings - 1) * kTubeSegments;
  const Point3 fromJoint = centre - Point3{60, 0, 0};
  EXPECT_NEAR(Length(fromJoint), 30, 1);
  const float direction = std::atan2(fromJoint.y, fromJoint.x);
  EXPECT_GT(direction, Radians(30));
  EXPECT_LE(direction, Radians(60) + 1e-3f);
  for (int k = 0; k < kTubeSegments; ++k) {
    EXPECT_NEAR(Distance(bent[last + k], centre), kTubeRadius, 0.02f * kTubeRadius) << k;
  }
  // The first bone did not move, and nor did its points.
  for (int point = 0; point < 4 * kTubeSegments; ++point) {
    EXPECT_THAT(bent[point], IsNear(rest[point], 2e-3f * kTubeRadius)) << point;
  }
}

TEST_F(Attaching, WithoutLinkingToTheRootTheTubeKeepsItsParent) {
  chain = MakeChain();
  Node& holder = scene.CreateNode(*new DummyObject, "Holder");
  holder.SetNodeTM(0, TranslationMatrix({0, 200, 0}));
  holder.AttachChild(ImportTube(), 0);
  driver.Select({"Tube"});
  SkinMod& skin = ApplySkin();
  driver.Click(static_cast<int>(Page::kMain), "1034");
  EXPECT_FALSE(skin.linkObjectsToRoot);
  PickRoot(*chain[0]);
  ASSERT_NE(skin.linkTree, nullptr);
  EXPECT_EQ(driver.NodeNamed("Tube").Parent(), &holder);
  // The root's own motion is taken out of the deformation, so a tube that does not hang from the
  // root stays behind when the root moves.
  const std::vector<Point3> before = WorldPointsOf("Tube");
  chain[0]->SetNodeTM(0, TranslationMatrix({kRootX + 40, 25, 0}));
  ExpectUnmoved(WorldPointsOf("Tube"), before);
}

TEST_F(Attaching, TheSkinsOwnNodeCannotBePicked) {
  chain = MakeChain();
  ImportTube();
  SkinMod& skin = ApplySkin();
  driver.Click(static_cast<int>(Page::kMain), "1004");
  EXPECT_EQ(host.GetCommandMode().ModeID(), kNodePickMode);
  EXPECT_TRUE(driver.DialogNamed(static_cast<int>(Page::kMain)).Button(1004).IsChecked());
  driver.Press(View::kTop, {45, 0, 0});
  EXPECT_EQ(skin.linkTree, nullptr);
  EXPECT_EQ(host.GetCommandMode().ModeID(), kNodePickMode);
  driver.Press(View::kTop, {kRootX, 0, 0});
  EXPECT_NE(skin.linkTree, nullptr);
  EXPECT_FALSE(driver.DialogNamed(static_cast<int>(Page::kMain)).Button(1004).IsChecked());
}

TEST_F(Attaching, ASecondAttachAndItsUndoSwapTreesReferencesAndPoints) {
  SkinMod& skin = SkinnedTube();
  const std::vector<Node*> first = chain;
  const std::vector<ReferenceTarget*> firstReferences = ReferencesOf(skin);
  EXPECT_EQ(firstReferences, (std::vector<ReferenceTarget*>(first.begin(), first.end())));
  const std::vector<Point3> rest = RestPointsOf("Tube");

  // A longer chain that is bent where the tube lies: attached in that pose, the tube keeps its
  // shape, and then follows this chain alone.
  const std::vector<Node*> second = MakeChain("Other", {-20, 10, 40, 70, 110});
  PickRoot(*second[0]);
  // A link for each node, the leaf's included.
  ASSERT_EQ(skin.linkTree->table.Count(), 5);
  const std::vector<ReferenceTarget*> secondReferences(second.begin(), second.end());
  EXPECT_EQ(ReferencesOf(skin), secondReferences);
  ExpectUnmoved(PointsOf("Tube"), rest);
  second[3]->SetNodeTM(0, RotateZMatrix(Radians(45)) * TranslationMatrix({70, 0, 0}));
  const std::vector<Point3> followingSecond = PointsOf("Tube");
  EXPECT_GT(Distance(followingSecond.back(), rest.back()), 5);
  first[2]->SetNodeTM(0, RotateZMatrix(Radians(-45)) * TranslationMatrix({60, 0, 0}));
  EXPECT_EQ(PointsOf("Tube"), followingSecond);

  driver.Undo();
  ASSERT_NE(skin.linkTree, nullptr);
  EXPECT_EQ(skin.linkTree->table.Count(), 4);
  EXPECT_EQ(ReferencesOf(skin), firstReferences);
  // Back on the first chain, whose last bone turned the other way meanwhile.
  const std::vector<Point3> followingFirst = PointsOf("Tube");
  // The last ring lies 30 beyond the first chain's joint at 60, and 20 beyond the second's at 70,
  // in a direction between half the turn and the whole turn.
  const auto sideways = [](float along, float degrees) {
    return along * std::sin(Radians(degrees));
  };
  const float firstY = RingCentre(followingFirst, kTubeRings - 1).y;
  EXPECT_LT(firstY, -sideways(30, 22.5f));
  EXPECT_GT(firstY, -sideways(30, 45) - 0.1f);
  const float secondY = RingCentre(followingSecond, kTubeRings - 1).y;
  EXPECT_GT(secondY, sideways(20, 22.5f));
  EXPECT_LT(secondY, sideways(20, 45) + 0.1f);

  driver.Redo();
  EXPECT_EQ(ReferencesOf(skin), secondReferences);
  EXPECT_EQ(PointsOf("Tube"), followingSecond);
  driver.Undo();
  driver.Undo();
  EXPECT_EQ(skin.linkTree, nullptr);
  EXPECT_EQ(skin.NumRefs(), 0);
  EXPECT_EQ(PointsOf("Tube"), rest);
}

// The extra set-up step of the attach options is an empty one: ticked alone, the skin takes the
// new stamp and keeps its attachments and its bend.
TEST_F(Attaching, TheExtraSetUpStepAloneKeepsTheAttachments) {
  SkinMod& skin = SkinnedTube();
  chain[2]->SetNodeTM(0, RotateZMatrix(Radians(40)) * TranslationMatrix({60, 0, 0}));
  const std::vector<Point3> bent = PointsOf("Tube");
  const std::vector<VertexAttachment> attached = SetOn("Tube", skin).attachments;
  skin.attachOptions = {AttachOption::kInitExtra};
  skin.ReattachWithOptions();
  EXPECT_LE(FarthestApart(PointsOf("Tube"), bent), 1e-5f);
  EXPECT_EQ(SetOn("Tube", skin).treeStamp, skin.linkTree->stamp);
  EXPECT_TRUE(SameAttachments(SetOn("Tube", skin).attachments, attached));
}

TEST_F(Attaching, ANewStampIsNoneThatAnObjectHoldsAndComesRoundAfter213) {
  SkinMod& skin = SkinnedTube();
  skin.linkTree->stamp = 213;
  SetOf(*driver.NodeNamed("Tube").ContextOf(skin))->treeStamp = 213;
  PickRoot(*chain[0]);
  EXPECT_EQ(skin.linkTree->stamp, 1);
  PointsOf("Tube");

  // Deleting a node of the skeleton leaves the tube without a tree but with its attachments of
  // stamp 1; the next tree must not pass for theirs.
  driver.Select({"Bone3"});
  driver.Delete();
  EXPECT_EQ(skin.linkTree, nullptr);
  EXPECT_EQ(PointsOf("Tube"), RestPointsOf("Tube"));
  driver.Select({"Tube"});
  driver.Panel(app::PanelTab::kModify);
  PickRoot(*chain[0]);
  ASSERT_NE(skin.linkTree, nullptr);
  EXPECT_NE(skin.linkTree->stamp, 1);
  PointsOf("Tube");
  const AttachmentSet& set = *SetOf(*driver.NodeNamed("Tube").ContextOf(skin));
  EXPECT_EQ(set.treeStamp, skin.linkTree->stamp);
  EXPECT_EQ(set.linkCount, skin.linkTree->table.Count());
  EXPECT_TRUE(set.Fits(*skin.linkTree));
}

TEST_F(Attaching, UndoAndRedoThroughAttachAndDeletionKeepReferencesToNodesInTheScene) {
  SkinMod& skin = SkinnedTube();
  driver.Select({"Bone3"});
  driver.Delete();
  const auto check = [&](const char* step, bool attached) {
    EXPECT_EQ(skin.linkTree != nullptr, attached) << step;
    for (int slot = 0; slot < skin.NumRefs(); ++slot) {
      const auto* node = dynamic_cast<const Node*>(skin.GetReference(slot));
      EXPECT_TRUE(node && node->InScene()) << step << " slot " << slot;
    }
    EXPECT_EQ(PointsOf("Tube").size(), RestPointsOf("Tube").size()) << step;
  };
  check("deleted", false);
  driver.Undo();  // The deletion.
  check("undeleted", true);
  driver.Undo();  // The selection.
  driver.Undo();  // The attach.
  check("unattached", false);
  driver.Redo();
  check("attached again", true);
  driver.Redo();
  driver.Redo();
  check("deleted again", false);
  driver.Undo();
  check("undeleted again", true);
  ExpectUnmoved(PointsOf("Tube"), RestPointsOf("Tube"));
}

// While the skin is edited, zooming to it takes in its skeleton as well: here the chain reaches
// past both ends of the tube, which alone would leave the root and the last joint out of sight.
TEST_F(Attaching, ZoomingToTheEditedSkinTakesInItsSkeleton) {
  SkinnedTube();
  const auto inSight = [&](float x) {
    const app::ViewportWidget& top = driver.ViewportOf(View::kTop);
    const std::optional<ViewPoint> pixel = top.Camera().PixelOf({x, 0, 0});
    return pixel && pixel->x >= 0 && pixel->x < top.Camera().Size().x;
  };
  driver.Select({"Tube"});
  for (const bool edited : {true, false}) {
    driver.Panel(edited ? app::PanelTab::kModify : app::PanelTab::kCreate);
    driver.Key("Z");
    EXPECT_EQ(inSight(kJoints.front()), edited) << edited;
    EXPECT_EQ(inSight(kJoints.back()), edited) << edited;
  }
}

// The pick mode has no change handler, so it asks for no refresh of the mode before it, even of
// one that has a handler.
TEST_F(Attaching, ThePickModeAsksNothingOfTheModeBeforeIt) {
  SkinMod& skin = SkinnedTube();
  PanelToolMode tool(skin);
  NodePickMode pick(skin);
  ASSERT_NE(tool.ChangeHandler(), nullptr);
  EXPECT_EQ(pick.ChangeHandler(), nullptr);
  EXPECT_FALSE(pick.NeedsChange(tool));
}

}  // namespace
}  // namespace vantor::carnelle
