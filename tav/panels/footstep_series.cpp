#include "tav/panels/footstep_series.h"

#include <algorithm>
#include <cmath>

#include "tav/master/footstep_selection.h"
#include "tav/motion/editing/step_slot.h"
#include "tav/motion/footsteps/footstep_editing.h"
#include "tav/motion/math/affine.h"
#include "tav/motion/math/angles.h"
#include "tav/panels/gait_timing.h"

namespace vantor::tav {
namespace {

constexpr float kQuarterTurn = 1.5707949f;

/// The figure's x axis turned by `heading` about the vertical.
Vec4 Along(float heading) {
  Mat4 turn;
  Vec4 axis = mth_y_rotation_mtx(turn, heading)[0];
  axis.w = 0;
  return axis;
}

/// A new figure's first two footsteps, under its body and both from `now`.
int StandPair(FigureRecord& figure, const GaitParams& series, const SeriesSetting& setting) {
  const Vec4 root = RootOnGround(figure);
  const int leg = setting.placing->NextStepLeg;
  FootCreateStandingPair(figure, root.x, root.y, root.z, RootHeading(figure),
                         series.strideWidth / 2, OtherSide(leg));
  for (int step = 0; step < figure.steps.Count(); ++step)
    figure.steps.Contact(step).time = setting.now;
  if (series.stepCount == 1) FootDeleteStep(figure.steps, 1);
  return figure.steps.Count();
}

/// Moves the footsteps [first, last] back along `forward`, so that the last comes a stride
/// before footstep `next`.
void LeadInto(FootstepSequence& steps, int first, int last, int next, const Vec4& forward,
              float stride) {
  const Vec4 gap = steps[last].loc - steps[next].loc;
  const float ahead = gap.x * forward.x + gap.z * forward.z;
  const Vec4 shift = forward * -(ahead + stride);
  for (int step = first; step <= last; ++step) {
    steps[step].loc += shift;
    steps[step].loc.w = 1;
  }
}

}  // namespace

Vec4 RootOnGround(const FigureRecord& figure) {
  Vec4 root = figure.bodyMatrix.Origin();
  root.y = 0;
  root.w = 1;
  return root;
}

float RootHeading(const FigureRecord& figure) {
  const Vec4& forward = figure.bodyMatrix[0];
  return -mth_atan2(forward.z, forward.x);
}

int StepInsertPositionAt(const FootstepSequence& steps, TimeValue now) {
  for (int step = 0; step < steps.Count(); ++step) {
    if (steps.Contact(step).time > now) return step;
  }
  return steps.Count();
}

int LaySeries(FigureRecord& figure, GaitParams& series, const SeriesSetting& setting, bool check) {
  FootstepSequence& steps = figure.steps;
  FootstepEditState& placing = *setting.placing;
  const bool alternate = setting.gait == GaitType::kWalk || series.alternate;
  const bool atNow = series.startAtCurrentTime;
  const float leg = figure.MinLegLength();

  int laid = 0;  // Footsteps of the series that are there already: those of a standing pair.
  if (steps.Empty()) {
    laid = StandPair(figure, series, setting);
    series.startAtCurrentTime = false;
    placing.StepInsertPosition = steps.Count();
  } else if (atNow) {
    placing.StepInsertPosition = StepInsertPositionAt(steps, setting.now);
  } else {
    placing.StepInsertPosition = steps.Count();
  }
  const int firstNew = placing.StepInsertPosition;
  const bool leadsInto = laid == 0 && firstNew == 0;
  const int base = leadsInto ? 0 : firstNew - 1;
  const Footstep baseStep = steps[base];
  const Vec4 forward = Along(baseStep.dir);
  const Vec4 side = Along(baseStep.dir + kQuarterTurn);
  ClearStepSelection(steps);

  Vec4 at = baseStep.loc;
  for (int i = 0; i < series.stepCount; ++i) {
    GaitTiming timing = SeriesTiming(series, setting.gait, i, *setting.timing, setting.endTiming,
                                     leg, setting.frame);
    if (series.interpolate && series.automaticTiming) *setting.timing = timing;
    const int stepLeg = placing.NextStepLeg;
    if (i < laid) {
      steps.Contact(i).dur = timing.footstep;
      if (alternate) placing.NextStepLeg = OtherSide(stepLeg);
      continue;
    }
    if (!LandsBeside(series, setting.gait, i)) {
      at += forward * SeriesStride(series, i);
      at.y += SeriesRise(series, i);
    }
    const bool first = i == laid;
    if ((first && stepLeg != baseStep.leg) || (!first && alternate))
      at += side * (stepLeg == kLeft ? series.strideWidth : -series.strideWidth);
    at.w = 1;

    const int position = placing.StepInsertPosition;
    const TimeValue start =
        series.startAtCurrentTime && first
            ? setting.now
            : FootNewStepStart(steps, position, stepLeg, setting.gait, timing.transition,
                               timing.footstep, timing.transition, false, first);
    if (check && (start < 0 || !AniStepSlotFree(figure, start, start + timing.footstep - 1,
                                                position, stepLeg))) {
      return i + 1;
    }
    FootInsertStep(steps, position, stepLeg, start, timing.footstep, at, baseStep.dir);
    ++placing.StepInsertPosition;
    SelectStep(steps, steps.Count() - 1, true);
    if (alternate) placing.NextStepLeg = OtherSide(stepLeg);
  }
  if (leadsInto && placing.StepInsertPosition > 0) {
    LeadInto(steps, 0, placing.StepInsertPosition - 1, placing.StepInsertPosition, forward,
             SeriesStride(series, 0));
  }
  if (series.interpolate && series.automaticTiming) {
    *setting.timing = ComputeGaitTiming(setting.gait, leg, series.start.length, series.start.period,
                                        setting.frame);
  }
  series.startAtCurrentTime = atNow;
  return 0;
}

}  // namespace vantor::tav
