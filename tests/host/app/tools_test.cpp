/*
 * Drives the viewport tools with mouse and keys as a person would, and checks the nodes, the
 * selection and the undo steps that come of it. Two cubes stand on either side of the origin, so a
 * common centre, a pivot and a pick each have a plain expected place. Dragging, typed transforms,
 * linking, creating and playback all go through the driver to the same scene.
 */
#include <gmock/gmock.h>

#include "host/app/window/main_window.h"
#include "host/scene/hold.h"
#include "tests/host/app/shapes.h"
#include "tests/support/near.h"
#include "tests/support/window_test.h"

namespace vantor::app {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The cubes reach 20 from their nodes, so B covers x from 80 to 120, and kNowhere is clear of
// both.
class ToolsTest : public WindowTest {
 protected:
  static constexpr Point3 kA{-100, 0, 0}, kB{100, 0, 0}, kNowhere{0, 150, 0};
  Node& a = AddCube(scene, "A", kA);
  Node& b = AddCube(scene, "B", kB);
};

TEST_F(ToolsTest, ClicksAndRectanglesSelectAndEachIsOneUndoStep) {
  driver.Press(View::kTop, kB);
  driver.Press(View::kTop, kA, {.ctrl = true});
  EXPECT_THAT(scene.Selection(), ElementsAre(&b, &a));
  driver.Press(View::kTop, kB, {.alt = true});
  EXPECT_THAT(scene.Selection(), ElementsAre(&a));
  driver.Press(View::kTop, kNowhere);
  EXPECT_THAT(scene.Selection(), IsEmpty());
  // The rectangle ends at x 100, in the middle of B. Touching is enough for a plain drag; with
  // Shift only A, which lies wholly inside, is taken.
  driver.Drag(View::kTop, {-150, 50, 0}, {100, -50, 0});
  EXPECT_THAT(scene.Selection(), ElementsAre(&a, &b));
  driver.Drag(View::kTop, {-150, 50, 0}, {100, -50, 0}, {.shift = true});
  EXPECT_THAT(scene.Selection(), ElementsAre(&a));

  driver.Key("Ctrl+Z");
  EXPECT_THAT(scene.Selection(), ElementsAre(&a, &b));
  // Locks the selection, so the click on empty space that cleared it before now leaves it alone.
  driver.Key("Ctrl+L");
  driver.Press(View::kTop, kNowhere);
  EXPECT_THAT(scene.Selection(), ElementsAre(&a, &b));
}

TEST_F(ToolsTest, AMoveFollowsTheMouseAsFarAsTheConstraintAllows) {
  using enum AxisConstraint;
  struct Case {
    View view;
    AxisConstraint constraint;
    Point3 drag, moved;
  };
  driver.Tool(CommandId::kMove);
  // The drag is where the mouse goes and moved is what the constraint lets through. In the front
  // view y cannot be seen, so with kXY the drag (30, 0, 50) gives only the 30 along x.
  for (const auto& [view, constraint, drag, moved] :
       {Case{View::kTop, kXY, {30, 40, 0}, {30, 40, 0}},
        {View::kTop, kY, {30, 40, 0}, {0, 40, 0}},
        {View::kFront, kXY, {30, 0, 50}, {30, 0, 0}},
        {View::kFront, kXZ, {30, 0, 50}, {30, 0, 50}},
        {View::kPerspective, kXY, {30, 40, 0}, {30, 40, 0}},
        {View::kPerspective, kZ, {0, 0, 80}, {0, 0, 80}}}) {
    driver.Constrain(constraint);
    driver.Drag(view, kB, kB + drag);
    EXPECT_THAT(PlaceOf(b), IsNear(kB + moved, 0.01f));
    EXPECT_EQ(driver.UndoName(), "Move");
    // Takes back the move alone. In the first round the same press had also selected B, and that
    // has to remain.
    driver.Undo();
    EXPECT_EQ(PlaceOf(b), kB);
    EXPECT_TRUE(b.Selected()) << "selecting and moving are separate steps";
  }
}

TEST_F(ToolsTest, ADroppedDragChangesNothing) {
  driver.Select({"B"});
  for (const auto& drop : std::vector<std::function<void()>>{
           [&] { driver.RightClick(); }, [&] { driver.Key("Escape"); }, [&] { driver.Key("E"); }}) {
    // Chosen anew each time, because the last drop works by changing to another tool.
    driver.Tool(CommandId::kMove);
    driver.MouseDown(View::kTop, kB);
    driver.MouseMove(View::kTop, kNowhere);
    EXPECT_THAT(PlaceOf(b), IsNear(kNowhere, 0.01f));
    drop();
    // The button is still down when the drag is dropped, so its release arrives later and must not
    // finish the move. The hold must be closed and no "Move" step left.
    driver.MouseUp(View::kTop, kNowhere);
    EXPECT_EQ(PlaceOf(b), kB);
    EXPECT_EQ(theHold.Depth(), 0);
    EXPECT_EQ(driver.UndoName(), "Select");
  }
}

TEST_F(ToolsTest, TurnsAndScalesAreAboutTheCommonCentreOrEachPivot) {
  driver.Select({"A", "B"});
  // The centre is the origin, so B goes from (100, 0) to (0, 100) and A to (0, -100). Doubling y
  // then puts A at -200.
  driver.Rotate(Axis::kZ, 90);
  EXPECT_THAT(PlaceOf(b), IsNear(Point3{0, 100, 0}, 0.01f));
  driver.Scale({1, 2, 1});
  EXPECT_THAT(PlaceOf(a), IsNear(Point3{0, -200, 0}, 0.01f));
  driver.Undo();

  driver.Center(TransformCenter::kPivot);
  driver.Rotate(Axis::kX, 90);  // Its own x axis now lies along the world's y.
  EXPECT_THAT(b.GetNodeTM(0), IsNear(Matrix3({0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 100, 0}), 0.01f));
  // The move goes along the world's z, although B's own axes have been turned.
  driver.Move({0, 0, 10});
  EXPECT_THAT(PlaceOf(b), IsNear(Point3{0, 100, 10}, 0.01f));
}

TEST_F(ToolsTest, ADisabledAxisCannotBeDraggedAndAForcedCentreIsGivenBack) {
  driver.Select({"B"});
  driver.Tool(CommandId::kMove);
  driver.Constrain(AxisConstraint::kX);
  host.EnableAxisConstraint(AxisConstraint::kX, false);
  // A drag along the disabled axis does nothing quietly, while a typed move is refused with an
  // error.
  driver.Drag(View::kTop, kB, kNowhere);
  EXPECT_THROW(driver.Move({5, 0, 0}), UserError);
  EXPECT_EQ(PlaceOf(b), kB);

  host.SetTransformCenter(TransformCenter::kPivot);
  host.EnableTransformCenter(false);
  EXPECT_THROW(driver.Center(TransformCenter::kSelection), UserError);
  // Gives back kSelection, which was in force before the centre was set to kPivot and locked.
  host.EnableTransformCenter(true);
  EXPECT_EQ(host.GetTransformCenter(), TransformCenter::kSelection);
}

TEST_F(ToolsTest, ALinkedChildMovesOnceWithItsParentAndCannotAdoptIt) {
  driver.Tool(CommandId::kLink);
  // The drag goes from the child to its new parent. The reverse drag is refused, as it would make
  // the two nodes each other's parents.
  driver.Drag(View::kTop, kA, kB);
  EXPECT_EQ(a.Parent(), &b);
  driver.Drag(View::kTop, kB, kA);
  EXPECT_EQ(b.Parent(), nullptr);

  driver.Select({"A", "B"});
  // Both are selected, but A already moves with B. Applying the move to each would raise A by 60
  // and not 30.
  driver.Move({0, 0, 30});
  EXPECT_THAT(PlaceOf(a), IsNear(kA + Point3{0, 0, 30}, 0.01f));
}

TEST_F(ToolsTest, ADummyIsSizedAndACameraAimedByTheDragThatCreatesIt) {
  // Animating at frame 10 would normally set keys. Creating must not, so the place also holds at
  // frame 0 and the controller is not animated.
  driver.Time(10);
  driver.Animate(true);
  driver.Create("Dummy");
  // The drag is 30 across and 40 up, a length of 50, and that is how far the dummy reaches from
  // its node.
  driver.Drag(View::kFront, {50, 0, 200}, {80, 0, 240});
  Node& dummy = driver.NodeNamed("Dummy01");
  EXPECT_THAT(PlaceOf(dummy), IsNear(Point3{50, 0, 200}, 0.01f));
  EXPECT_THAT(dummy.GetObject().GetDeformBBox(0, {}).max, IsNear(Point3{50, 50, 50}, 0.01f));
  EXPECT_FALSE(dummy.GetController().IsAnimated());

  driver.Create("0x4,0");
  driver.Drag(View::kTop, kNowhere, kNowhere + Point3{60, 0, 0});
  // The drag runs along +x and the third row is -x, so the camera looks down its own negative z
  // axis.
  EXPECT_THAT(driver.NodeNamed("Camera01").GetNodeTM(0),
              IsNear(Matrix3({0, -1, 0}, {0, 0, 1}, {-1, 0, 0}, kNowhere), 0.01f));

  driver.MouseDown(View::kTop, {});
  driver.RightClick();  // Drops the camera...
  driver.MouseUp(View::kTop, {});
  driver.RightClick();  // ...and ends the creating.
  EXPECT_EQ(scene.Nodes().size(), 4u);
  EXPECT_EQ(driver.Window().Work().Edit().Creating(), nullptr);
}

TEST_F(ToolsTest, PlaybackGoesRoundTheRangeThroughTheKeys) {
  // The clock stops before the play key, so that no tick is due before it is told to be.
  driver.Window().Toolkit().Timers().Advance(std::chrono::milliseconds(0));
  Play("select B\n animate on\n time 10\n move 0 100 0\n range 0 10\n time 8\n key Space");
  // Eight frames of 33 ms, and half a frame more to stay clear of the edge. From 8 the steps are
  // 9, 10, 0, 1, 2, 3, 4, 5, and at frame 5 the move of 100 is half done.
  driver.Window().Toolkit().Timers().Advance(std::chrono::milliseconds(8 * 33 + 16));
  EXPECT_EQ(host.TimeToString(host.GetTime()), "5");
  EXPECT_THAT(PlaceOf(b), IsNear(Point3{100, 50, 0}, 0.01f));
}

}  // namespace
}  // namespace vantor::app
