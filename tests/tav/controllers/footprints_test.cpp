/*
 * Checks a footprint's outline by itself, then the editing of footsteps in the real window, where
 * clicks, moves and turns go through the driver while retimings and pastes call the footstep
 * controller directly. The walker has six footsteps along +x, and the fixture refers to the live
 * sequence, so an edit or an undo shows in it at once. Tests that expect a change to be undone or
 * refused copy the figure beforehand and compare the whole motion with that copy.
 */
#include "host/app/viewport/viewport_widget.h"
#include "host/geom/angle.h"
#include "tav/controllers/footprint.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/resources/strings.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using app::View;

TEST(FootprintOutline, ReachesFromTheHeelToTheLongestToe) {
  const auto figure = NewFigure();
  const auto bounds = [&](int side) {
    Box3 box;
    for (const Point3& point : MakeFootprintOutline(*figure, side)) box += point;
    return box;
  };
  // A heel of 8, a sole of 29 and three links of 3.8; 19 wide.
  EXPECT_THAT(bounds(kLeft).min, IsNear(Point3{-8, -9.5f, 0}, 1e-3f));
  // The sole and the toes add up to 29 + 3 x 3.8 = 40.4, and half of the width of 19 is 9.5.
  EXPECT_THAT(bounds(kLeft).max, IsNear(Point3{40.4f, 9.5f, 0}, 1e-3f));
  // The big toe is on the inside.
  EXPECT_LT(MakeFootprintOutline(*figure, kLeft)[12].y, 0);
  EXPECT_GT(MakeFootprintOutline(*figure, kRight)[12].y, 0);
  // With no toes on the left foot the outline ends where the sole does, at 29.
  figure->SetNumToes(kLeft, 0, 3);
  EXPECT_NEAR(bounds(kLeft).max.x, 29, 1e-3);
}

// The members at the end are initialised before the constructor's body runs, so the walker already
// exists when the body selects its footsteps node. The two references are taken from master and
// have to stay declared after it.
class Footprints : public FigureTest {
 protected:
  Footprints() {
    driver.Select({"Hero Footsteps"});
    master.FootstepsNode()->Freeze(false);
    driver.Level(1);
    driver.Tool(CommandId::kSelect);
    driver.Zoom();
  }

  // The outline is in the footstep's own space and differs by foot, so it is made for the leg of
  // this step and carried into the world by its placement. Point 12 is on the big toe.
  void Click(int step) {
    driver.Press(View::kTop, MakeFootprintOutline(master.Figure(), steps[step].leg)[12] *
                                 steps[step].placement);
  }

  void Retime(int step, TimeValue shift) {
    const ScopedHold hold("Retime");
    // The record has to be put before the time changes, because it holds the state that a refused
    // retiming goes back to.
    master.PutUndoRecord(UndoScope::kMotion);
    steps.Contact(step).time += shift;
    controller.MarkRetimed(StepRange{step, step});
    controller.CommitEdit(0);
  }

  FigureMaster& master = MakeWalker();
  FootstepSequence& steps = master.Figure().steps;
  FootstepTrackController& controller = *master.FootstepController();
};

TEST_F(Footprints, AClickSelectsOneUntilTheNodeIsLeft) {
  Click(3);
  Click(4);
  EXPECT_EQ(SelectedSteps(steps), (StepRange{4, 4}));
  EXPECT_TRUE(steps.startSelected[4] && steps.endSelected[4]);
  // A click is an undo step of its own, so one undo brings back the selection of the click before.
  driver.Undo();
  EXPECT_EQ(SelectedSteps(steps), (StepRange{3, 3}));
  driver.Select({"Hero"});
  EXPECT_EQ(SelectedSteps(steps), std::nullopt);
}

TEST_F(Footprints, TheDeleteCommandDeletesTheSelectedFootstepsAndNotTheNode) {
  Click(5);
  driver.Delete();
  EXPECT_EQ(steps.Count(), 5);
  EXPECT_NE(master.FootstepsNode(), nullptr);
  driver.Undo();
  EXPECT_EQ(steps.Count(), 6);
}

TEST_F(Footprints, TheFeetFollowOneThatIsMovedOrTurnedUntilThatIsUndone) {
  Click(3);
  const auto before = CopyOfFigure(master);
  const Point3 target = steps[3].placement.Translation() + Point3{20, -60, 0};
  driver.Move({20, -60, 0});
  // Footprints move on the world's axes only, but may turn on their own.
  EXPECT_EQ(Host().GetTransformCenter(), TransformCenter::kSelection);
  driver.Tool(CommandId::kRotate);
  // About its own pivot a footprint turns in place, so the target computed from the move alone
  // still holds after the rotation.
  driver.Center(TransformCenter::kPivot);
  driver.Rotate(app::Axis::kZ, -25);
  EXPECT_THAT(steps[3].placement.Translation(), IsNear(target, 1e-2f));
  EXPECT_NEAR(steps[3].dir, Radians(-25), 1e-4);
  EXPECT_EQ(steps[2].placement, before->steps[2].placement);
  EXPECT_FALSE(SameKeys(master.Figure(), *before, BodyPart::kHorizontal));
  ExpectFeetOnFootsteps(master.Figure());

  // One undo takes back the turn, the other the move.
  driver.Undo();
  driver.Undo();
  ExpectSameMotion(master.Figure(), *before);
  EXPECT_EQ(steps[3].placement, before->steps[3].placement);
}

