/*
 * Tests how nodes carry transforms, evaluate their modifiers and stay consistent when linked,
 * cloned or deleted. The rope plug-in makes this visible: the lift modifier leaves its run count,
 * input changes and height in the first vertex, and a knot's x tells its place in its master's
 * list. The counts build up over a test, so the order of the checks matters.
 */
#include "host/scene/node.h"

#include <gmock/gmock.h>

#include "host/geom/angle.h"
#include "host/scene/keyed_transform.h"
#include "tests/host/scene/rope_scene.h"

namespace vantor {
namespace {

using Nodes = RopeScene;

/// (evaluations, input changes, height) of the lift modifier.
Point3 FirstPoint(Node& node, TimeValue t) {
  // The triangle's first vertex starts at the origin, so what is read here is just what the
  // modifier added.
  return node.EvalObject(t).GetRenderMesh(t).vertices[0];
}

// Animating is a global switch. It is on for this one edit, so that later moves in the test do not
// set keys.
void Key(Node& node, TimeValue t, const Matrix3& world) {
  SetAnimating(true);
  node.SetNodeTM(t, world);
  SetAnimating(false);
}

TEST_F(Nodes, LinkingKeepsTheWorldTransformEvenUnderAMirroredStretchedParent) {
  Node &parent = Dummy(), &child = Dummy(), &grandchild = Dummy();
  parent.SetNodeTM(0, ScaleMatrix({-30, 1, 4}) * RotateZMatrix(1));
  Key(child, 100, RotateXMatrix(1) * TranslationMatrix({4, 0, 0}));
  // Half of the turn by 1 and half of the shift by 4, midway between the untouched start and the
  // key at 100.
  const Matrix3 halfway = RotateXMatrix(0.5f) * TranslationMatrix({2, 0, 0});

  ASSERT_TRUE(parent.AttachChild(child) && child.AttachChild(grandchild));
  // The parent is already above the grandchild, and the link would close a loop.
  EXPECT_FALSE(grandchild.AttachChild(parent));
  // The grandchild was linked at time 0, where it and the child both stood at the origin, so it
  // has no offset and follows the child's key exactly.
  EXPECT_THAT(grandchild.GetNodeTM(50), IsNear(halfway, 1e-4f));

  Move(parent, {0, 0, 7});
  EXPECT_THAT(Position(grandchild, 50), IsNear(Point3{2, 0, 7}, 1e-4f));
}

// A sheared key of -4.25e37 put the child of its node at infinity.
TEST_F(Nodes, ATransformNoSceneHoldsIsNeitherMadeNorRead) {
  Node& node = Dummy();
  const Matrix3 placed = ScaleMatrix({2, 2, 2}) * TranslationMatrix({120, 0, -3e4f});
  node.SetNodeTM(0, placed);
  const Matrix3 sheared({1, 0, -4.25e37f}, {0, 1, 0}, {0, 0, 1});
  node.SetNodeTM(0, sheared);
  // A plain shift is refused as well when it goes too far. The limit lies between the 3e4 that was
  // accepted above and the 1.1e12 that fails to load below.
  Move(node, {2e12f, 0, 0});
  EXPECT_EQ(node.GetNodeTM(0), placed) << "an edit beyond the bound is not made";

  // Builds the saved form by hand, a matrix in chunk 1 and one key in chunk 2, because the edits
  // above would refuse to make a bad key.
  const auto loads = [&](const Matrix3& key) {
    ISave save;
    save.WriteChunk(1, Matrix3{});
    save.WriteChunk(2, TimeValue{0}, key);
    ILoad load(save.Bytes());
    return KeyedTransform().Load(load);
  };
  // A node flattened along an axis: the skin on it took the inverse, and went to infinity.
  const Matrix3 flattened({1, 0, 0}, {0, 1.1754944e-38f, 2.26e-41f}, {0, 0, 1});
  node.SetNodeTM(0, flattened);
  EXPECT_EQ(node.GetNodeTM(0), placed) << "a turn with no inverse is not made";

  // Mirroring and squeezing an axis to a thousandth are still accepted; 1e-13 in the next list is
  // not.
  for (const Matrix3& key : {placed, ScaleMatrix({-1, 1e-3f, 1}), RotateXMatrix(2)}) {
    EXPECT_EQ(loads(key), IOResult::kOk);
  }
  for (const Matrix3& key :
       {sheared, TranslationMatrix({0, -1.1e12f, 0}), flattened,
        Matrix3({1, 0, 0}, {0, 0, 0}, {0, 0, 1}), ScaleMatrix({1e-13f, 1, 1})}) {
    EXPECT_EQ(loads(key), IOResult::kError);
  }
}

TEST_F(Nodes, AnEditTurnsAboutTheCentreOrTheNodesOwnOrigin) {
  // The node is 2 to the right of the centre at x = 1. A quarter turn carries that offset to (0,
  // 2), giving (1, 2, 0); about its own origin the node turns on the spot at (3, 0, 0).
  for (const auto& [localOrigin, expected] :
       {std::pair{false, Point3{1, 2, 0}}, {true, {3, 0, 0}}}) {
    Node& node = Dummy();
    Move(node, {3, 0, 0});
    node.ApplyEdit(0, {.command = TransformEdit::Command::kRotate,
                       .axisMatrix = TranslationMatrix({1, 0, 0}),
                       .rotation = Quat::FromAxisAngle({0, 0, 1}, Radians(90)),
                       .localOrigin = localOrigin});
    EXPECT_THAT(node.GetNodeTM(0),
                IsNear(RotateZMatrix(Radians(90)) * TranslationMatrix(expected), 1e-5f));
  }
}

TEST_F(Nodes, AModifierRunsExactlyWhenItsValidityEndsOrItReportsAChange) {
  Node &mesh = Triangle("Mesh"), &hook = Dummy(), &above = Dummy();
  above.AttachChild(hook);
  // The hook rises from 0 at time 0 to 10 at time 100, so the expected height at 50 is 5.
  Key(hook, 100, TranslationMatrix({0, 0, 10}));
  Modifier& lift = Lift(mesh, &hook);

  EXPECT_EQ(FirstPoint(mesh, 100), (Point3{1, 0, 10}));
  EXPECT_EQ(FirstPoint(mesh, 900), (Point3{1, 0, 10})) << "still valid after the last key";
  EXPECT_EQ(FirstPoint(mesh, 50), (Point3{2, 0, 5})) << "from undeformed points";
  Move(mesh, {1, 1, 1});
  EXPECT_EQ(FirstPoint(mesh, 50), (Point3{2, 0, 5})) << "its own node moving is no change";
  Move(above, {0, 0, 1});
  EXPECT_EQ(FirstPoint(mesh, 50), (Point3{3, 0, 6})) << "the hook moved with its parent";
  // A change of the selection part makes the modifier run again without counting as a change of
  // its input. The message that an edit begins does not even do that.
  lift.NotifyDependents({.parts = kPartSelection});
  EXPECT_EQ(FirstPoint(mesh, 50), (Point3{4, 0, 6}));
  lift.NotifyDependents({.message = RefMessage::kEditBegins});
  EXPECT_EQ(FirstPoint(mesh, 50), (Point3{4, 0, 6}));

  auto& object = static_cast<TriObject&>(mesh.GetObject());
  object.Points()[0].z = 100;
  // The write above goes straight into the point array, and this call reports it. The height of 6
  // is then added to the new 100.
  object.PointsChanged();
  EXPECT_EQ(FirstPoint(mesh, 50), (Point3{5, 1, 106})) << "the only input change";
}

TEST_F(Nodes, ASkinMayHangFromANodeThatItsModifierReferences) {
  Node &mesh = Triangle("Mesh"), &hook = Dummy();
  Modifier& lift = Lift(mesh, &hook);
  // The mesh's node depends on the hook, but the hook does not depend on the mesh, so this is no
  // loop. Referencing the mesh from its own modifier would be one, and is refused below.
  ASSERT_TRUE(hook.AttachChild(mesh));
  Move(hook, {0, 0, 2});
  EXPECT_EQ(FirstPoint(mesh, 0).z, 2);
  EXPECT_FALSE(lift.MakeRefByID(0, mesh));
}

TEST_F(Nodes, WatchingANodeBelowOneselfDoesNotEchoForEver) {
  const std::vector<Node*> rope = Rope("Rope", 2);
  Node& tassel = Dummy();
  rope[1]->AttachChild(tassel);
  // The tassel hangs below the rope that now watches it. Its move goes to the knot, the master and
  // the rope's nodes, and from there down to the tassel again; that round has to end.
  ASSERT_TRUE(rope[0]->GetController().MakeRefByID(1, tassel));
  Move(tassel, {0, 0, 1});
  EXPECT_EQ(Position(tassel).z, 1);
  // Reference 0 of a knot is the master, which the tassel reaches through the node above it and
  // that node's knot.
  EXPECT_TRUE(tassel.TransformDependsOn(*rope[0]->GetController().GetReference(0)));
}

TEST_F(Nodes, AFigureIsClonedAndDeletedWholeFromAnyOfItsNodes) {
  const std::vector<Node*> rope = Rope("Rope", 3);
  Node& tassel = Dummy("Tassel");
  rope[2]->AttachChild(tassel);

  // Just the last knot is named, yet its parent is cloned too, and the result at index 0 is the
  // clone of the node asked for.
  Node& clone = *scene.CloneNodes(std::array{rope[2]})[0];
  EXPECT_EQ(clone.Name(), "Rope01 Knot2");
  EXPECT_EQ(clone.Parent(), scene.FindNode("Rope01 Knot1"));

  scene.DeleteNodes(std::array{rope[1]});
  // Deleting the middle knot removes its whole rope. The three cloned nodes and the tassel remain,
  // so the tassel was not cloned with the figure.
  EXPECT_EQ(scene.Nodes().size(), 4);
  EXPECT_EQ(Position(clone).x, 2) << "its master points at the cloned nodes";
  EXPECT_EQ(tassel.Parent(), nullptr);
  // The tassel stood at the origin while linked to a knot at x = 2, and losing its parent must not
  // move it.
  EXPECT_EQ(Position(tassel), Point3{});
}

}  // namespace
}  // namespace vantor
