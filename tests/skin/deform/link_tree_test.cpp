// The tree has a link for each edge of the node hierarchy, in depth-first order, keeps one active
// link per node, and knows which links an edit or a moved node leaves to be evaluated again.

#include <gmock/gmock.h>

#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

/// A node with two children, of which the second runs on straight, and a grandchild below each.
void Fork(Rig& rig) {
  // Node 2 stands aside and node 3 straight on, with 4 below 2 and 5 below 3. A node has one link
  // for each child, or a single one if it has none, which gives links 0 to 6: 0 for the root, 1
  // and 4 for node 1, 2 and 3 down the side branch, 5 and 6 down the straight one.
  rig.Chain({{0, 0, 0}, {0, 0, 30}});
  rig.Add(1, TranslationMatrix({20, 0, 50}));
  rig.Add(1, TranslationMatrix({0, 0, 60}));
  rig.Add(2, TranslationMatrix({40, 0, 70}));
  rig.Add(3, TranslationMatrix({0, 0, 90}));
}

TEST(LinkTree, HasALinkPerEdgeNamedForItsNodeInDepthFirstOrder) {
  Rig rig;
  Fork(rig);
  rig.nodes[1]->SetName(std::string(80, 'k'));
  const musc tree(*rig.nodes[0], kRestTime);
  std::vector<std::string> names;
  for (const Link* link : tree.table) names.push_back(link->name);
  // The five characters left free hold the child's digit and ".lnk".
  const std::string shortened = std::string(kMaxLinkNameLength - 5, 'k');
  // The last digit counts the node's children, so "bone20" is node 2 towards its child 0; nodes 4
  // and 5 have no child and get no digit.
  EXPECT_THAT(names,
              testing::ElementsAre("bone00.lnk", shortened + "0.lnk", "bone20.lnk", "bone4.lnk",
                                   shortened + "1.lnk", "bone30.lnk", "bone5.lnk"));
  EXPECT_EQ(tree.table.Get(2)->parent, tree.table.Get(1));
  EXPECT_EQ(tree.table.Get(4)->previousSibling, tree.table.Get(1));
  EXPECT_EQ(tree.table.IndexOf(nullptr), kNoLink);
  EXPECT_EQ(tree.table.Get(-1), nullptr);
  EXPECT_EQ(tree.table.Get(tree.table.Count()), nullptr);

  // Built on the same rig, so the groups of node 1 are named from its 80 letters and must be cut
  // to their own limit.
  Skin skin(rig);
  for (const Link& link : skin.tree->links) {
    for (const CrossSectionList& list : link.sections) {
      for (const SectionGroup& group : list.groups) {
        EXPECT_LE(std::ssize(group.name), kMaxGroupNameLength) << group.name;
      }
    }
  }
  EXPECT_EQ(skin.tree->table.Get(2)->sections[kFirstList].groups[0].name, "bone2 Bulge 0");

  // A node without parent or children has no edge, yet still gets one link.
  Rig lone;
  lone.Add(-1, {});
  const musc single(*lone.nodes[0], kRestTime);
  ASSERT_EQ(single.table.Count(), 1);
  EXPECT_EQ(single.table.Get(0)->name, "bone0.lnk");
  EXPECT_EQ(single.table.Get(0)->parent, nullptr);
}

// A node that shows a shape left out of the picture marks a place, such as where a figure's feet
// go, and the bone to it runs through the body; a skeleton made wholly of such nodes is one still.
TEST(LinkTree, BonesOverUnrenderedShapesStartSwitchedOffUnlessEveryBoneIsOne) {
  for (const bool allUnrendered : {false, true}) {
    SCOPED_TRACE(allUnrendered ? "every bone unrendered" : "one bone unrendered");
    Rig rig;
    const auto shape = [](bool unrendered) -> Object* {
      return unrendered ? new UnrenderedShape : nullptr;
    };
    rig.Add(-1, {});
    // Node 1 is the marker, below the root; 2 and 3 are the bones that run up. The root shows no
    // unrendered shape in either case, so "every bone" is decided without it.
    rig.Add(0, TranslationMatrix({0, 0, -60}), new UnrenderedShape);
    rig.Add(0, TranslationMatrix({0, 0, 30}), shape(allUnrendered));
    rig.Add(2, TranslationMatrix({0, 0, 60}), shape(allUnrendered));
    const Skin skin(rig);
    const LinkTable& table = skin.tree->table;
    // The root has two children and so two links, 0 and 2; link 1 is the marker's, 3 and 4 are
    // those of nodes 2 and 3. Switched off, link 1 keeps its place and name.
    ASSERT_EQ(table.Count(), 5);
    ASSERT_EQ(table.Get(1)->node, rig.nodes[1]);
    EXPECT_EQ(table.Get(1)->state, allUnrendered ? LinkState::kActive : LinkState::kDegenerate);
    EXPECT_EQ(table.Get(1)->name, "bone1.lnk");
    for (const int bone : {3, 4}) EXPECT_EQ(table.Get(bone)->state, LinkState::kActive) << bone;
  }
}

TEST(LinkTree, ATopNodeThatHardlyMovesTurnsNoTangent) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}});
  Skin skin(rig);
  // Its child shifts by less than rounding would matter: no direction for the top link.
  Matrix3 moved = rig.rest[1];
  // The shift is about 0.036 long and square to the bone, so taking it for a direction would turn
  // the tangent by some 90 degrees.
  moved.SetTranslation({0.03f, -0.02f, 30.0f});
  SetAnimating(true);
  rig.nodes[1]->SetNodeTM(kPoseTime, moved);
  SetAnimating(false);
  skin.NodesMoved();
  Interval valid = kForever;
  skin.tree->update(kPoseTime, valid, false, kDeformAll);
  const Link& first = *skin.tree->table.Get(1);
  const Point3 bone = first.curve.end - first.curve.start;
  // The bone itself now leans by about 0.07 degrees, well within the half degree allowed.
  EXPECT_GT(Dot(Normalize(first.curve.startHandle), Normalize(bone)), std::cos(Radians(0.5f)));
}

