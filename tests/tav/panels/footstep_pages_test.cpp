#include "tav/panels/footstep_pages.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tav/master/footstep_selection.h"
#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/limbs/foot_contact.h"
#include "tav/resources/strings.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using app::View;

class FootstepPages : public FigureTest {
 protected:
  FootstepPages() {
    driver.Select({"Hero Footsteps"});
    driver.Zoom();
  }

  /// Lays a walk through the dialog, as a person would.
  void LaySeries(int count) {
    driver.WhenWaiting([&, count] {
      driver.Set(204, "count", count);
      if (!shotFolder.empty()) driver.DialogShot(shotFolder / "several_footsteps.png", 204);
      driver.Click(204, "ok");
    });
    driver.Click(150, "several");
  }

  FigureMaster& master = MakeFigure();
  FootstepSequence& steps = master.Figure().steps;
  std::filesystem::path shotFolder;
};

/// The part of `d` along the heading `dir`, and across it.
std::pair<float, float> AlongAndAcross(const Vec4& d, float dir) {
  const float along = d.x * std::cos(dir) - d.z * std::sin(dir);
  const float across = d.x * std::sin(dir) + d.z * std::cos(dir);
  return {along, across};
}

TEST_F(FootstepPages, ASeriesAlternatesFeetAtStrideAndWidthAndWalksOnceKeyed) {
  LaySeries(8);
  ASSERT_EQ(steps.Count(), 8);
  EXPECT_TRUE(FootCheckScores(steps));
  const float leg = master.Figure().MinLegLength();
  const float stride = 0.75f * leg;
  const float width = 2 * master.Figure().pelvisSize[kHipHalfWidth];
  const float tolerance = 1e-3f * leg;
  for (int i = 1; i < steps.Count(); ++i) {
    EXPECT_NE(steps[i].leg, steps[i - 1].leg) << i;
    const auto [along, across] = AlongAndAcross(steps[i].loc - steps[i - 1].loc, steps[0].dir);
    EXPECT_NEAR(along, i == 1 ? 0 : stride, tolerance) << i;
    EXPECT_NEAR(std::abs(across), width, tolerance) << i;
    // The left foot is on the figure's left, towards -z when it faces +x.
    EXPECT_EQ(across < 0, steps[i].leg == kLeft) << i;
  }
  EXPECT_EQ(driver.UndoName(), "Create Footsteps");
  // A walk never leaves the ground: from the standing pair on, some foot is always down.
  TimeValue walkStart = 0, walkEnd = 0;
  ASSERT_TRUE(FootTimeRange(steps, walkStart, walkEnd));
  for (TimeValue t = walkStart; t < walkEnd; ++t) {
    bool down = false;
    for (int i = 0; i < steps.Count() && !down; ++i) {
      const FootstepInterval& contact = steps.Contact(i);
      down = contact.time <= t && t < contact.End();
    }
    ASSERT_TRUE(down) << "both feet are off the ground at tick " << t;
  }

  driver.Click(148, "make-motion");
  EXPECT_EQ(driver.UndoName(), "Make Motion for Footsteps");
  ASSERT_FALSE(FootAnyUnkeyed(steps));
  TimeValue first = 0, end = 0;
  ASSERT_TRUE(FootTimeRange(steps, first, end));
  for (TimeValue t = first; t <= end; t += TicksPerFrame()) {
    const TimeValue frame = t / TicksPerFrame();
    driver.Time(static_cast<float>(frame));
    const Matrix3 tm = TransformOf("Hero Left Foot");
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 3; ++column) ASSERT_TRUE(std::isfinite(tm[row][column]));
    }
  }
}

