/*
 * Drives the footstep operations of dialog 148 on a walker with six footsteps and checks the
 * steps, the motion made for them and the undo record. A typical test selects steps, copies the
 * figure, works a control through the driver and compares the figure with the copy, often once
 * more after an undo. The clip, paste and edit-state globals carry a copied run from the copy
 * button through the paste button to the drop, which the tests call on the master directly, inside
 * a hold of their own.
 */
#include <cmath>
#include <numbers>

#include "host/geom/angle.h"
#include "tav/master/footstep_selection.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/panels/footstep_pages.h"
#include "tav/resources/strings.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

constexpr int kBendPixels = 100;
constexpr float kBendStepDegrees = 0.05f;  ///< The spinner's change for each pixel dragged.

class FootstepOperations : public FigureTest {
 protected:
  FootstepOperations() { driver.Select({"Hero Footsteps"}); }

  // The sequence is changed directly, not through the panel, so the states of both sets of buttons
  // are brought up to date afterwards.
  void SelectSteps(std::initializer_list<int> selected) {
    ClearStepSelection(steps);
    for (const int step : selected) SelectStep(steps, step, true);
    master.UpdateFootstepOpButtons();
    master.UpdateFootstepCreateButtons();
  }

  // The order matters: the steps and the leg length are read from the figure that the first member
  // makes. The constructor body runs after all three, so the footsteps exist when it selects them
  // by name.
  FigureMaster& master = MakeWalker();
  FootstepSequence& steps = master.Figure().steps;
  float leg = master.Figure().MinLegLength();
};

/// The difference of two headings, brought into (-pi, pi].
float TurnBetween(float from, float to) {
  // Without this, headings of 3.1 and -3.1 would seem 6.2 apart, when the turn is about 0.083.
  float turn = std::remainder(to - from, 2 * std::numbers::pi_v<float>);
  return turn;
}

TEST_F(FootstepOperations, ADraggedBendIsOneStepThatATypedOneRepeats) {
  SelectSteps({1, 2, 3});
  const auto before = CopyOfFigure(master);
  driver.Spin(148, "bend", kBendPixels);
  EXPECT_EQ(driver.DialogNamed(148).Spinner(kBendSpinner).Value(), 0);
  EXPECT_EQ(driver.UndoName(), LoadResString(StringId::kUndoBendFootsteps));
  const float g = Radians(kBendPixels * kBendStepDegrees);
  // Each footstep of the run turns the trail once more: those after it by three times the angle.
  for (const int step : {4, 5}) {
    EXPECT_NEAR(TurnBetween(before->steps[step].dir, steps[step].dir), 3 * g, 1e-4) << step;
  }
  EXPECT_NEAR(TurnBetween(before->steps[0].dir, steps[0].dir), 0, 1e-6);
  // The dragged result is kept as the measure for the typed value, 100 * 0.05 = 5 degrees, which
  // has to put the steps in the same places after the undo.
  const auto dragged = CopyOfFigure(master);

  driver.Undo();
  for (int step = 0; step < steps.Count(); ++step)
    EXPECT_EQ(steps[step].loc, before->steps[step].loc) << step;
  SelectSteps({1, 2, 3});
  driver.Set(148, "bend", kBendPixels * kBendStepDegrees);
  EXPECT_EQ(driver.DialogNamed(148).Spinner(kBendSpinner).Value(), 0);
  for (int step = 0; step < steps.Count(); ++step) {
    const Vec4 d = steps[step].loc - dragged->steps[step].loc;
    EXPECT_LT(std::hypot(d.x, d.y, d.z), 1e-3f * leg) << step;
  }
  EXPECT_TRUE(FootCheckScores(steps));
  ExpectFeetOnFootsteps(master.Figure());
}

TEST_F(FootstepOperations, ADroppedDragChangesNothing) {
  SelectSteps({1, 2, 3});
  const auto before = CopyOfFigure(master);
  const std::string undoName = driver.UndoName();
  driver.Spin(148, "stride-scale", 40, app::DragEnd::kDrop);
  EXPECT_EQ(driver.UndoName(), undoName);
  // A depth of 0 shows that no hold from the drag is left open for the next command to fall into.
  EXPECT_EQ(theHold.Depth(), 0);
  for (int step = 0; step < steps.Count(); ++step)
    EXPECT_EQ(steps[step].loc, before->steps[step].loc) << step;
}