TEST(LinkTree, KeepsTheStraightestSiblingActiveAndFirstWithoutReorderingTheTable) {
  Rig rig;
  Fork(rig);
  Skin skin(rig);
  const LinkTable& table = skin.tree->table;
  EXPECT_EQ(table.Get(1)->state, LinkState::kInactive);
  EXPECT_EQ(table.Get(4)->state, LinkState::kActive);
  // The list of children is reordered but the table is not: attachments and muscle partners hold
  // table indices, which would name other links if it were.
  EXPECT_EQ(table.Get(0)->firstChild, table.Get(4)) << "the active one leads";
  EXPECT_EQ(table.Get(4)->nextSibling, table.Get(1));
  EXPECT_EQ(table.Get(4)->tableIndex, 4);
}

TEST(LinkTree, AMovedNodeOrItsRootLeavesItsLinksToBeEvaluated) {
  Rig rig;
  Fork(rig);
  Skin skin(rig);
  musc& tree = *skin.tree;
  Interval valid = kForever;
  // Everything is evaluated first, so that whatever expires later does so through the call under
  // test.
  tree.update(kRestTime, valid, false, kDeformAll);
  const auto expired = [&] {
    std::vector<int> indices;
    for (int i = 0; i < tree.table.Count(); ++i) {
      if (!tree.validity[i].Contains(kRestTime)) indices.push_back(i);
    }
    return indices;
  };
  ASSERT_THAT(expired(), testing::IsEmpty());
  tree.invalidate_node(rig.nodes[1]);
  EXPECT_THAT(expired(), testing::ElementsAre(1, 4)) << "both links of the node";
  tree.update(kRestTime, valid, false, kDeformAll);
  // Invalidating marks just the node's own links; the update carries the change on to their
  // children and parent, and `changed` tells which links it reached.
  EXPECT_TRUE(tree.changed[2] && tree.changed[5]) << "their children follow";
  EXPECT_TRUE(tree.changed[0]) << "and the parent, whose curve leans towards them";
  tree.invalidate_node(rig.nodes[0]);
  EXPECT_EQ(std::ssize(expired()), tree.table.Count()) << "the root stands for all";
}

TEST(LinkTree, ACopyHasTheShapeOrderAndMusclesOfItsSource) {
  Rig rig;
  Fork(rig);
  Skin skin(rig);
  skin.AddMuscle(4, 5);
  // A lower limit below 0 lets link 4's muscle reach up past its own start, into link 0.
  skin.tree->set_muscle_limit(-0.5f, EditMode::kCurrent, 4, ChainDirection::kUp);
  auto source = std::make_unique<musc>(*skin.tree);
  const musc copy(*source);
  // With its source gone, the copy must stand on its own links; it is compared with the skin's
  // tree, which lives on.
  source.reset();
  for (int i = 0; i < copy.table.Count(); ++i) {
    const Link& link = *copy.table.Get(i);
    EXPECT_EQ(link.muscle.linkIndex, i);
    EXPECT_EQ(copy.table.IndexOf(link.parent), skin.tree->table.Get(i)->treeIndices.parent);
  }
  EXPECT_EQ(copy.table.Get(0)->firstChild, copy.table.Get(4));
  // Link 1 is a sibling of 4, not on its way up, so it gets no partner. Link 4 finds no muscle
  // above it, while link 0, which has none of its own, is reached from 4 below.
  EXPECT_EQ(copy.table.Get(1)->muscle.upPartner, std::nullopt);
  EXPECT_EQ(copy.table.Get(4)->muscle.upPartner, std::nullopt);
  EXPECT_EQ(copy.table.Get(0)->muscle.downPartner, 4);
}

TEST(LinkTree, CopiedMuscleTargetsFindTheirLinksInTheNewTree) {
  Rig rig;
  Fork(rig);
  Skin from(rig);
  from.AddMuscle(4, 5);
  Skin to(rig);
  // The new tree's links 4 and 5 are the other's 4 and 5; link 2 has no match.
  const std::vector<int> mapping = {0, 1, kNoLink, 3, 4, 5, 6};
  Link& target = *to.tree->table.Get(4);
  // `mapping` is indexed by the link's number in the source tree and gives its number in this one.
  target.CopyParams(*from.tree->table.Get(4), LinkPart::kMuscle, mapping);
  for (const MuscleSection& section : target.muscle.sections) {
    for (const MuscleTarget& each : section.targets) {
      EXPECT_EQ(each.attach[0].linkIndex, 4);
      EXPECT_EQ(each.attach[1].linkIndex, 5);
    }
  }
  // Now link 5 has no counterpart, so the target's second end falls back to link 4, the muscle's
  // own, where it measures no bend, no twist and a stretch of 1.
  const std::vector<int> unmatched = {0, 1, 2, 3, 4, kNoLink, 6};
  target.CopyParams(*from.tree->table.Get(4), LinkPart::kMuscle, unmatched);
  EXPECT_EQ(target.muscle.sections.front().targets.front().attach[1].linkIndex, 4);
  EXPECT_EQ(target.muscle.upPartner, std::nullopt);
}

}  // namespace
}  // namespace vantor::carnelle