// The first stride of a series leaves the standing pair: one foot of it stays down, on its own
// footstep, until the new one has landed, so that the figure walks off rather than hopping.
TEST_F(FootstepPages, AWalkLaidAsASeriesStandsOnItsFootstepsAtEveryFrame) {
  LaySeries(8);
  driver.Click(148, "make-motion");
  const FigureRecord& figure = master.Figure();
  const float tolerance = figure.MinLegLength() / 100;
  TimeValue first = 0, end = 0;
  ASSERT_TRUE(FootTimeRange(steps, first, end));
  for (TimeValue t = first; t < end; t += TicksPerFrame()) {
    driver.Time(static_cast<float>(t) / static_cast<float>(TicksPerFrame()));
    TransformOf("Hero Left Foot");  // The figure is posed for the nodes at this time.
    SCOPED_TRACE(testing::Message() << "at frame " << t / TicksPerFrame());
    float lowestSole = std::numeric_limits<float>::max();
    for (const LimbRecord& leg : figure.Legs()) {
      LimbRecord posed = leg;
      lowestSole = std::min(lowestSole, leg.end.endWorld.Origin().y - FootContactDepth(posed));
    }
    EXPECT_LT(lowestSole, tolerance) << "both feet are in the air";

    for (int step = 0; step < steps.Count(); ++step) {
      const FootstepInterval& contact = steps.Contact(step);
      if (t < contact.time || contact.End() <= t) continue;
      // However the foot has rolled, its ankle is where setting it down afresh would put it.
      const LimbRecord& leg = figure.leg[steps[step].leg];
      LimbRecord posed = leg;
      Vec4 ankle, reference;
      Pivot pivot;
      FootGroundContact(posed, ankle, reference, pivot, t);
      EXPECT_LT(Vec4Distance(leg.end.endWorld.Origin(), steps[step].loc + ankle), tolerance)
          << "the foot has left footstep " << step;
    }
  }
}

TEST_F(FootstepPages, AlternatingJumpsAdvanceOnEverySecondFootstep) {
  driver.Click(150, "jump");
  EXPECT_EQ(driver.DialogNamed(150).Text(kFootstepTimeLabel).Text(),
            LoadResString(StringId::kJumpFootstepLabel));
  LaySeries(6);
  ASSERT_EQ(steps.Count(), 6);
  const float stride = theGaitSettings.params.jump.start.length;
  for (int i = 2; i < steps.Count(); ++i) {
    const auto [along, across] = AlongAndAcross(steps[i].loc - steps[i - 1].loc, steps[0].dir);
    EXPECT_NEAR(along, i % 2 == 1 ? 0 : stride, 1e-3f * stride) << i;
    // The pair that lands together starts together.
    if (i % 2 == 1) {
      EXPECT_EQ(steps.Contact(i).time, steps.Contact(i - 1).time) << i;
    }
  }
  EXPECT_TRUE(FootCheckScores(steps));
}

// From the start values to the end ones, with the timing worked out from the speed or set by hand.
TEST_F(FootstepPages, AnInterpolatedSeriesLengthensItsStrideAlongTheWay) {
  const GaitSettings before = theGaitSettings;
  for (const bool automatic : {true, false}) {
    SCOPED_TRACE(automatic);
    driver.WhenWaiting([&] {
      Dialog& dialog = driver.DialogNamed(204);
      if (!dialog.Button(1123).IsChecked()) driver.Click(204, "interpolate");
      if (dialog.Button(1103).IsChecked() != automatic) driver.Click(204, "automatic");
      driver.Set(204, "count", 8);
      driver.Set(204, "end-length-factor", 1.5);
      driver.Click(204, "ok");
    });
    driver.Click(150, "several");
    ASSERT_EQ(steps.Count(), 8);
    EXPECT_TRUE(FootCheckScores(steps));
    float previous = 0;
    for (int i = 2; i < steps.Count(); ++i) {
      const float along = AlongAndAcross(steps[i].loc - steps[i - 1].loc, steps[0].dir).first;
      EXPECT_GE(along, previous) << i;
      previous = along;
    }
    const float leg = master.Figure().MinLegLength();
    EXPECT_GT(previous, 1.4f * leg);
    driver.Undo();
  }
  theGaitSettings = before;
}

// A drag of the stride's factor moves the stride with it; one that is dropped puts both back.
TEST_F(FootstepPages, TheDraggedStrideFactorSetsTheStrideThatIsLaid) {
  constexpr int kPixels = 25;
  constexpr float kStep = 0.01f;  // Of the factor spinners, a pixel.
  const GaitSettings before = theGaitSettings;
  const float leg = master.Figure().MinLegLength();
  const float factor = theGaitSettings.params.walk.start.lengthFactor + kPixels * kStep;
  driver.WhenWaiting([&] {
    Dialog& dialog = driver.DialogNamed(204);
    driver.Set(204, "count", 4);
    driver.Spin(204, "length-factor", kPixels);
    EXPECT_NEAR(dialog.Spinner(1093).Value(), factor, 1e-5f);
    EXPECT_NEAR(dialog.Spinner(1108).Value(), factor * leg, 1e-4f * leg);
    driver.Spin(204, "length-factor", kPixels, app::DragEnd::kDrop);
    EXPECT_NEAR(dialog.Spinner(1093).Value(), factor, 1e-5f);
    EXPECT_NEAR(dialog.Spinner(1108).Value(), factor * leg, 1e-4f * leg);
    driver.Click(204, "ok");
  });
  driver.Click(150, "several");
  ASSERT_EQ(steps.Count(), 4);
  for (int i = 2; i < steps.Count(); ++i) {
    const float along = AlongAndAcross(steps[i].loc - steps[i - 1].loc, steps[0].dir).first;
    EXPECT_NEAR(along, factor * leg, 1e-3f * leg) << i;
  }
  EXPECT_EQ(driver.UndoName(), "Create Footsteps");
  theGaitSettings = before;
}

