/*
 * Tests when a figure is evaluated anew and how an arm follows another node of the scene. Follow
 * writes the lock into the left arm's keys, hangs the node on the arm's controller and then tells
 * the dependents. The tests move, delete, clone, save and reload around that link and compare node
 * transforms taken before and after.
 */
#include "host/scene/dummy_object.h"
#include "tav/controllers/slave_controller.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

class Evaluation : public FigureTest {
 protected:
  Node& MakeDummy(Point3 place) {
    Node& dummy = scene.CreateNode(*new DummyObject, "Prop");
    dummy.SetNodeTM(0, TranslationMatrix(place));
    return dummy;
  }

  /// Has every key of the left arm hold the hand at `offset` from the node.
  static void Follow(FigureMaster& master, Node& node, Vec4 offset = {0, 5, 0}) {
    for (LimbKey& key : master.Figure().arm[kLeft].path.keys) {
      key.endLock = EndLock::kObject;
      key.weight = 1;
      key.figureEnd = offset;
    }
    // The keys hold only the lock and the offset. Which node is followed is a reference of the
    // arm's slave controller, so both must be set before the dependents are told.
    SlaveOf(master.LastNodeOf(kLeftArm))->MakeRefByID(SlaveTrackController::kFollowSlot, node);
    master.NotifyDependents();
  }

  /// A place within the left hand's reach at frame 0.
  Point3 NearHand() { return PlaceOf("Hero Left Hand") + Point3{40, 0, 50}; }
};

TEST_F(Evaluation, AllNodesAtOneTimeCostOneEvaluation) {
  FigureMaster& master = MakeWalker();
  const TimeValue t = 30 * kFrame;
  master.BodyNode()->GetNodeTM(t);
  // Every evaluation overwrites this, and no transform depends on it.
  Vec4& witness = master.Figure().bodyVelocity;
  witness = {7, 7, 7};
  PosesOf(master, t);
  // The 7 survives, so reading the nodes at t ran no further evaluation. The 0 found one tick
  // later proves that an evaluation would have wiped it.
  EXPECT_EQ(witness.y, 7);
  master.BodyNode()->GetNodeTM(t + 1);
  EXPECT_EQ(witness.y, 0);
}

TEST_F(Evaluation, LinkingTheBodyCarriesEveryNodeOnce) {
  FigureMaster& master = MakeWalker();
  NodePoses expected = PosesOf(master, 30 * kFrame);
  const Matrix3 parent = RotateZMatrix(0.7f) * TranslationMatrix({10, -20, 30});
  MakeDummy({}).SetNodeTM(0, parent);
  driver.Link("Prop");
  // Linking does not keep the nodes where they were: the parent's transform is applied once, after
  // the node's old one.
  for (auto& [at, tm] : expected) tm = tm * parent;
  ExpectSamePoses(PosesOf(master, 30 * kFrame), expected, 1e-5f * kHeight);
}

TEST_F(Evaluation, AHandKeepsItsOffsetFromTheNodeThatItFollows) {
  FigureMaster& master = MakeWalker();
  Node& prop = MakeDummy(NearHand());
  Follow(master, prop);
  for (int move = 0; move < 4; ++move) {
    prop.SetNodeTM(0, TranslationMatrix(PlaceOf("Prop") + Point3{3, -2, 4}));
    // The {0, 5, 0} of the key shows as {0, 0, 5} in the scene, because the figure's second
    // component points up there.
    EXPECT_THAT(PlaceOf("Hero Left Hand"),
                IsNear(PlaceOf("Prop") + Point3{0, 0, 5}, kNodeTolerance));
  }
}

TEST_F(Evaluation, DeletingTheFollowedNodeLetsGoUntilThatIsUndone) {
  FigureMaster& master = MakeWalker();
  Node& prop = MakeDummy(NearHand());
  Follow(master, prop);
  const NodePoses following = PosesOf(master, 0);
  driver.Select({"Prop"});
  driver.Delete();
  EXPECT_EQ(master.FollowNode(kLeftArm), nullptr);
  EXPECT_EQ(master.Figure().arm[kLeft].targetFrame, Mat4{});
  driver.Undo();
  EXPECT_EQ(master.FollowNode(kLeftArm), &prop);
  ExpectSamePoses(PosesOf(master, 0), following, kNodeTolerance);

  theHold.Begin();
  // The record has to be put before SetArms drops the followed node, so that Cancel can bring the
  // reference back.
  master.PutUndoRecord(UndoScope::kMotion);
  master.SetArms(false, true);
  EXPECT_EQ(master.FollowNode(kLeftArm), nullptr);
  theHold.Cancel();
  EXPECT_EQ(master.FollowNode(kLeftArm), &prop);
}

TEST_F(Evaluation, FollowingANodeOfTheSameFigureComesToAnEnd) {
  FigureMaster& master = MakeWalker();
  // The head belongs to the figure being evaluated, so placing the hand asks for a node that
  // depends on the same evaluation. This must end, and with finite numbers.
  Follow(master, *master.NodeOf(kHead));
  for (const auto& [at, tm] : PosesOf(master, 20 * kFrame)) EXPECT_TRUE(IsFinite(tm));
}

TEST_F(Evaluation, NeitherTimeNorAFollowedNodeDisturbsFigureMode) {
  FigureMaster& master = MakeWalker();
  Node& prop = MakeDummy(NearHand());
  Follow(master, prop);
  PutInFigureMode(master);
  const NodePoses pose = PosesOf(master, 0);
  prop.SetNodeTM(0, TranslationMatrix(PlaceOf("Prop") + Point3{0, 0, 10}));
  master.RefreshAllIKFollowKeys();
  master.NotifyDependents();
  ExpectSamePoses(PosesOf(master, 40 * kFrame), pose, 0);
  EXPECT_TRUE(master.followValid[0].IsEmpty());
}

TEST_F(Evaluation, AFollowedNodeIsSavedAndCloned) {
  FigureMaster& master = MakeWalker();
  Follow(master, MakeDummy(NearHand()));
  const NodePoses poses = PosesOf(master, 0);
  // Both nodes are selected so that the cloned arm can follow the cloned prop instead of the
  // original one.
  driver.Select({"Hero", "Prop"});
  driver.Clone();
  const FigureMaster& clone = *MasterOf(*scene.Selection().at(0));
  EXPECT_EQ(clone.FollowNode(kLeftArm), scene.Selection().at(1));
  ExpectSamePoses(PosesOf(clone, 0), poses, kNodeTolerance);

  driver.Save(TempPath("scene"));
  driver.Open(TempPath("scene"));
  const FigureMaster& loaded = *MasterOf(driver.NodeNamed("Hero"));
  EXPECT_EQ(loaded.FollowNode(kLeftArm), &driver.NodeNamed("Prop"));
  ExpectSamePoses(PosesOf(loaded, 0), poses, kNodeTolerance);
}

}  // namespace
}  // namespace vantor::tav