// The hold and its record are opened by hand, as an edit would leave them. With nothing selected
// the call must still close the hold, and its undo name must not appear.
TEST_F(FootstepOperations, RemakingWithoutASelectionClosesTheHold) {
  SelectSteps({});
  theHold.Begin();
  master.PutUndoRecord(UndoScope::kMotion);
  master.RegenerateAfterStepEdit(StringId::kUndoBendFootsteps);
  EXPECT_EQ(theHold.Depth(), 0);
  EXPECT_NE(driver.UndoName(), LoadResString(StringId::kUndoBendFootsteps));
}

TEST_F(FootstepOperations, ATypedStrideScaleScalesOnceAndTheSpinnerReturnsToOne) {
  SelectSteps({3, 4, 5});
  const auto before = CopyOfFigure(master);
  driver.Set(148, "stride-scale", 1.2);
  EXPECT_EQ(driver.DialogNamed(148).Spinner(kStrideScaleSpinner).Value(), 1);
  const Vec4 was = before->steps[5].loc - before->steps[3].loc;
  const Vec4 is = steps[5].loc - steps[3].loc;
  // Applied twice, the typed value would give 1.2 * 1.2 = 1.44. Heights are left out of the
  // distance.
  EXPECT_NEAR(std::hypot(is.x, is.z), 1.2f * std::hypot(was.x, was.z), 1e-3f * leg);
  EXPECT_EQ(steps[2].loc, before->steps[2].loc);
  EXPECT_EQ(driver.UndoName(), LoadResString(StringId::kUndoScaleFootsteps));
}

TEST_F(FootstepOperations, TheStrideScaleChangesOnlyTheLengthOrWidthThatIsChecked) {
  struct Option {
    bool length;
    bool width;
  };
  SelectSteps({3, 4, 5});
  const auto before = CopyOfFigure(master);
  // The walk runs along x. Strides are scaled between points of the body's path, which the feet
  // only follow, so theirs is told apart from an unscaled one by half the change alone.
  const auto stride = [](const FootstepSequence& of) { return of[5].loc.x - of[3].loc.x; };
  const auto track = [](const FootstepSequence& of) { return of[4].loc.z - of[3].loc.z; };
  constexpr float kFactor = 1.2f;
  // A track near zero would pass below with or without scaling.
  ASSERT_GT(std::abs(track(steps)), 1e-2f * leg);
  for (const auto& [length, width] : {Option{true, false}, {false, true}, {false, false}}) {
    if (!length) driver.Click(148, "scale-length");
    if (!width) driver.Click(148, "scale-width");
    const std::string undoBefore = driver.UndoName();
    driver.Set(148, "stride-scale", kFactor);
    // The tolerance is (1.2 - 1) / 2 = 0.1, so a scaled stride has to come out between 1.1 and 1.3
    // and an unscaled one between 0.9 and 1.1.
    EXPECT_NEAR(stride(steps) / stride(before->steps), length ? kFactor : 1, (kFactor - 1) / 2);
    EXPECT_NEAR(track(steps), track(before->steps) * (width ? kFactor : 1), 1e-3f * leg);
    if (length || width) {
      EXPECT_EQ(driver.UndoName(), LoadResString(StringId::kUndoScaleFootsteps));
      driver.Undo();
    } else {
      EXPECT_EQ(driver.UndoName(), undoBefore);
    }
    ExpectSameMotion(master.Figure(), *before);
    // A click toggles, so this second one checks the box again for the next round.
    if (!length) driver.Click(148, "scale-length");
    if (!width) driver.Click(148, "scale-width");
  }
}

