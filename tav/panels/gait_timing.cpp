/*
 * Works out times and distances of footsteps from plain values and keeps no state between calls.
 * ComputeGaitTiming derives one footstep's times from leg, stride and period, and PeriodOfTiming
 * gets the period back out of them. The series functions turn a footstep's index into a fraction
 * and blend the start and end settings by it; with automatic timing, SeriesTiming feeds the
 * blended stride and period to ComputeGaitTiming. FirstStepPastTimeLimit walks a series with these
 * to see whether it fits in time.
 */
#include "tav/panels/gait_timing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace vantor::tav {
namespace {

// The shares of the leg that bound a walk's double support and a run's time on the ground.
constexpr float kWalkReach = 0.93f;
// Keeps the reach above zero when the stride is as long as the leg or longer.
constexpr float kLeastWalkReach = 0.05f;
constexpr float kRunReach = 0.6f;
constexpr float kLongestGroundShare = 0.7f;
constexpr int kLongestDoubleSupportFrames = 5;
constexpr int kShortestTimeFrames = 2;

/// Ticks that it takes to go `distance` at `speed`; without speed, for ever.
double TimeToCover(double distance, double speed) {
  // The infinity is not cast to ticks: ComputeGaitTiming first takes the smaller of it and a
  // finite limit.
  return speed > 0 ? distance / speed : std::numeric_limits<double>::infinity();
}

/// The nearest whole frame; exactly half a frame rounds down.
TimeValue RoundToFrame(TimeValue ticks, TimeValue frame) {
  const TimeValue whole = ticks / frame * frame;
  // With a frame of 160 ticks, 240 gives 160 and 241 gives 320.
  return ticks - whole > frame / 2 ? whole + frame : whole;
}

float Interpolate(float start, float end, float fraction) {
  return start + (end - start) * fraction;
}

}  // namespace

GaitTiming ComputeGaitTiming(GaitType gait, float leg, float stride, TimeValue period,
                             TimeValue frame) {
  const double speed = static_cast<double>(stride) / period;
  TimeValue value = 0;
  if (gait == GaitType::kWalk) {
    // Leg 40, stride 30, period 2400 and frame 160 leave a reach of 7.2, covered in 576 ticks.
    // Less one frame that is about 416, which rounds to 480, so the footstep lasts 2880 and the
    // transition 480.
    const float reach = std::max(kWalkReach * leg - stride, kLeastWalkReach * leg);
    const double longest = kLongestDoubleSupportFrames * frame;
    value = static_cast<TimeValue>(std::min(TimeToCover(reach, speed) - frame, longest));
  } else {
    const auto longest = static_cast<TimeValue>(kLongestGroundShare * period);
    value = static_cast<TimeValue>(
        std::min(TimeToCover(kRunReach * leg, speed), static_cast<double>(longest)));
  }
  // The floor comes after the rounding and also lifts a walk's value that went negative because
  // its reach takes less than a frame.
  value = std::max(RoundToFrame(value, frame), kShortestTimeFrames * frame);
  if (gait == GaitType::kWalk) return {.footstep = period + value, .transition = value};
  return {.footstep = value, .transition = period - value};
}

TimeValue PeriodOfTiming(GaitType gait, const GaitTiming& timing) {
  return gait == GaitType::kWalk ? timing.footstep - timing.transition
                                 : timing.footstep + timing.transition;
}

float SpeedPerFrame(float stride, TimeValue period, TimeValue frame) {
  if (period <= 0) return 0;
  return stride / (static_cast<float>(period) / static_cast<float>(frame));
}

float SeriesFraction(const GaitParams& series, int i) {
  // A single footstep would otherwise divide by zero below.
  if (!series.interpolate || series.stepCount <= 1) return 0;
  return static_cast<float>(i) / static_cast<float>(series.stepCount - 1);
}

float SeriesStride(const GaitParams& series, int i) {
  if (!series.interpolate) return series.start.length;
  // Strides from 20 to 30 over four footsteps come out as 20, 23, 26 and 30.
  return std::trunc(Interpolate(series.start.length, series.end.length, SeriesFraction(series, i)));
}

TimeValue SeriesPeriod(const GaitParams& series, int i) {
  if (!series.interpolate) return series.start.period;
  return static_cast<TimeValue>(Interpolate(static_cast<float>(series.start.period),
                                            static_cast<float>(series.end.period),
                                            SeriesFraction(series, i)));
}

float SeriesRise(const GaitParams& series, int i) {
  return Interpolate(series.start.rise, series.interpolate ? series.end.rise : series.start.rise,
                     SeriesFraction(series, i));
}

GaitTiming SeriesTiming(const GaitParams& series, GaitType gait, int i, const GaitTiming& start,
                        const GaitTiming& end, float leg, TimeValue frame) {
  if (!series.interpolate) return start;
  if (series.automaticTiming)
    return ComputeGaitTiming(gait, leg, SeriesStride(series, i), SeriesPeriod(series, i), frame);
  const float fraction = SeriesFraction(series, i);
  const auto between = [&](TimeValue a, TimeValue b) {
    return static_cast<TimeValue>(
        Interpolate(static_cast<float>(a), static_cast<float>(b), fraction));
  };
  // Blended times are cut to whole ticks but not rounded to frames, unlike the automatic ones.
  return {.footstep = between(start.footstep, end.footstep),
          .transition = between(start.transition, end.transition)};
}

bool LandsBeside(const GaitParams& series, GaitType gait, int i) {
  return gait == GaitType::kJump && series.alternate && i % 2 == 1;
}

float SeriesDistance(const GaitParams& series, GaitType gait) {
  const bool together = gait == GaitType::kJump && series.alternate;
  const int strides = together ? series.stepCount / 2 + 1 : series.stepCount;
  if (!series.interpolate) return static_cast<float>(strides) * series.start.length;
  float distance = 0;
  for (int i = 0; i < strides; ++i) distance += SeriesStride(series, i);
  return distance;
}

int FirstStepPastTimeLimit(const GaitParams& series, GaitType gait, TimeValue start,
                           const GaitTiming& timing, const GaitTiming& endTiming, float leg,
                           TimeValue frame) {
  constexpr std::int64_t kLastTick = std::numeric_limits<TimeValue>::max();
  // Counted in 64 bits, so that the sum can pass kLastTick and be compared with it instead of
  // overflowing.
  std::int64_t touchDown = start;
  for (int i = 0; i < series.stepCount; ++i) {
    const GaitTiming step = SeriesTiming(series, gait, i, timing, endTiming, leg, frame);
    // A negative period counts as zero, so touchDown never moves back.
    const std::int64_t period = std::max<std::int64_t>(PeriodOfTiming(gait, step), 0);
    // An alternating jump from 0 with a period of 800 touches down at 0, 0, 800 and 800.
    if (i > 0) touchDown += LandsBeside(series, gait, i) ? 0 : period;
    if (touchDown + std::max<std::int64_t>(step.footstep, 0) > kLastTick) return i + 1;
  }
  return 0;
}

}  // namespace vantor::tav
