// What the track view's tools and commands ask of a figure's tracks, worked as a person works them.

#include "host/app/trackview/track_editor.h"
#include "host/app/trackview/track_view.h"
#include "host/app/window/main_window.h"
#include "host/scene/time_settings.h"
#include "tav/controllers/footstep_controller.h"
#include "tests/tav/figure_fixture.h"

namespace vantor::tav {
namespace {

using enum BodyPart;

constexpr char kSpineTrack[] = "Hero Spine";
constexpr char kStepsTrack[] = "Hero Footsteps";

class TrackCommands : public FigureTest {
 protected:
  Control& SpineTrack() { return master.NodeOf(kSpine)->GetController(); }
  TimingGraph& Spine() { return *master.Figure().TrackGraph(kSpine); }
  app::TrackEditor& Editor() { return driver.Window().ShowTrackView().Editor(); }
  static float FrameOf(TimeValue t) { return static_cast<float>(t) / kFrame; }

  /// The height in the footsteps' row of the band of this footstep's foot.
  float BandOf(int step) const { return steps[step].leg == kLeft ? 0.3f : 0.75f; }

  FigureMaster& master = MakeWalker();
  FootstepSequence& steps = master.Figure().steps;
  FootstepTrackController& stepTrack = *master.FootstepController();
};

// An arm's key moves nothing else, so the whole figure keeps the pose it had there.
TEST_F(TrackCommands, TheAddToolKeysTheShownPostureOnceAndOnlyWhereTheFootstepsAllow) {
  const TimingGraph& arm = *master.Figure().TrackGraph(kLeftArm);
  const std::string armTrack = master.NodeOf(kLeftArm)->Name();
  const TimeValue t = (arm.Frame(1) / kFrame + 1) * kFrame;
  ASSERT_LT(t, arm.Frame(2));
  const NodePoses before = PosesOf(master, t);
  const int keys = arm.Count();
  driver.TrackButton("add");
  driver.TrackDrag(armTrack, FrameOf(t), FrameOf(t));
  EXPECT_EQ(arm.Count(), keys + 1);
  EXPECT_EQ(arm.Frame(2), t);
  EXPECT_EQ(driver.UndoName(), "Add Key");
  ExpectSamePoses(PosesOf(master, t), before, kNodeTolerance);

  // A second click there finds the key; past the footsteps no key may be set, and nobody is told.
  driver.TrackDrag(armTrack, FrameOf(t), FrameOf(t));
  const TimeValue past = steps.Contact(steps.Count() - 1).End() + 5 * kFrame;
  driver.TrackDrag(armTrack, FrameOf(past), FrameOf(past));
  EXPECT_EQ(arm.Count(), keys + 1);
  EXPECT_TRUE(driver.TakeMessages().empty());
  driver.Undo();
  EXPECT_EQ(arm.Count(), keys);
}

TEST_F(TrackCommands, AKeyIsFoundOnlyWhereOneLiesAndNotInFigureMode) {
  const TimeValue key = Spine().Frame(1);
  for (const auto& [t, found] : {std::pair{key, true}, {key + 1, false}, {key - kFrame, false}}) {
    EXPECT_EQ(SpineTrack().IsKeyAt(t), found) << t;
  }
  PutInFigureMode(master);
  EXPECT_FALSE(SpineTrack().IsKeyAt(key));
}

TEST_F(TrackCommands, AClickedKeyBecomesTheCurrentOne) {
  driver.TrackDrag(kSpineTrack, FrameOf(Spine().Frame(2)), FrameOf(Spine().Frame(2)));
  EXPECT_EQ(SpineTrack().GetCurrentKey(), 2);

  const int step = 3;
  const float middle = FrameOf((steps.Contact(step).time + steps.Contact(step).End()) / 2);
  driver.TrackDrag(kStepsTrack, middle, middle, {.height = BandOf(step)});
  EXPECT_EQ(stepTrack.GetCurrentKey(), step);
  // No key lies beyond the last footstep's end key.
  stepTrack.SetCurrentKey(2 * steps.Count());
  EXPECT_EQ(TakeFailedAssertions(), 1);
  EXPECT_EQ(stepTrack.GetCurrentKey(), step);
}

TEST_F(TrackCommands, AFigureTrackHasItsOwnDialogACurveInPercentAndCopiesWhenOneIsMarked) {
  driver.ChooseTracks({kSpineTrack});
  const auto values = Editor().CurveAxis();
  ASSERT_TRUE(values);
  const ValueAxis percent = Editor().layout.AxisFor({0, 100});
  EXPECT_EQ(values->Y(0), percent.Y(0));
  EXPECT_EQ(values->Y(100), percent.Y(100));

  EXPECT_THROW(driver.TrackButton("copy"), app::UserError);  // Nothing is marked yet.
  driver.TrackButton("span");
  driver.TrackDrag(kSpineTrack, FrameOf(Spine().Frame(1)), FrameOf(Spine().Frame(2)));
  driver.TrackButton("copy");
  // The footsteps copy nothing, and show no curve.
  driver.ChooseTracks({kStepsTrack});
  EXPECT_THROW(driver.TrackButton("copy"), app::UserError);
  EXPECT_FALSE(Editor().CurveAxis());

  driver.TrackButton("properties");
  EXPECT_NE(master.footstepTrackDialog, nullptr);
  driver.ChooseTracks({kSpineTrack});
  driver.TrackButton("properties");
  EXPECT_NE(master.trackParamsDialog, nullptr);
}

TEST_F(TrackCommands, TheKeyButtonsGoFromTouchDownToTouchDown) {
  ASSERT_GE(steps.Count(), 6);
  driver.ChooseTracks({kStepsTrack});
  driver.Time(FrameOf(steps.Contact(3).time));
  driver.TrackButton("next");
  EXPECT_EQ(host.GetTime(), steps.Contact(4).time);
  // Just after a touch-down the previous one is that of the other foot.
  driver.Time(FrameOf(steps.Contact(4).time) + 1);
  driver.TrackButton("previous");
  EXPECT_EQ(host.GetTime(), steps.Contact(3).time);
  // Past the last the next one is the last again, as none lies beyond it.
  driver.Time(FrameOf(steps.Contact(5).time) + 1);
  driver.TrackButton("next");
  EXPECT_EQ(host.GetTime(), steps.Contact(5).time + kFrame);
}

TEST_F(TrackCommands, TheFootstepsRangeMovesAloneAndFollowsTheFootstepsAgainOnReset) {
  const Interval own{steps.Contact(0).time, steps.Contact(steps.Count() - 1).End()};
  ASSERT_EQ(master.footstepRange, own);
  const std::vector<FootstepInterval> contacts(steps.score[kLeft]);
  driver.TrackButton("ranges");
  const float middle = FrameOf((own.start + own.end) / 2);
  driver.TrackDrag(kStepsTrack, middle, middle + 4, {.keys = {.shift = true}});
  EXPECT_EQ(master.footstepRange, (Interval{own.start + 4 * kFrame, own.end + 4 * kFrame}));
  EXPECT_TRUE(master.footstepRangeOverridden);
  EXPECT_EQ(steps.score[kLeft], contacts);

  driver.ChooseTracks({kStepsTrack});
  driver.TrackButton("reset");
  EXPECT_EQ(master.footstepRange, own);
  EXPECT_FALSE(master.footstepRangeOverridden);
  driver.Undo();
  EXPECT_EQ(master.footstepRange.start, own.start + 4 * kFrame);
}

}  // namespace
}  // namespace vantor::tav
