/*
 * Runs the modal dialog that sets up a series of footsteps, and computes the timings that go with
 * it. Edits are written straight into the shared gait settings and footstep edit state, so a
 * snapshot taken at the start is what lets cancel undo them. Each change updates its paired
 * control, then the timings or the period that depend on it, then the speed and the total
 * distance. OK hands the series to the master, which checks it before laying the steps.
 */
#include "tav/panels/multiple_footsteps_dialog.h"

#include <cstdio>
#include <optional>
#include <string>
#include <variant>

#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/motion/tracks/motion_services.h"
#include "tav/panels/footstep_pages.h"
#include "tav/panels/gait_timing.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr int kSeriesForm = 204;

// Controls of the dialog.
constexpr int kCountSpinner = 1089;
constexpr int kRightFirstRadio = 1106;
constexpr int kLeftFirstRadio = 1107;
constexpr int kWidthFactorSpinner = 1095;
constexpr int kWidthSpinner = 1127;
constexpr int kAlternateCheck = 1124;
constexpr int kAutomaticCheck = 1103;
constexpr int kInterpolateCheck = 1123;
constexpr int kAtCurrentTimeRadio = 1130;
constexpr int kAfterLastRadio = 1131;
constexpr int kDistanceStatus = 1133;

/// The spinners and fields of one end of the series.
struct Column {
  // Control ids, which let the same code serve both ends of the series.
  int lengthFactor, length, rise, period, footstepTime, transitionTime, footstepLabel,
      transitionLabel, speed;
};
// The methods below tell the two ends apart by the address of these constants, so they must be
// given the constants themselves. A copy of kStartColumn would be taken for the end column.
constexpr Column kStartColumn{1093, 1108, 1128, 1101, 1097, 1099, 1104, 1105, 1109};
constexpr Column kEndColumn{1111, 1121, 1132, 1119, 1114, 1117, 1112, 1115, 1122};

constexpr int kLeastCount = 1;
constexpr int kMostCount = 99999999;
// Counted in frames; SetLimits multiplies it by the ticks per frame, as the period spinners work
// in ticks.
constexpr int kShortestPeriodFrames = 3;

/// What cancel puts back.
struct Snapshot {
  // The timings are kept for every gait, but the series just for the gait the dialog was opened
  // in, the one it edits.
  PerGait<GaitTiming> timings;
  PerGait<GaitTiming> endTimings;
  int nextLeg;
  GaitParams series;
};

