// What the modifier references: one node for each bone, and after cloning the nodes of the copy.

#include "host/geom/angle.h"
#include "tests/skin/skin_fixture.h"

namespace vantor::carnelle {
namespace {

class References : public SkinTest {};

TEST_F(References, OfTheLinksOverOneBoneOnlyTheActiveOneReportsIt) {
  // Bone1 forks: a branch goes off sideways as well as on along the tube.
  chain = MakeChain();
  Node& branch = scene.CreateNode(*new DummyObject, "Branch");
  branch.SetNodeTM(0, TranslationMatrix({30, 40, 0}));
  chain[1]->AttachChild(branch, 0);
  ImportTube();
  SkinMod& skin = ApplySkin();
  PickRoot(*chain[0]);
  ASSERT_EQ(skin.linkTree->table.Count(), 6);
  std::vector<int> overFork;
  for (const Link* link : skin.linkTree->table) {
    if (link->node == chain[1]) overFork.push_back(link->tableIndex);
  }
  ASSERT_EQ(overFork.size(), 2u);
  // The straight one keeps the tube; the other is there, but not for the host.
  int reported = 0;
  for (const int slot : overFork) {
    const Link& link = *skin.LinkAt(slot);
    EXPECT_EQ(skin.GetReference(slot) != nullptr, link.state != LinkState::kInactive);
    reported += skin.GetReference(slot) != nullptr;
  }
  EXPECT_EQ(reported, 1);

  // A node given to one of them goes to both.
  Node& other = scene.CreateNode(*new DummyObject, "Other");
  skin.SetReference(overFork[1], &other);
  EXPECT_EQ(skin.LinkAt(overFork[0])->node, &other);
  EXPECT_EQ(skin.LinkAt(overFork[1])->node, &other);
}

TEST_F(References, AClonedSkinFollowsTheClonedSkeletonOrElseTheSameOne) {
  SkinnedTube();
  driver.Select({"Tube"});
  driver.Clone();
  Node& alone = *host.SelectedNodes().at(0);
  SkinMod& aloneSkin = SkinOf(alone);
  ASSERT_NE(&aloneSkin, &SkinOf(driver.NodeNamed("Tube")));
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(aloneSkin.GetReference(slot), chain[slot]);

  driver.Select({"Bone0", "Bone1", "Bone2", "Bone3", "Tube"});
  driver.Clone();
  const std::vector<Node*> copies = host.SelectedNodes();
  ASSERT_EQ(copies.size(), 5u);
  SkinMod& copySkin = SkinOf(*copies[4]);
  for (int slot = 0; slot < 4; ++slot) {
    EXPECT_EQ(copySkin.GetReference(slot), copies[slot]) << slot;
    EXPECT_EQ(SkinOf(driver.NodeNamed("Tube")).GetReference(slot), chain[slot]) << slot;
  }
  // The copy bends with its own skeleton, and the first tube does not.
  const std::vector<Point3> before = PointsOf("Tube");
  copies[2]->SetNodeTM(0, RotateZMatrix(Radians(60)) * copies[2]->GetNodeTM(0));
  EXPECT_GT(FarthestApart(PointsOf(*copies[4], 0), before), 10);
  EXPECT_EQ(PointsOf("Tube"), before);
}

}  // namespace
}  // namespace vantor::carnelle