TEST_F(Footprints, ARetimingIsFollowedUnlessContactsThenOverlap) {
  const auto before = CopyOfFigure(master);
  Retime(3, -20 * kFrame);
  ExpectSameMotion(master.Figure(), *before);

  // The odd 10 is dropped, and the contact lands on a whole frame. Step 5 is the last one, so the
  // end of the footstep range moves with it.
  Retime(5, 2 * kFrame + 10);
  EXPECT_EQ(steps.Contact(5).time, before->steps.Contact(5).time + 2 * kFrame);
  EXPECT_TRUE(GraphHasFrame(master.Figure().leg[steps[5].leg].path.graph, steps.Contact(5).time));
  EXPECT_EQ(master.footstepRange.end, steps.Contact(5).End());
  ExpectSoundMotion(master.Figure());
}

TEST_F(Footprints, ARetimingThatWouldPutKeysOntoOneFrameIsTakenBack) {
  // The swing between two contacts of a foot, with a key of the animator's own in it, is squeezed
  // into a single frame, where its keys would fall onto one another.
  const int leg = steps[5].leg;
  // The integer division rounds the middle of the swing down to a whole frame: 7.5 frames become
  // 7.
  const TimeValue own = (steps.Contact(3).End() + steps.Contact(5).time) / 2 / kFrame * kFrame;
  ASSERT_GT(own, steps.Contact(3).End() + kFrame);
  driver.Select({master.LastNodeOf(LegPart(leg))->Name()});
  driver.Time(static_cast<float>(own / kFrame));
  driver.Animate(true);
  driver.Move({0, 0, 10});
  driver.Animate(false);
  ASSERT_TRUE(GraphHasFrame(master.Figure().leg[leg].path.graph, own));
  const auto before = CopyOfFigure(master);
  // The shift is the wanted time less the present one, so contact 5 would begin one frame after
  // contact 3 ends.
  Retime(5, steps.Contact(3).End() + kFrame - steps.Contact(5).time);
  ExpectSameMotion(master.Figure(), *before);
  EXPECT_EQ(steps.Contact(5).time, before->steps.Contact(5).time);
  EXPECT_THAT(driver.TakeMessages(),
              testing::ElementsAre(LoadResString(StringId::kRetimingDisordersKeys)));
}

TEST_F(Footprints, PastedOnesSnapToAFootstepOfTheSameFoot) {
  CopyWholeFigure(StepPasteFigure, master.Figure());
  SelectStep(StepPasteFigure.steps, 0, true);
  master.footstepPaste = true;
  const auto targetOver = [&](int step) {
    // The offset is measured from where the carried step is now, so the helper can be called again
    // after an earlier move. The extra 5 by 5 leaves it slightly off the target, which the
    // snapping has to bridge.
    const Point3 offset =
        steps[step].placement.Translation() - StepPasteFigure.steps[0].placement.Translation();
    controller.MoveSubObjects(
        0, {.command = TransformEdit::Command::kMove, .point = offset + Point3{5, 5, 0}});
    return theFootstepEditState.PasteTargetStep;
  };
  // The feet alternate, so step 4 is of the same foot as the carried step 0 and step 3 is of the
  // other.
  EXPECT_EQ(targetOver(4), 4);
  EXPECT_EQ(targetOver(3), std::nullopt);

  // The viewports make room for them while they are carried, and once more after the paste, to
  // wipe them away.
  controller.MoveSubObjects(
      0, {.command = TransformEdit::Command::kMove, .point = Point3{3000, 0, 0}});
  const Point3 carried = StepPasteFigure.steps[0].placement.Translation();
  // Unless the carried step is far beyond the last footstep, the footsteps alone could make the
  // box reach it and the checks below would prove nothing.
  ASSERT_GT(carried.x, steps[steps.Count() - 1].placement.Translation().x + 2000);
  const auto reachesCarried = [&] {
    return controller.ViewportBoundBox(0, *master.FootstepsNode(), driver.ViewportOf(View::kTop))
               .max.x > carried.x;
  };
  EXPECT_TRUE(reachesCarried());
  master.EndFootstepPaste();
  // The same question gets two answers: the first call after the paste still includes the old
  // place, the second no longer does. An extra call in between would use up the first answer.
  EXPECT_TRUE(reachesCarried());
  EXPECT_FALSE(reachesCarried());
}

}  // namespace
}  // namespace vantor::tav
