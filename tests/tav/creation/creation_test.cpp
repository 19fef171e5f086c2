/*
 * Builds figures by dragging in the real window, changes their structure, and follows both through
 * undo, redo and deletion. Describe turns a figure into its tree and its meshes, so two states can
 * be compared as values, while comparing the node tables tells whether the same nodes came back.
 * Restructure makes its changes through the master in a single undo step. Node counts of the whole
 * scene show whether anything was left over.
 */
#include <random>

#include "tav/motion/figure/construction.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using app::View;
using enum BodyPart;
using testing::ElementsAre;

class Creation : public FigureTest {
 protected:
  std::vector<std::string> ChildrenOf(const std::string& node) {
    std::vector<std::string> names;
    for (const Node* child : driver.NodeNamed(node).Children()) names.push_back(child->Name());
    return names;
  }

  /// Changes a figure as the structure page does, in one undo step.
  void Restructure(FigureMaster& master, const CreationSettings& to) {
    const ScopedHold hold("Restructure");
    // Put before the first change, so that undo returns to the structure as it was at the start.
    master.PutUndoRecord(UndoScope::kMotion);
    theCreationSettings = to;
    master.SetLinkCount(kSpine, to.spineLinks, true);
    master.SetLinkCount(kNeck, to.neckLinks, true);
    master.SetLinkCount(kTail, to.tailLinks, true);
    // The arms are set before the fingers in the loop below, which are set only if there are arms
    // to carry them.
    master.SetArms(to.arms, true);
    for (const int side : kSides) {
      master.SetLinkCount(LegPart(side), to.legLinks, true);
      // Each digit gets 3 links; its end is a further node.
      master.SetDigitCounts(ToesPart(side), to.toes, 3, true);
      if (to.arms) master.SetDigitCounts(FingersPart(side), to.fingers, 3, true);
    }
  }

  /// The tree, with each node's shape and place in the tables.
  static std::pair<std::string, std::vector<Mesh>> Describe(const FigureMaster& master) {
    std::vector<Mesh> meshes;
    for (const PartLink at : master.nodes.Filled()) {
      // Checks the table in both directions: the node found at a place must itself answer with
      // that place.
      EXPECT_EQ(FigureMaster::GetNodePart(*master.nodes[at]), at);
      EXPECT_TRUE(master.nodes[at]->InScene());
      meshes.push_back(master.nodes[at]->GetObject().GetRenderMesh(0));
    }
    return {TreeOf(*master.BodyNode()), meshes};
  }
};

TEST_F(Creation, ADragBuildsTheWholeFigureToItsHeight) {
  const FigureMaster& master = MakeFigure("Hero", {100, 0, 0});
  EXPECT_NEAR(AniFigureHeight(master.Figure()), kHeight, 1e-4 * kHeight);
  EXPECT_EQ(driver.UndoName(), "Create Figure");
  // Body, footsteps, pelvis, 4 spine, neck, head and its end, 2 x (4 + 3 links and 10 digits of 4).
  EXPECT_EQ(scene.Nodes().size(), 104u);

  EXPECT_THAT(ChildrenOf("Hero"), ElementsAre("Hero Footsteps", "Hero Pelvis"));
  EXPECT_THAT(ChildrenOf("Hero Pelvis"),
              ElementsAre("Hero Left Leg", "Hero Right Leg", "Hero Spine"));
  EXPECT_THAT(ChildrenOf("Hero Spine3"), ElementsAre("Hero Neck"));
  EXPECT_THAT(ChildrenOf("Hero Neck"), ElementsAre("Hero Head", "Hero Left Arm", "Hero Right Arm"));
  EXPECT_THAT(ChildrenOf("Hero Left Leg1"), ElementsAre("Hero Left Foot"));
  EXPECT_THAT(ChildrenOf("Hero Right Finger4"), ElementsAre("Hero Right Finger41"));
  EXPECT_EQ(ChildrenOf("Hero Right Hand").size(), 5u);
  // Toe 3 has the links Toe3, Toe31 and Toe32, so its end hangs from the third.
  EXPECT_EQ(master.NodeOf(kLeftToeEnds, 3)->Parent()->Name(), "Hero Left Toe32");

  // It stands where the drag began and faces the front view, so its left is towards +x.
  EXPECT_THAT(PlaceOf("Hero Footsteps"), IsNear(Point3{100, 0, 0}, kNodeTolerance));
  Node& foot = driver.NodeNamed("Hero Left Foot");
  // The node's transform is passed along to get the box in world space, where the ground is at z =
  // 0.
  const Box3 sole = foot.GetObject().GetDeformBBox(0, foot.GetNodeTM(0));
  EXPECT_NEAR(sole.min.z, 0, kNodeTolerance);
  EXPECT_GT(sole.min.x, 100);
  EXPECT_LT(PlaceOf("Hero Left Toe2").y, PlaceOf("Hero Left Foot").y);
}