// Laid at a time before the first footstep, a series walks into it from behind.
TEST_F(FootstepPages, ASeriesBeforeTheFirstFootstepLeadsIntoIt) {
  const GaitSettings before = theGaitSettings;
  const auto layAtNow = [&](int count) {
    driver.WhenWaiting([&, count] {
      driver.Set(204, "count", count);
      driver.Click(204, "at-current-time");
      driver.Click(204, "ok");
    });
    driver.Click(150, "several");
  };
  driver.Time(100);
  layAtNow(2);
  ASSERT_EQ(steps.Count(), 2);
  const Vec4 first = steps[0].loc;
  driver.Time(0);
  layAtNow(3);
  ASSERT_EQ(steps.Count(), 5);
  // The three new ones come first in time, and the old first is where it was.
  EXPECT_EQ(steps.Contact(0).time, 0);
  EXPECT_LT(steps.Contact(2).time, steps.Contact(3).time);
  EXPECT_EQ(steps[3].loc, first);
  const float stride = theGaitSettings.params.walk.start.length;
  for (int i = 1; i <= 3; ++i) {
    const float along = AlongAndAcross(steps[i].loc - steps[i - 1].loc, steps[3].dir).first;
    EXPECT_NEAR(along, stride, 1e-3f * stride) << i;
  }
  theGaitSettings = before;
}

TEST_F(FootstepPages, UndoTakesASeriesAwayWhole) {
  LaySeries(4);
  ASSERT_EQ(steps.Count(), 4);
  driver.Undo();
  EXPECT_EQ(steps.Count(), 0);
  driver.Redo();
  EXPECT_EQ(steps.Count(), 4);
}

TEST_F(FootstepPages, AWalkWhoseDoubleSupportIsTooLongIsRefused) {
  driver.WhenWaiting([&] {
    driver.Click(204, "automatic");
    driver.Set(204, "footstep-time", 23);
    driver.Set(204, "transition-time", 12);
    driver.Click(204, "ok");
    EXPECT_THAT(driver.TakeMessages(),
                testing::ElementsAre(LoadResString(StringId::kDoubleSupportTooLong)));
    // Twice the double support passes this check; a stride of 24 frames then leaves 4 for a step.
    driver.Set(204, "footstep-time", 24);
    driver.Set(204, "transition-time", 10);
    driver.Click(204, "ok");
  });
  driver.Click(150, "several");
  EXPECT_THAT(driver.TakeMessages(), testing::IsEmpty());
  EXPECT_EQ(steps.Count(), 4);
}

TEST_F(FootstepPages, ASeriesBeyondTheEndOfTimeIsRefusedWithTheFirstThatDoesNotFit) {
  driver.WhenWaiting([&] {
    driver.Set(204, "count", 99999999);
    driver.Click(204, "ok");
    driver.Click(204, "cancel");
  });
  driver.Click(150, "several");
  const std::vector<std::string> messages = driver.TakeMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].starts_with(LoadResString(StringId::kSeriesStepOverlaps)));
  EXPECT_TRUE(steps.Empty());
}