// Text longer than 63 characters is cut off, not written past the buffer.
std::string Format(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

// Built when the dialog opens and tied to the gait that is current then. The snapshot is taken in
// the constructor, before Open changes the next leg or the lengths.
class SeriesDialog {
 public:
  SeriesDialog(FigureMaster& master, Dialog& dialog)
      : master_(master),
        dialog_(dialog),
        gait_(theGaitSettings.CurrentGaitType),
        series_(theGaitSettings.params[gait_]),
        snapshot_{theGaitSettings.GaitTimings, theGaitSettings.EndGaitTimings,
                  theFootstepEditState.NextStepLeg, series_} {}

  bool Handle(const DialogEvent& event) {
    return Dispatch(
        event, [&](const Opened&) { Open(); },
        [&](const CloseRequested&) {
          // Closing the window counts as cancel. The event is then reported as unhandled, as the
          // cancel button's is.
          Restore();
          return false;
        },
        [&](const Command& command) { return RunCommand(command); },
        [&](const SpinnerChanged& change) { Change(change); });
  }

 private:
  const FigureRecord& Figure() const { return master_.Figure(); }
  // Stride lengths are measured against the shorter leg, and widths against the full hip width,
  // which is twice the stored half.
  float Leg() const { return Figure().MinLegLength(); }
  float Hips() const { return Figure().pelvisSize[kHipHalfWidth] * 2; }
  GaitTiming& StartTiming() { return theGaitSettings.GaitTimings[gait_]; }
  GaitTiming& EndTiming() { return theGaitSettings.EndGaitTimings[gait_]; }

  void Open() {
    // In the order of GaitType, whose first gait has the value 1: 1 picks walk, 2 run and 3 jump.
    // A gait added to the enum needs its name here, or the index runs past the array.
    const StringId names[] = {StringId::kWalk, StringId::kRun, StringId::kJump};
    dialog_.SetTitle(LoadResString(StringId::kMultipleFootstepsTitle) +
                     LoadResString(names[static_cast<int>(gait_) - 1]));
    const FootstepSequence& steps = Figure().steps;
    // A reference, so the choice below goes into the shared state that the radio buttons also
    // write.
    int& nextLeg = theFootstepEditState.NextStepLeg;
    // A series that follows existing steps begins with the other foot: after a last step on the
    // left, the right is chosen.
    if (!series_.startAtCurrentTime && !steps.Empty())
      nextLeg = OtherSide(steps[steps.Count() - 1].leg);
    dialog_.Button(nextLeg == kLeft ? kLeftFirstRadio : kRightFirstRadio).SetChecked(true);

    SetLimits();
    // The factors are what carries over from figure to figure, and the distances are worked out
    // again from this one's size. A length factor of 0.5 with a leg of 80 gives a length of 40.
    series_.strideWidth = series_.widthFactor * Hips();
    series_.start.length = series_.start.lengthFactor * Leg();
    series_.end.length = series_.end.lengthFactor * Leg();
    dialog_.Spinner(kCountSpinner).SetValue(series_.stepCount);
    dialog_.Spinner(kWidthFactorSpinner).SetValue(series_.widthFactor);
    dialog_.Spinner(kWidthSpinner).SetValue(series_.strideWidth);
    ShowStride(kStartColumn, series_.start);
    ShowStride(kEndColumn, series_.end);

    const bool walking = gait_ == GaitType::kWalk;
    // Walking shows the box checked and locked, while series_.alternate keeps the value used by
    // the other gaits.
    dialog_.Button(kAlternateCheck).SetChecked(walking || series_.alternate);
    dialog_.Button(kAlternateCheck).Enable(!walking);
    dialog_.Button(kAutomaticCheck).SetChecked(series_.automaticTiming);
    dialog_.Button(kInterpolateCheck).SetChecked(series_.interpolate);
    ShowStart(steps);

    for (const Column& column : {kStartColumn, kEndColumn}) {
      // The end column's speed remains blank until interpolation is on, since it is not computed
      // before that.
      dialog_.Text(column.speed).SetText("");
      dialog_.Text(column.footstepLabel).SetText(LoadResString(FootstepTimeLabel(gait_)));
      dialog_.Text(column.transitionLabel).SetText(LoadResString(TransitionTimeLabel(gait_)));
    }
    dialog_.Text(kDistanceStatus).SetText("");
    // The stored times go in first, because a manual series derives its period from them. For an
    // automatic one, the call below replaces those of each column in use.
    ShowTimes(kStartColumn, StartTiming());
    ShowTimes(kEndColumn, EndTiming());
    UpdateTimingControls();
  }

  // Without footsteps, or with some that wait for motion and do not run to the end, the series
  // has nothing to follow, and can only start at the current frame.
  void ShowStart(const FootstepSequence& steps) {
    int first = 0, last = 0;
    // Steps that wait for motion are no obstacle when they reach the last one. Of 6 steps, a
    // waiting range of 4 to 5 passes, but 2 to 3 counts as inside.
    const bool unkeyedInside = FootUnkeyedRange(steps, first, last) && last != steps.Count() - 1;
    if (!series_.startAtCurrentTime && (steps.Empty() || unkeyedInside)) {
      dialog_.Button(kAfterLastRadio).Enable(false);
      series_.startAtCurrentTime = true;
    }
    dialog_.Button(series_.startAtCurrentTime ? kAtCurrentTimeRadio : kAfterLastRadio)
        .SetChecked(true);
  }

  void SetLimits() {
    // Periods and times are held in ticks, so limits given in frames are scaled.
    const TimeValue frame = TicksPerFrame();
    dialog_.Spinner(kCountSpinner).SetLimits(kLeastCount, kMostCount);
    for (const Column& column : {kStartColumn, kEndColumn}) {
      dialog_.Spinner(column.period)
          .SetLimits(kShortestPeriodFrames * frame, kLongestStepFrames * frame);
      dialog_.Spinner(column.footstepTime)
          .SetLimits(kShortestFootstepFrames * frame, kLongestStepFrames * frame);
      dialog_.Spinner(column.transitionTime)
          .SetLimits(ShortestTransition(gait_), kLongestStepFrames * frame);
    }
  }

  void ShowStride(const Column& column, const Stride& stride) {
    dialog_.Spinner(column.lengthFactor).SetValue(stride.lengthFactor);
    dialog_.Spinner(column.length).SetValue(stride.length);
    dialog_.Spinner(column.rise).SetValue(stride.rise);
    dialog_.Spinner(column.period).SetValue(stride.period);
  }

  void ShowTimes(const Column& column, const GaitTiming& timing) {
    dialog_.Spinner(column.footstepTime).SetValue(timing.footstep);
    dialog_.Spinner(column.transitionTime).SetValue(timing.transition);
  }

  // Automatic timing unlocks the period and locks the two times; manual timing does the reverse.
  // The end column also needs interpolation to be on. The values that are now derived are then
  // brought up to date.
  void UpdateTimingControls() {
    const bool automatic = series_.automaticTiming;
    const bool ends = series_.interpolate;
    dialog_.Spinner(kStartColumn.period).Enable(automatic);
    dialog_.EnableSpinners({kStartColumn.footstepTime, kStartColumn.transitionTime}, !automatic);
    dialog_.EnableSpinners({kEndColumn.lengthFactor, kEndColumn.length, kEndColumn.rise}, ends);
    dialog_.Spinner(kEndColumn.period).Enable(ends && automatic);
    dialog_.EnableSpinners({kEndColumn.footstepTime, kEndColumn.transitionTime},
                           ends && !automatic);
    Recompute(kStartColumn);
    if (ends) Recompute(kEndColumn);
    ShowTotalDistance();
  }

  /// The timings that follow from stride and period, or the period that follows from the timings.
  void Recompute(const Column& column) {
    const bool start = &column == &kStartColumn;
    if (series_.automaticTiming) {
      // The result goes into the shared timings of the current gait, from which StartTiming and
      // EndTiming read it back.
      start ? master_.ComputeStartTiming(series_) : master_.ComputeEndTiming(series_);
      ShowTimes(column, start ? StartTiming() : EndTiming());
      Stride& stride = start ? series_.start : series_.end;
      ShowSpeed(column, stride);
    } else {
      ShowSpeedAndPeriod(column);
    }
  }

  void ShowSpeed(const Column& column, const Stride& stride) {
    const float speed = SpeedPerFrame(stride.length, stride.period, TicksPerFrame());
    dialog_.Text(column.speed).SetText(Format("%.2f", speed));
  }

  void ShowSpeedAndPeriod(const Column& column) {
    const bool start = &column == &kStartColumn;
    Stride& stride = start ? series_.start : series_.end;
    // Stored in the stride as well as shown, so turning automatic timing on later starts from the
    // period that the manual times gave.
    stride.period = PeriodOfTiming(gait_, start ? StartTiming() : EndTiming());
    dialog_.Spinner(column.period).SetValue(stride.period);
    ShowSpeed(column, stride);
  }

  void ShowTotalDistance() {
    dialog_.Text(kDistanceStatus).SetText(Format("%.2f", SeriesDistance(series_, gait_)));
  }

  bool RunCommand(const Command& command) {
    switch (command.id) {
      case kOkButton:
        // A series that fails the check leaves the dialog open with its values, so that they can
        // be corrected.
        if (master_.CheckMultipleFootsteps(series_)) {
          master_.CreateMultipleFootsteps(series_);
          dialog_.Close(DialogResult::kOk);
        }
        return true;
      case kCancelButton:
        Restore();
        return false;
      case kRightFirstRadio:
      case kLeftFirstRadio:
        theFootstepEditState.NextStepLeg = command.id == kLeftFirstRadio ? kLeft : kRight;
        return true;
      case kAtCurrentTimeRadio:
      case kAfterLastRadio:
        series_.startAtCurrentTime = command.id == kAtCurrentTimeRadio;
        return true;
      case kAlternateCheck:
        series_.alternate = command.checked;
        // Alternation changes the distance but not the timings, so nothing else is recomputed.
        ShowTotalDistance();
        return true;
      case kAutomaticCheck:
        series_.automaticTiming = command.checked;
        UpdateTimingControls();
        return true;
      case kInterpolateCheck:
        series_.interpolate = command.checked;
        UpdateTimingControls();
        return true;
    }
    return false;
  }

  void Change(const SpinnerChanged& change) {
    const int id = change.id;
    const float value = change.value;
    if (id == kCountSpinner) {
      // The count is a whole number, so the spinner's integer value is used.
      series_.stepCount = change.intValue;
    } else if (id == kWidthFactorSpinner) {
      series_.widthFactor = value;
      // Width and factor are two views of one value, and each edit updates the other. With hips 30
      // wide, a factor of 1.5 shows a width of 45, and a width of 60 shows a factor of 2.
      series_.strideWidth = value * Hips();
      dialog_.Spinner(kWidthSpinner).SetValue(series_.strideWidth);
    } else if (id == kWidthSpinner) {
      series_.strideWidth = value;
      // A figure without hip width gets a factor of 0 instead of a division by zero.
      series_.widthFactor = Hips() > 0 ? value / Hips() : 0;
      dialog_.Spinner(kWidthFactorSpinner).SetValue(series_.widthFactor);
    }
    // Loops over pointers so that ChangeColumn gets the constants themselves and its address test
    // holds. The ids of the two columns differ, so one of them at most reacts.
    for (const Column* column : {&kStartColumn, &kEndColumn}) ChangeColumn(*column, change);
    ShowTotalDistance();
  }

  void ChangeColumn(const Column& column, const SpinnerChanged& change) {
    const bool start = &column == &kStartColumn;
    Stride& stride = start ? series_.start : series_.end;
    GaitTiming& timing = start ? StartTiming() : EndTiming();
    const int id = change.id;
    if (id == column.lengthFactor) {
      stride.lengthFactor = change.value;
      stride.length = change.value * Leg();
      dialog_.Spinner(column.length).SetValue(stride.length);
    } else if (id == column.length) {
      stride.length = change.value;
      // As with the hips, a leg length of 0 gives a factor of 0.
      stride.lengthFactor = Leg() > 0 ? change.value / Leg() : 0;
      dialog_.Spinner(column.lengthFactor).SetValue(stride.lengthFactor);
    } else if (id == column.rise) {
      stride.rise = change.value;
      // Rise enters neither the timing nor the speed, so the recomputation is skipped.
      return;
    } else if (id == column.period) {
      stride.period = change.intValue;
    } else if (id == column.footstepTime) {
      timing.footstep = change.intValue;
    } else if (id == column.transitionTime) {
      timing.transition = change.intValue;
    } else {
      return;
    }
    // With automatic timing a new length or period gives new times; with manual timing a new time
    // gives a new period. The speed is shown again in both cases.
    Recompute(column);
  }

  void Restore() {
    theGaitSettings.GaitTimings = snapshot_.timings;
    theGaitSettings.EndGaitTimings = snapshot_.endTimings;
    theFootstepEditState.NextStepLeg = snapshot_.nextLeg;
    // series_ is a reference, so this writes the shared settings back and not just a member.
    series_ = snapshot_.series;
  }

  FigureMaster& master_;
  Dialog& dialog_;
  // Members are initialized in this order: gait_ selects the entry that series_ refers to, and
  // snapshot_ then copies it.
  GaitType gait_;
  GaitParams& series_;
  Snapshot snapshot_;
};

}  // namespace