TEST_F(Creation, EachDragMakesOneFigureAndAnAbortedOneNone) {
  driver.Create("Tavel");
  // A drag downwards by 200 gives a height of 200, and one without any length gives 10. The height
  // also serves as the x of the drag, which puts the two figures at different places.
  for (const auto& [drag, height] : {std::pair{-200.f, 200.f}, {0.f, 10.f}}) {
    driver.Drag(View::kFront, {height, 0, 0}, {height, 0, drag});
    EXPECT_NEAR(AniFigureHeight(MasterOf(*scene.Selection().at(0))->Figure()), height, 0.05f);
  }
  driver.MouseDown(View::kFront, {-100, 0, 0});
  driver.MouseMove(View::kFront, {-100, 0, 100});
  // An unfinished drag has added just one node to the two complete figures; the right click takes
  // it away again.
  EXPECT_EQ(scene.Nodes().size(), 2 * 104u + 1);
  driver.RightClick();
  EXPECT_EQ(scene.Nodes().size(), 2 * 104u);
}

TEST_F(Creation, UndoAndDeletionTakeTheWholeFigureAndGiveItBack) {
  driver.Create("Tavel");
  driver.Drag(View::kFront, {}, {0, 0, kHeight});
  // The reference is used again after undo and redo, which bring back the same master and not a
  // new one.
  const FigureMaster& master = *MasterOf(*scene.Selection().at(0));
  const auto built = Describe(master);
  driver.Undo();
  EXPECT_TRUE(scene.Nodes().empty());
  driver.Redo();
  EXPECT_EQ(Describe(master), built);

  driver.Panel(app::PanelTab::kMotion);
  // A single toe is selected, yet deleting it takes the whole figure.
  driver.Select({master.FigureName() + " Left Toe0"});
  driver.Delete();
  EXPECT_TRUE(scene.Nodes().empty());
  driver.Undo();
  EXPECT_EQ(Describe(master), built);
  driver.New();
}

TEST_F(Creation, AnyChangesOfStructureGiveTheTreeOfAFreshFigureAndCanBeUndone) {
  FigureMaster& master = MakeFigure();
  PutInFigureMode(master);
  // The fixed seed gives the same eight structures on each run, and the initialisers below draw
  // from it in the order in which they are written.
  std::mt19937 random(8);
  const auto between = [&](int low, int high) {
    // Both bounds are included: between(1, 5) is 1 plus a remainder from 0 to 4.
    return low + static_cast<int>(random() % (high - low + 1));
  };
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    const auto before = Describe(master);
    // A copy of the tables. Comparing it after the undo asks for the very same nodes, where
    // Describe would accept equal ones.
    const NodeTables tables = master.nodes;
    // Rounds 1, 4 and 7 have no arms, odd rounds have no tail, and the legs alternate between 4
    // and 3 links.
    const CreationSettings structure{.arms = round % 3 != 1,
                                     .spineLinks = between(1, 5),
                                     .neckLinks = between(1, 5),
                                     .tailLinks = round % 2 ? 0 : between(1, 5),
                                     .fingers = between(0, 5),
                                     .toes = between(1, 5),
                                     .legLinks = 4 - round % 2};
    Restructure(master, structure);
    const auto after = Describe(master);
    driver.Undo();
    EXPECT_EQ(master.nodes, tables);
    EXPECT_EQ(Describe(master), before);
    driver.Redo();
    EXPECT_EQ(Describe(master), after);
    // Counted before the fresh figure is made, so that a node of an earlier structure still in the
    // scene would show.
    EXPECT_EQ(scene.Nodes().size(), master.nodes.Filled().size());

    theCreationSettings = structure;
    // Only the trees are compared, not the meshes. MakeFigure leaves the new figure selected, so
    // the Delete below removes that one.
    EXPECT_EQ(Describe(MakeFigure("Fresh")).first, after.first);
    driver.Delete();
  }
}

