#include "tav/panels/gait_timing.h"

#include <gtest/gtest.h>

#include "tav/panels/step_runs.h"

namespace vantor::tav {
namespace {

constexpr TimeValue kFrame = 160;

struct TimingCase {
  GaitType gait;
  float stride;
  TimeValue period;
  GaitTiming expected;
};

// Legs of 200. A walk of 150 every 15 frames spends 36 / 0.0625 - 160 = 416 ticks, 2.6 frames,
// with both feet down, which rounds up to 3; a run keeps a foot down for 0.7 of the period, 10.5
// frames, which rounds down. A stride of 0 would take for ever, and gets the longest times.
TEST(GaitTiming, FollowsTheStrideAndPeriod) {
  for (const auto& [gait, stride, period, expected] : {
           TimingCase{GaitType::kWalk, 150, 2400, {.footstep = 2880, .transition = 480}},
           TimingCase{GaitType::kRun, 150, 2400, {.footstep = 1600, .transition = 800}},
           TimingCase{GaitType::kJump, 150, 2400, {.footstep = 1600, .transition = 800}},
           TimingCase{GaitType::kWalk, 0, 2400, {.footstep = 3200, .transition = 800}},
           TimingCase{GaitType::kRun, 0, 2400, {.footstep = 1600, .transition = 800}},
           TimingCase{GaitType::kWalk, 400, 480, {.footstep = 800, .transition = 320}},
       }) {
    EXPECT_EQ(ComputeGaitTiming(gait, 200, stride, period, kFrame), expected)
        << static_cast<int>(gait) << " " << stride << " " << period;
  }
}

TEST(GaitTiming, SpeedIsPerFrameAndZeroWithoutAPeriod) {
  EXPECT_FLOAT_EQ(SpeedPerFrame(150, 2400, kFrame), 10);
  EXPECT_EQ(SpeedPerFrame(150, 0, kFrame), 0);
  EXPECT_EQ(PeriodOfTiming(GaitType::kWalk, {.footstep = 2880, .transition = 480}), 2400);
  EXPECT_EQ(PeriodOfTiming(GaitType::kRun, {.footstep = 1600, .transition = 800}), 2400);
}

GaitParams Series(int count, float start, float end) {
  GaitParams series;
  series.stepCount = count;
  series.interpolate = true;
  series.start.length = start;
  series.end.length = end;
  return series;
}

TEST(GaitTiming, InterpolatedStridesAreCutToWholeUnits) {
  const GaitParams series = Series(3, 100.5f, 200.9f);
  EXPECT_EQ(SeriesStride(series, 0), 100);
  EXPECT_EQ(SeriesStride(series, 1), 150);
  EXPECT_EQ(SeriesStride(series, 2), 200);
  EXPECT_EQ(SeriesDistance(series, GaitType::kWalk), 450);
  GaitParams jump = Series(4, 100, 100);
  jump.interpolate = false;
  EXPECT_EQ(SeriesDistance(jump, GaitType::kJump), 300);
  EXPECT_FALSE(LandsBeside(jump, GaitType::kJump, 0));
  EXPECT_TRUE(LandsBeside(jump, GaitType::kJump, 1));
}

TEST(GaitTiming, AHugeSeriesIsStoppedWhereTimeRunsOut) {
  GaitParams series;
  series.stepCount = 99999999;
  const GaitTiming walk{.footstep = 3840, .transition = 640};
  const int first = FirstStepPastTimeLimit(series, GaitType::kWalk, 0, walk, walk, 200, kFrame);
  // Footsteps touch down every 3200 ticks and last 3840.
  EXPECT_EQ(first, (2147483647 - 3840) / 3200 + 2);
  series.stepCount = 8;
  EXPECT_EQ(FirstStepPastTimeLimit(series, GaitType::kWalk, 0, walk, walk, 200, kFrame), 0);
}

FootstepSequence Selected(const std::vector<bool>& selected) {
  FootstepSequence steps;
  FootResize(steps, static_cast<int>(selected.size()));
  for (std::size_t i = 0; i < selected.size(); ++i) steps.startSelected.Set(i, selected[i]);
  return steps;
}

TEST(StepRuns, ALoneInnerFootstepIsNotShapedButOneAtTheEndIs) {
  const FootstepSequence steps = Selected({false, true, false, true, true, false, true});
  EXPECT_EQ(ShapedRuns(steps), (std::vector<StepRange>{{3, 4}, {6, 6}}));
  EXPECT_EQ(SelectedRunFrom(steps, 2), (StepRange{3, 4}));
  EXPECT_EQ(SelectedRunFrom(Selected({true, false}), 1), std::nullopt);
}

}  // namespace
}  // namespace vantor::tav