TEST_F(FootstepOperations, DeletingGetsEveryRunAlsoOneCloseBehindAnother) {
  // Copied first, since deleting renumbers: 0, 3 and 5 become 0, 1 and 2 but stay where they were.
  // Step 3 alone parts the two selected runs.
  const Vec4 kept[] = {steps[0].loc, steps[3].loc, steps[5].loc};
  SelectSteps({1, 2, 4});
  driver.Click(148, "delete");
  ASSERT_EQ(steps.Count(), 3);
  for (int step = 0; step < 3; ++step) EXPECT_EQ(steps[step].loc, kept[step]) << step;
  EXPECT_TRUE(FootCheckScores(steps));
  driver.Undo();
  EXPECT_EQ(steps.Count(), 6);
  SelectSteps({0, 1, 2, 3, 4, 5});
  driver.Click(148, "delete");
  EXPECT_TRUE(steps.Empty());
  EXPECT_EQ(master.Figure().endFrame, -1);
  EXPECT_EQ(master.Figure().legdistPath.Count(), 0);
}

TEST_F(FootstepOperations, NewMotionInTheMiddleKeepsTheAnimatorsKeysElsewhere) {
  SelectSteps({3});
  driver.Click(148, "release-motion");
  EXPECT_FALSE(steps.keyed[3]);
  // A key that the animator raised, before the footsteps that get new motion.
  LegDistPath& heights = master.Figure().legdistPath;
  ASSERT_GT(heights.Count(), 2);
  heights.keys[1].heightFactor = 1.1f;
  heights.keys[1].ballisticTension = 0.25f;
  // As an earlier paste leaves it.
  AddRangeToSet(master.Figure().spliceRange, 0, master.Figure().endFrame);
  // The leftover range covers the whole motion, key 1 included. If the command replaced motion
  // over all of it, the two values set above would be lost.
  driver.Click(148, "make-motion");
  EXPECT_TRUE(AllFootstepsKeyed(steps));
  EXPECT_EQ(heights.keys[1].heightFactor, 1.1f);
  EXPECT_EQ(heights.keys[1].ballisticTension, 0.25f);
  EXPECT_EQ(driver.UndoName(), LoadResString(StringId::kUndoKeyFootsteps));
}

// The three copies mark the start and the ends of two commands, so two undos must pass through the
// middle one and two redos must reach the last.
TEST_F(FootstepOperations, EachCommandIsOneUndoStepThatRestoresTheMotionExactly) {
  const auto walker = CopyOfFigure(master);
  SelectSteps({2, 3});
  driver.Click(148, "release-motion");
  const auto released = CopyOfFigure(master);
  driver.Click(148, "make-motion");
  const auto remade = CopyOfFigure(master);
  ExpectSoundMotion(master.Figure());
  driver.Undo();
  ExpectSameMotion(master.Figure(), *released);
  EXPECT_EQ(steps.keyed, released->steps.keyed);
  driver.Undo();
  ExpectSameMotion(master.Figure(), *walker);
  EXPECT_TRUE(AllFootstepsKeyed(steps));
  driver.Redo();
  driver.Redo();
  ExpectSameMotion(master.Figure(), *remade);
}

TEST_F(FootstepOperations, APasteInsideTheFootstepsTakesUpThoseAfterItAsTheNextClip) {
  SelectSteps({1, 2});
  driver.Click(148, "copy");
  EXPECT_EQ(StepClipFigure.steps.Count(), 2);
  driver.Click(148, "paste");
  EXPECT_TRUE(master.footstepPaste);
  const int target = 3;
  ASSERT_EQ(steps[target].leg, StepPasteFigure.steps[0].leg);
  {
    const ScopedHold hold("Drop");
    master.PutUndoRecord(UndoScope::kMotion);
    theFootstepEditState.PasteTargetStep = target;
    master.DropPastedFootsteps();
  }
  // The steps from 3 on leave the sequence, which ends as 3 kept plus 2 pasted, and the 6 - 3 = 3
  // removed ones become what the still active paste carries.
  EXPECT_EQ(steps.Count(), target + 2);
  EXPECT_TRUE(master.footstepPaste);
  EXPECT_EQ(StepPasteFigure.steps.Count(), 3);
  EXPECT_TRUE(FootCheckScores(steps));
  driver.Click(148, "paste");
  EXPECT_FALSE(master.footstepPaste);
}

