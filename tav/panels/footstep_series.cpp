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

namespace {

/// One series being laid, footstep by footstep, from its base footstep.
class SeriesLayer {
 public:
  SeriesLayer(FigureRecord& figure, GaitParams& series, const SeriesSetting& setting)
      : figure_(figure),
        steps_(figure.steps),
        series_(series),
        setting_(setting),
        placing_(*setting.placing),
        alternate_(setting.gait == GaitType::kWalk || series.alternate),
        atNow_(series.startAtCurrentTime),
        leg_(figure.MinLegLength()) {
    FindBase();
    ClearStepSelection(steps_);
  }

  /// False, having laid nothing, when the footstep has no room in time and `check` is set.
  bool Lay(int i, bool check) {
    const GaitTiming timing = SeriesTiming(series_, setting_.gait, i, *setting_.timing,
                                           setting_.endTiming, leg_, setting_.frame);
    if (series_.interpolate && series_.automaticTiming) *setting_.timing = timing;
    const int leg = placing_.NextStepLeg;
    if (i < laid_) {
      steps_.Contact(i).dur = timing.footstep;
    } else {
      const bool first = i == laid_;
      MoveOn(i, leg, first);
      const int position = placing_.StepInsertPosition;
      // Inserting, so the other foot may wait: a walk's new footstep lands before it lifts.
      const TimeValue start =
          series_.startAtCurrentTime && first
              ? setting_.now
              : FootNewStepStart(steps_, position, leg, setting_.gait, timing.transition,
                                 timing.footstep, timing.transition, true, first);
      if (check && (start < 0 ||
                    !AniStepSlotFree(figure_, start, start + timing.footstep - 1, position, leg))) {
        return false;
      }
      FootInsertStep(steps_, position, leg, start, timing.footstep, at_, base_.dir);
      ++placing_.StepInsertPosition;
      SelectStep(steps_, steps_.Count() - 1, true);
    }
    if (alternate_) placing_.NextStepLeg = OtherSide(leg);
    return true;
  }

  void Finish() {
    if (leadsInto_ && placing_.StepInsertPosition > 0) {
      LeadInto(steps_, 0, placing_.StepInsertPosition - 1, placing_.StepInsertPosition, forward_,
               SeriesStride(series_, 0));
    }
    if (series_.interpolate && series_.automaticTiming) {
      *setting_.timing = ComputeGaitTiming(setting_.gait, leg_, series_.start.length,
                                           series_.start.period, setting_.frame);
    }
    series_.startAtCurrentTime = atNow_;
  }

 private:
  // Without footsteps a standing pair makes the first two; at the current time the series goes
  // in where it belongs, from the footstep before it or, at the very start, into the first one.
  void FindBase() {
    if (steps_.Empty()) {
      laid_ = StandPair(figure_, series_, setting_);
      series_.startAtCurrentTime = false;
      placing_.StepInsertPosition = steps_.Count();
    } else {
      placing_.StepInsertPosition =
          atNow_ ? StepInsertPositionAt(steps_, setting_.now) : steps_.Count();
    }
    leadsInto_ = laid_ == 0 && placing_.StepInsertPosition == 0;
    base_ = steps_[leadsInto_ ? 0 : placing_.StepInsertPosition - 1];
    at_ = base_.loc;
    forward_ = Along(base_.dir);
    side_ = Along(base_.dir + kQuarterTurn);
  }

  /// A stride ahead, unless the feet land together, and over to the side of the foot's track.
  void MoveOn(int i, int leg, bool first) {
    if (!LandsBeside(series_, setting_.gait, i)) {
      at_ += forward_ * SeriesStride(series_, i);
      at_.y += SeriesRise(series_, i);
    }
    if ((first && leg != base_.leg) || (!first && alternate_))
      at_ += side_ * (leg == kLeft ? series_.strideWidth : -series_.strideWidth);
    at_.w = 1;
  }

  FigureRecord& figure_;
  FootstepSequence& steps_;
  GaitParams& series_;
  const SeriesSetting& setting_;
  FootstepEditState& placing_;
  bool alternate_;
  bool atNow_;
  float leg_;
  int laid_ = 0;  ///< Footsteps of the series that are there already: those of a standing pair.
  bool leadsInto_ = false;
  Footstep base_;
  Vec4 at_;
  Vec4 forward_;
  Vec4 side_;
};

}  // namespace

int LaySeries(FigureRecord& figure, GaitParams& series, const SeriesSetting& setting, bool check) {
  SeriesLayer layer(figure, series, setting);
  for (int i = 0; i < series.stepCount; ++i) {
    if (!layer.Lay(i, check)) return i + 1;
  }
  layer.Finish();
  return 0;
}

}  // namespace vantor::tav