// The first footstep goes on the foot chosen in the dialog, and the feet are put as far apart as
// the width's share of the hips says.
TEST_F(FootstepPages, TheChosenFootAndWidthShapeTheSeries) {
  const GaitSettings before = theGaitSettings;
  const int nextLeg = theFootstepEditState.NextStepLeg;
  constexpr float kWidthFactor = 0.5f;
  driver.WhenWaiting([&] {
    driver.Set(204, "count", 4);
    driver.Click(204, "left-first");
    driver.Set(204, "width-factor", kWidthFactor);
    const float hips = 2 * master.Figure().pelvisSize[kHipHalfWidth];
    EXPECT_NEAR(driver.DialogNamed(204).Spinner(1127).Value(), kWidthFactor * hips, 1e-4f * hips);
    driver.Click(204, "ok");
  });
  driver.Click(150, "several");
  ASSERT_EQ(steps.Count(), 4);
  EXPECT_EQ(steps[0].leg, kLeft);
  const float width = kWidthFactor * 2 * master.Figure().pelvisSize[kHipHalfWidth];
  for (int i = 1; i < steps.Count(); ++i) {
    EXPECT_NE(steps[i].leg, steps[i - 1].leg) << i;
    const float across = AlongAndAcross(steps[i].loc - steps[i - 1].loc, steps[0].dir).second;
    EXPECT_NEAR(std::abs(across), width, 1e-3f * width) << i;
  }
  theGaitSettings = before;
  theFootstepEditState.NextStepLeg = nextLeg;
}

// A run laid without alternating feet goes on with the same foot, straight ahead.
TEST_F(FootstepPages, ARunWithoutAlternatingStaysOnOneFoot) {
  const GaitSettings before = theGaitSettings;
  const int nextLeg = theFootstepEditState.NextStepLeg;
  driver.Click(150, "run");
  driver.WhenWaiting([&] {
    Dialog& dialog = driver.DialogNamed(204);
    driver.Set(204, "count", 5);
    if (dialog.Button(1124).IsChecked()) driver.Click(204, "alternate");
    driver.Click(204, "ok");
  });
  driver.Click(150, "several");
  ASSERT_EQ(steps.Count(), 5);
  const float stride = theGaitSettings.params.run.start.length;
  for (int i = 3; i < steps.Count(); ++i) {
    EXPECT_EQ(steps[i].leg, steps[2].leg) << i;
    const auto [along, across] = AlongAndAcross(steps[i].loc - steps[i - 1].loc, steps[0].dir);
    EXPECT_NEAR(along, stride, 1e-3f * stride) << i;
    EXPECT_NEAR(across, 0, 1e-3f * stride) << i;
  }
  theGaitSettings = before;
  theFootstepEditState.NextStepLeg = nextLeg;
}

TEST_F(FootstepPages, CancellingTheDialogPutsBackWhatWasChanged) {
  const GaitSettings before = theGaitSettings;
  const int nextLeg = theFootstepEditState.NextStepLeg;
  // By its button, and by its close box.
  for (const bool byButton : {true, false}) {
    driver.WhenWaiting([&] {
      driver.Set(204, "count", 12);
      driver.Set(204, "period", 20);
      driver.Click(204, nextLeg == kLeft ? "right-first" : "left-first");
      byButton ? driver.Click(204, "cancel") : driver.CloseDialog(204);
    });
    driver.Click(150, "several");
    EXPECT_EQ(steps.Count(), 0);
    EXPECT_EQ(theGaitSettings.params.walk.stepCount, before.params.walk.stepCount);
    EXPECT_EQ(theGaitSettings.params.walk.start.period, before.params.walk.start.period);
    EXPECT_EQ(theGaitSettings.GaitTimings, before.GaitTimings);
    EXPECT_EQ(theFootstepEditState.NextStepLeg, nextLeg) << byButton;
  }
}

TEST_F(FootstepPages, ThePagesAndTheWalkLookRight) {
  shotFolder = std::filesystem::path(::testing::TempDir()) / "footstep_pages";
  if (const char* keep = std::getenv("TAV_SHOTS")) shotFolder = keep;
  std::filesystem::create_directories(shotFolder);
  driver.DialogShot(shotFolder / "footstep_creation.png", 150);
  driver.DialogShot(shotFolder / "footstep_operations.png", 148);
  driver.Click(150, "run");
  driver.WhenWaiting([&] {
    driver.Click(204, "interpolate");
    driver.Set(204, "end-length-factor", 1.5);
    driver.DialogShot(shotFolder / "several_runs.png", 204);
    driver.Click(204, "cancel");
  });
  driver.Click(150, "several");
  driver.DialogShot(shotFolder / "running.png", 150);
  driver.Click(150, "walk");
  LaySeries(8);
  driver.Zoom();
  driver.Shot(shotFolder / "laid.png", View::kTop);
  driver.Click(148, "make-motion");
  driver.Time(40);
  driver.Shot(shotFolder / "walk.png", View::kPerspective);
  driver.Select({"Hero Left Hand"});
  driver.DialogShot(shotFolder / "keyframing.png", 138);
}

}  // namespace
}  // namespace vantor::tav
