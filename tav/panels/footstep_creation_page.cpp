// The page that creates footsteps: the gait, its two times, and the ways to lay footsteps.

#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/motion/tracks/motion_services.h"
#include "tav/panels/footstep_pages.h"
#include "tav/panels/footstep_place_mode.h"
#include "tav/panels/multiple_footsteps_dialog.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr int kWalkButton = 2032;
constexpr int kRunButton = 2033;
constexpr int kJumpButton = 2034;
constexpr int kSwitchLegCommand = 40003;

GaitType GaitOfButton(int id) {
  // Any id other than walk or run counts as jump, so callers must pass one of the three gait
  // buttons.
  return id == kWalkButton ? GaitType::kWalk : id == kRunButton ? GaitType::kRun : GaitType::kJump;
}

// Limits are in ticks, hence the factor of ticks per frame. Only the footstep time is set here, as
// its range is the same for each gait; the transition time's range depends on the gait and is set
// with every fill.
void SetTimeLimits(Dialog& page) {
  const TimeValue frame = TicksPerFrame();
  page.Spinner(kFootstepTimeSpinner)
      .SetLimits(kShortestFootstepFrames * frame, kLongestStepFrames * frame);
}

void RunCommand(FigureMaster& master, Dialog& page, const Command& command) {
  switch (command.id) {
    case kWalkButton:
    case kRunButton:
    case kJumpButton:
      // The choice lives in the shared gait settings. Refilling the page then shows the times
      // stored for the new gait, while those of the gait left behind stay as they were.
      theGaitSettings.CurrentGaitType = GaitOfButton(command.id);
      return master.FillFootstepCreationRollup(page);
    case kAppendFootstepsButton:
    case kInsertFootstepsButton:
      // These buttons are toggles: releasing one ends the placing mode that pressing it began.
      if (!command.checked) return Host().EndCommandMode();
      return StartPlacingFootsteps(master, command.id == kAppendFootstepsButton
                                               ? PlaceVariant::kAppend
                                               : PlaceVariant::kFromCurrentTime);
    case kMultipleFootstepsButton:
      page.Button(kMultipleFootstepsButton).SetChecked(true);
      RunMultipleFootstepsDialog(master);
      // The page may be gone or replaced by the time the dialog returns, which would leave the
      // reference dangling. Only its address is compared, and the button is touched only if this
      // same page is still shown.
      if (FindPage(PageId::kFootstepCreation) == &page)
        page.Button(kMultipleFootstepsButton).SetChecked(false);
      return;
    case kSwitchLegCommand:
      // The leg is not switched in the middle of a placing click.
      if (!PlacingClickInProgress()) master.SwitchNextLeg(true);
      return;
  }
}

void StoreTime(const SpinnerChanged& change) {
  // Times are kept per gait, so a change made while walk is chosen leaves the times of run and
  // jump alone. Spinners with other ids are ignored.
  GaitTiming& timing = theGaitSettings.GaitTimings[theGaitSettings.CurrentGaitType];
  if (change.id == kFootstepTimeSpinner) timing.footstep = change.intValue;
  if (change.id == kTransitionTimeSpinner) timing.transition = change.intValue;
}

}  // namespace

StringId FootstepTimeLabel(GaitType gait) {
  return gait == GaitType::kWalk  ? StringId::kWalkFootstepLabel
         : gait == GaitType::kRun ? StringId::kRunFootstepLabel
                                  : StringId::kJumpFootstepLabel;
}

StringId TransitionTimeLabel(GaitType gait) {
  return gait == GaitType::kWalk ? StringId::kDoubleSupportLabel : StringId::kAirborneLabel;
}

TimeValue ShortestTransition(GaitType gait) {
  // A jump spends at least one frame in the air, whereas the transition of a walk or a run may
  // shrink to 0.
  return gait == GaitType::kJump ? TicksPerFrame() : 0;
}

bool FootstepCreationRollupProc(FigureMaster& master, Dialog& page, const DialogEvent& event) {
  return Dispatch(
      event,
      [&](const Opened&) {
        // The limits come first, so that the fill below puts its values into a spinner that
        // already has its range.
        SetTimeLimits(page);
        page.Button(kMultipleFootstepsButton).SetChecked(false);
        master.FillFootstepCreationRollup(page);
      },
      [&](const Command& command) { RunCommand(master, page, command); },
      [&](const SpinnerChanged& change) { StoreTime(change); });
}

void FigureMaster::FillFootstepCreationRollup(Dialog& page) {
  const GaitType gait = theGaitSettings.CurrentGaitType;
  for (const int button : {kWalkButton, kRunButton, kJumpButton})
    page.Button(button).SetChecked(GaitOfButton(button) == gait);
  // This is a copy, so the values shown below stay the same even if the settings change while the
  // spinners are being set.
  const GaitTiming timing = theGaitSettings.GaitTimings[gait];
  // Going from run to jump raises the minimum from 0 to one frame, so the range is renewed before
  // the value is set.
  page.Spinner(kTransitionTimeSpinner)
      .SetLimits(ShortestTransition(gait), kLongestStepFrames * TicksPerFrame());
  page.Spinner(kFootstepTimeSpinner).SetValue(timing.footstep);
  page.Spinner(kTransitionTimeSpinner).SetValue(timing.transition);
  page.Text(kFootstepTimeLabel).SetText(LoadResString(FootstepTimeLabel(gait)));
  page.Text(kTransitionTimeLabel).SetText(LoadResString(TransitionTimeLabel(gait)));
}

}  // namespace vantor::tav