void RunMultipleFootstepsDialog(FigureMaster& master) {
  if (!Resources() || !master.HasFigureRecord()) return;
  // The dialog object needs the Dialog, which first arrives with Opened. Events before that are
  // reported as unhandled.
  std::optional<SeriesDialog> open;
  const auto proc = [&](Dialog& dialog, const DialogEvent& event) {
    if (std::holds_alternative<Opened>(event)) open.emplace(master, dialog);
    return open && open->Handle(event);
  };
  GetToolkit()->RunModal({*Resources(), kSeriesForm, proc, &master});
}

// Stores its result in the shared timings of the current gait, not in the series passed in, from
// which it reads just the start's length and period.
void FigureMaster::ComputeStartTiming(GaitParams& series) {
  const GaitType gait = theGaitSettings.CurrentGaitType;
  theGaitSettings.GaitTimings[gait] = ComputeGaitTiming(
      gait, Figure().MinLegLength(), series.start.length, series.start.period, TicksPerFrame());
}

void FigureMaster::ComputeEndTiming(GaitParams& series) {
  const GaitType gait = theGaitSettings.CurrentGaitType;
  theGaitSettings.EndGaitTimings[gait] = ComputeGaitTiming(
      gait, Figure().MinLegLength(), series.end.length, series.end.period, TicksPerFrame());
}

}  // namespace vantor::tav