TEST_F(Creation, TheSelectionLeavesANodeThatIsRemoved) {
  FigureMaster& master = MakeFigure();
  const Node* foot = master.LastNodeOf(kLeftLeg);
  driver.Select({"Hero Spine3"});
  // Two spine links remain, Spine and Spine1, so the selected Spine3 goes and the selection falls
  // to the first link. The leg grows from 3 links to 4, yet its last node is still the same foot.
  Restructure(master, {.spineLinks = 2, .legLinks = 4});
  EXPECT_THAT(scene.Selection(), ElementsAre(master.NodeOf(kSpine)));
  EXPECT_EQ(master.LastNodeOf(kLeftLeg), foot);
  driver.Select({"Hero Left Finger12"});
  Restructure(master, {.arms = false});
  // With the arms gone there is no link of the finger's limb left to select, so the Body node is
  // taken.
  EXPECT_THAT(scene.Selection(), ElementsAre(master.BodyNode()));
}

TEST_F(Creation, UndoingAChangeMadeDuringCreationKeepsThePoseOfFigureMode) {
  driver.Create("Tavel");
  driver.Drag(View::kFront, {}, {0, 0, kHeight});
  FigureMaster& master = *MasterOf(*scene.Selection().at(0));
  const NodePoses standing = PosesOf(master, 0);
  // Still in creation, before the panel is changed; the undo comes only after creation has ended.
  // It must bring back the posture that figure mode applies, and not just the nodes.
  Restructure(master, {.tailLinks = 3});
  driver.Panel(app::PanelTab::kMotion);
  driver.Undo();
  PutInFigureMode(master);
  ExpectSamePoses(PosesOf(master, 0), standing, kNodeTolerance);
}

TEST_F(Creation, DisplayOptionsShowShapesBonesBothOrNothing) {
  FigureMaster& master = MakeFigure();
  // An empty result means a hidden node.
  const auto shown = [&](BodyPart part, int link = 0) -> std::optional<DisplayMode> {
    const Node& node = *master.NodeOf(part, link);
    return node.IsHidden() ? std::nullopt : std::optional(node.GetDisplayMode());
  };
  using enum DisplayMode;
  EXPECT_EQ(shown(kSpine), kObject);
  EXPECT_EQ(shown(kHeadEnd), std::nullopt);
  // The settings build on one another from here on. With the first flag on and the second off,
  // most of the body shows bones, but the head keeps its shape too.
  master.SetDisplayFlag1(true);
  master.SetDisplayFlag2(false);
  EXPECT_EQ(shown(kLeftArm, 3), kBone);
  EXPECT_EQ(shown(kHead), kObjectAndBone);
  // Without fingers the hand gets its shape back, as the head has. The toes are not affected.
  master.SetFingerDisplay(false);
  EXPECT_EQ(shown(kLeftArm, 3), kObjectAndBone);
  EXPECT_EQ(shown(kLeftFingers), std::nullopt);
  EXPECT_EQ(shown(kLeftFingerEnds), std::nullopt);
  EXPECT_EQ(shown(kLeftToeEnds), kBone);
  // With both flags off the body is hidden, but the footsteps still show.
  master.SetDisplayFlag1(false);
  EXPECT_EQ(shown(kSpine), std::nullopt);
  EXPECT_EQ(shown(kFootsteps), kObject);
}

}  // namespace
}  // namespace vantor::tav
