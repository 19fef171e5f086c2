#include "tav/panels/footstep_place_mode.h"

#include "tav/master/footstep_selection.h"
#include "tav/panels/footstep_pages.h"
#include "tav/panels/footstep_series.h"
#include "tav/resources/strings.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using app::View;

class PlacingFootsteps : public FigureTest {
 protected:
  PlacingFootsteps() { driver.Select({"Hero Footsteps"}); }

  bool ModeIsOn() { return &host.GetCommandMode() == &TheFootstepPlaceMode(); }

  /// The footstep's place in the host's world.
  Point3 PlaceOfStep(int step) {
    const Vec4& loc = steps[step].loc;
    return {loc.x, -loc.z, loc.y};
  }

  FigureMaster& master = MakeFigure();
  FootstepSequence& steps = master.Figure().steps;
};

TEST_F(PlacingFootsteps, AppendingNeedsAFootstepAndGoesOnAfterTheLast) {
  Dialog& page = driver.DialogNamed(150);
  EXPECT_FALSE(page.Button(kAppendFootstepsButton).IsEnabled());
  driver.Time(30);
  driver.Click(150, "insert");
  driver.Press(View::kTop, {0, -40, 0});
  driver.Click(150, "insert");
  EXPECT_FALSE(ModeIsOn());
  driver.Time(0);
  driver.Click(150, "append");
  EXPECT_TRUE(ModeIsOn());
  driver.Press(View::kTop, {20, -100, 0});
  ASSERT_EQ(steps.Count(), 2);
  EXPECT_NE(steps[1].leg, steps[0].leg);
  // A walk's next footstep touches down as the last one's double support begins.
  const GaitTiming walk = theGaitSettings.GaitTimings.walk;
  EXPECT_EQ(steps.Contact(1).time, steps.Contact(0).End() - walk.transition);
  EXPECT_THAT(driver.TakeMessages(), testing::IsEmpty());
}

TEST_F(PlacingFootsteps, ClicksFromTheCurrentFrameAlternateFeetAndAreUndoneOneByOne) {
  driver.Time(10);
  driver.Click(150, "insert");
  ASSERT_TRUE(ModeIsOn());
  const std::string firstPrompt = driver.Prompt();
  const Point3 clicks[] = {{0, -40, 0}, {30, -100, 0}, {-10, -160, 0}};
  for (const Point3& click : clicks) driver.Press(View::kTop, click);
  ASSERT_EQ(steps.Count(), 3);
  EXPECT_EQ(steps.Contact(0).time, 10 * TicksPerFrame());
  const TimeValue walk = theGaitSettings.GaitTimings.walk.footstep;
  for (int step = 0; step < 3; ++step) {
    EXPECT_THAT(PlaceOfStep(step), IsNear(clicks[step], 0.5f)) << step;
    EXPECT_EQ(steps.Contact(step).dur, walk) << step;
    // Each takes the heading of the one before it; the first, the figure's.
    EXPECT_EQ(steps[step].dir, step > 0 ? steps[step - 1].dir : RootHeading(master.Figure()));
    if (step > 0) {
      EXPECT_NE(steps[step].leg, steps[step - 1].leg);
      EXPECT_GT(steps.Contact(step).time, steps.Contact(step - 1).time);
    }
  }
  // After three footsteps the other foot comes, as it would have after one.
  EXPECT_NE(driver.Prompt(), firstPrompt);
  EXPECT_EQ(driver.Prompt(), LoadResString(steps[2].leg == kLeft ? StringId::kPlaceRightFootPrompt
                                                                 : StringId::kPlaceLeftFootPrompt));
  driver.Undo();
  EXPECT_EQ(steps.Count(), 2);
  driver.Undo();
  EXPECT_EQ(steps.Count(), 1);
  driver.Redo();
  EXPECT_EQ(steps.Count(), 2);
}

TEST_F(PlacingFootsteps, ADragMovesTheNewFootstepAndAnAbortTakesItBack) {
  driver.Click(150, "insert");
  driver.Drag(View::kTop, {0, -40, 0}, {25, -70, 0});
  ASSERT_EQ(steps.Count(), 1);
  EXPECT_THAT(PlaceOfStep(0), IsNear(Point3{25, -70, 0}, 0.5f));
  driver.MouseDown(View::kTop, {10, -140, 0});
  driver.MouseMove(View::kTop, {20, -150, 0});
  EXPECT_EQ(steps.Count(), 2);
  driver.RightClick();
  EXPECT_EQ(steps.Count(), 1);
  EXPECT_EQ(theHold.Depth(), 0);
  EXPECT_EQ(driver.UndoName(), LoadResString(StringId::kUndoCreateFootsteps));
}

TEST_F(PlacingFootsteps, ARefusedClickEndsTheModeAndSaysWhy) {
  struct Refusal {
    std::function<void()> prepare;
    StringId why;
  };
  const TimeValue transition = theGaitSettings.GaitTimings.walk.transition;
  const Refusal refusals[] = {
      {[&] {
         driver.Set(150, "transition-time", 13);
         EXPECT_EQ(theGaitSettings.GaitTimings.walk.transition, 13 * TicksPerFrame());
       },
       StringId::kDoubleSupportTooLong},
      // A new footstep goes next to those that still wait for their motion, or nowhere.
      {[&] {
         driver.Set(150, "transition-time", static_cast<double>(transition / TicksPerFrame()));
         GiveMotion(master);
         master.UpdateFootstepCreateButtons();
         driver.Click(150, "append");
         driver.Press(View::kTop, {600, -40, 0});
         driver.Click(150, "append");
         ASSERT_FALSE(steps.keyed[steps.Count() - 1]);
         driver.Time(0);
       },
       StringId::kAwayFromUnkeyedSteps}};
  for (const Refusal& refusal : refusals) {
    refusal.prepare();
    const int count = steps.Count();
    driver.Click(150, "insert");
    driver.Press(View::kTop, {0, -40, 0});
    EXPECT_FALSE(ModeIsOn());
    EXPECT_EQ(steps.Count(), count);
    EXPECT_THAT(driver.TakeMessages(), testing::ElementsAre(LoadResString(refusal.why)));
    EXPECT_EQ(theHold.Depth(), 0);
  }
}

TEST_F(PlacingFootsteps, TheSwitchKeyPutsTheNextFootstepOnTheOtherFoot) {
  driver.Click(150, "insert");
  driver.Press(View::kTop, {0, -40, 0});
  const int next = theFootstepEditState.NextStepLeg;
  EXPECT_NE(next, steps[0].leg);
  driver.Key("Alt+L");
  EXPECT_EQ(theFootstepEditState.NextStepLeg, OtherSide(next));
  driver.Press(View::kTop, {0, -100, 0});
  ASSERT_EQ(steps.Count(), 2);
  EXPECT_EQ(steps[1].leg, steps[0].leg);
}

TEST_F(PlacingFootsteps, LeavingTheFootstepsEndsTheModeAndItsPrompt) {
  driver.Click(150, "insert");
  driver.Press(View::kTop, {0, -40, 0});
  driver.Select({"Hero"});
  EXPECT_FALSE(ModeIsOn());
  EXPECT_EQ(driver.Prompt(), "");
}

}  // namespace
}  // namespace vantor::tav