TEST_F(FootstepOperations, APasteIsRefusedForAClipWithoutMotionAndADropThatDoesNotFit) {
  SelectSteps({1, 2});
  driver.Click(148, "copy");
  // One footstep of the clip without motion is enough for a refusal, after which the button must
  // be unchecked.
  StepClipFigure.steps.keyed.Clear(1);
  driver.Click(148, "paste");
  EXPECT_FALSE(master.footstepPaste);
  EXPECT_FALSE(driver.DialogNamed(148).Button(kPasteFootstepsButton).IsChecked());
  EXPECT_THAT(driver.TakeMessages(),
              testing::ElementsAre(LoadResString(StringId::kClipHasUnkeyedSteps)));

  // Both of the clip's feet land at once, and the second lands on the figure's last contact of
  // that foot.
  StepClipFigure.steps.keyed.Set(1);
  StepClipFigure.steps.Contact(1).time = StepClipFigure.steps.Contact(0).time;
  driver.Click(148, "paste");
  ASSERT_TRUE(master.footstepPaste);
  // Taken once the paste is on, so that the comparison below shows what the refused drop alone
  // changed.
  const auto before = CopyOfFigure(master);
  {
    const ScopedHold hold("Drop");
    master.PutUndoRecord(UndoScope::kMotion);
    theFootstepEditState.PasteTargetStep = 3;
    master.DropPastedFootsteps();
  }
  EXPECT_THAT(driver.TakeMessages(),
              testing::ElementsAre(LoadResString(StringId::kPastedStepsDoNotFit)));
  EXPECT_TRUE(master.footstepPaste);
  ASSERT_EQ(steps.Count(), before->steps.Count());
  for (int step = 0; step < steps.Count(); ++step) {
    EXPECT_EQ(steps[step].loc, before->steps[step].loc) << step;
    EXPECT_EQ(steps.Contact(step).time, before->steps.Contact(step).time) << step;
  }
  ExpectSameMotion(master.Figure(), *before);
}

TEST_F(FootstepOperations, DeletingIsRefusedDuringAPaste) {
  SelectSteps({1, 2});
  driver.Click(148, "copy");
  driver.Click(148, "paste");
  // Called on the master and not through the button, so the refusal has to come from the function
  // itself.
  master.DeleteSelectedFootsteps();
  EXPECT_THAT(driver.TakeMessages(),
              testing::ElementsAre(LoadResString(StringId::kDeleteDuringPaste)));
  EXPECT_EQ(steps.Count(), 6);
}

// Runs at the end of the footsteps, and all but the first, leave motion that still fits.
TEST_F(FootstepOperations, DeletingTheLastOrAllButTheFirstLeavesSoundMotion) {
  for (const auto& [selected, left] : {std::pair{std::vector{4, 5}, 4}, {{1, 2, 3, 4, 5}, 1}}) {
    // SelectSteps takes an initializer list and cannot be given these vectors.
    ClearStepSelection(steps);
    for (const int step : selected) SelectStep(steps, step, true);
    master.UpdateFootstepOpButtons();
    driver.Click(148, "delete");
    ASSERT_EQ(steps.Count(), left);
    EXPECT_TRUE(FootCheckScores(steps));
    ExpectSoundMotion(master.Figure());
    driver.Undo();
    ASSERT_EQ(steps.Count(), 6);
  }
}

// The first footstep gets its motion by a splice in front of the others, the last by an append.
TEST_F(FootstepOperations, MotionIsMadeForTheFirstOrTheLastFootstepAlone) {
  // There is no undo between the rounds, so step 0 is remade within the motion that the first
  // round left.
  for (const int step : {5, 0}) {
    SelectSteps({step});
    driver.Click(148, "release-motion");
    ASSERT_FALSE(steps.keyed[step]);
    driver.Click(148, "make-motion");
    EXPECT_TRUE(AllFootstepsKeyed(steps)) << step;
    ExpectSoundMotion(master.Figure());
  }
}

}  // namespace
}  // namespace vantor::tav
