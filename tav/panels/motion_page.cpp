/*
 * Handles the events of a figure's main page and writes the figure's state back into its controls.
 * Events enter through MotionRollupProc, which takes the gravity spinner first and passes buttons
 * and shortcut keys to one command switch. The Fill and Show functions go the other way, and do
 * nothing unless the page is shown for the given master and that master has a figure record. The
 * options for fitting and moving live in theEditOptions, which is shared, while gravity is kept in
 * the figure and in its footsteps.
 */
#include "tav/panels/motion_page.h"

#include "host/ui/spinner_undo.h"
#include "tav/master/figure_master.h"
#include "tav/motion/editing/leg_state_labels.h"
#include "tav/panels/keyframing_page.h"
#include "tav/panels/option_dialogs.h"
#include "tav/panels/panels.h"
#include "tav/playback/playback_commands.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr int kOpenButton = 2014;
constexpr int kSaveButton = 2015;
constexpr int kOptionsButton = 2051;
constexpr int kFitStepsButton = 1080;

/// The images of button 1080 while footsteps from files are fitted to the figure, and while not.
constexpr int kFitImage = 12;
constexpr int kNoFitImage = 14;

/// The spinner shows gravity in units that give walking figures a value of some thousands.
constexpr float kGravityShown = 900;

// Commands of the page's shortcuts; 2054 is the same as 40002, and has no button.
constexpr int kPlaybackDrawingCommand = 2054;
constexpr int kPlaybackDrawingKey = 40002;
constexpr int kCopyPostureKey = 40005;
constexpr int kPastePostureKey = 40006;
constexpr int kPlayKey = 40007;
constexpr int kSelectStartKeysKey = 40008;
constexpr int kSelectBothKeysKey = 40009;
constexpr int kSelectEndKeysKey = 40010;
constexpr int kPasteOppositeKey = 40011;
constexpr int kRangeToFootstepsKey = 40012;

// The image is derived from the option each time, so this has to follow every change of
// FitStepsOnLoad made here.
void ShowFitStepsImage(Dialog& page) {
  page.Button(kFitStepsButton).SetImage(theEditOptions.FitStepsOnLoad ? kFitImage : kNoFitImage);
}

// Stopping works in any mode, but a start is refused in figure mode.
void TogglePlayback(FigureMaster& master, Dialog& page) {
  if (PlaybackPlaying()) {
    StopPlayback(master);
  } else if (!master.InFigureMode()) {
    StartPlayback(master);
  }
  // Set from the real state, so the button is right after a refused start and after the shortcut
  // key as well.
  page.Button(kPlayButton).SetChecked(PlaybackPlaying());
}

/// Of each footstep that has either end selected in the track view, selects the touch-down, the
/// lift-off or both.
void SelectStepEnds(FigureMaster& master, bool starts, bool ends) {
  // Both flags are tested before either is written. A step with just its start selected, called
  // with starts false and ends true, finishes with just its end selected; a step with neither
  // stays unselected.
  FootstepSequence& steps = master.Figure().steps;
  for (int step = 0; step < steps.Count(); ++step) {
    if (!steps.startSelected[step] && !steps.endSelected[step]) continue;
    steps.startSelected.Set(step, starts);
    steps.endSelected.Set(step, ends);
  }
  master.NotifyAndRedraw();
}

// The animation range stays as it is when FootTimeRange reports no range.
void SetRangeToFootsteps(const FigureMaster& master) {
  TimeValue first = 0;
  TimeValue end = 0;
  if (FootTimeRange(master.Figure().steps, first, end)) Host().SetAnimRange(Interval{first, end});
}

// The footsteps carry their own copy of gravity, so both are written together, and before the
// motion is regenerated from them. Without footsteps just the values change.
void SetGravity(FigureMaster& master, float gravity) {
  FigureRecord& figure = master.Figure();
  figure.gravity = gravity;
  figure.steps.gravity = gravity;
  if (!figure.steps.Empty()) master.RegenerateSelectedFootsteps(true);
}

/// A drag of the spinner is applied once, at its end: each value regenerates the motion.
bool EditGravity(FigureMaster& master, const DialogEvent& event) {
  return EditWithUndo(event, {.undoName = LoadResString(StringId::kUndoGravity),
                              .record = [&] { master.PutUndoRecord(UndoScope::kMotion); },
                              .apply =
                                  [&](const SpinnerChanged& change) {
                                    // The inverse of ShowGravity: a spinner value of 4500 is
                                    // stored as 5, and 5 is shown as 4500 again.
                                    SetGravity(master, change.value / kGravityShown);
                                  },
                              .onlyOnRelease = true});
}

/// The posture commands belong to the keyframing page, and work while it is there.
void RunPostureCommand(FigureMaster& master, int command) {
  // The page must be serving this very master; one shown for another figure does not count.
  if (!FindPage(PageId::kKeyframing, master)) return;
  if (command == kCopyPostureKey) return master.CopyPosture();
  // Two commands are left at this point, and the flag tells the opposite paste from the plain one.
  master.PastePosture(command == kPasteOppositeKey);
}

// Buttons and shortcut keys share these cases. True means the command was dealt with, even if it
// had no effect, as with a posture key while the keyframing page is away.
bool RunCommand(FigureMaster& master, Dialog& page, const Command& command) {
  switch (command.id) {
    case kFigureModeButton:
      command.checked ? master.EnterFigureMode() : master.LeaveFigureMode();
      return true;
    case kFitStepsButton:
      // Flips the stored option instead of reading command.checked, because this button shows its
      // state by its image.
      theEditOptions.FitStepsOnLoad = !theEditOptions.FitStepsOnLoad;
      ShowFitStepsImage(page);
      return true;
    case kSwapMotionButton:
      command.checked ? master.SwapInClipMotion() : master.SwapOutClipMotion();
      return true;
    case kOpenButton:
      master.OpenFileCommand();
      return true;
    case kSaveButton:
      master.SaveFileCommand();
      return true;
    case kOptionsButton:
      OpenMotionOptionsDialog();
      return true;
    case kPlaybackDrawingCommand:
    case kPlaybackDrawingKey:
      ChoosePlaybackDrawing();
      return true;
    case kPlayButton:
    case kPlayKey:
      TogglePlayback(master, page);
      return true;
    case kMoveOptionButton:
      theEditOptions.MoveOption = command.checked;
      return true;
    case kCopyPostureKey:
    case kPastePostureKey:
    case kPasteOppositeKey:
      RunPostureCommand(master, command.id);
      return true;
    case kSelectStartKeysKey:
      SelectStepEnds(master, true, false);
      return true;
    case kSelectBothKeysKey:
      SelectStepEnds(master, true, true);
      return true;
    case kSelectEndKeysKey:
      SelectStepEnds(master, false, true);
      return true;
    case kRangeToFootstepsKey:
      SetRangeToFootsteps(master);
      return true;
  }
  return false;
}

}  // namespace

bool MotionRollupProc(FigureMaster& master, Dialog& page, const DialogEvent& event) {
  // Gravity events are taken out before Dispatch, so the handlers below never see them.
  if (SpinnerOf(event) == kGravitySpinner) return EditGravity(master, event);
  return Dispatch(
      event,
      [&](const Opened&) {
        // The leg fields stay blank until ShowLegStates is called with a time.
        page.Text(kLeftLegStateField).SetText("");
        page.Text(kRightLegStateField).SetText("");
        ShowFitStepsImage(page);
      },
      [&](const Command& command) { return RunCommand(master, page, command); },
      [&](const TimerFired& timer) {
        // Other timers are reported as unhandled.
        if (timer.id != kPlaybackTimer) return false;
        StepPlayback();
        return true;
      });
}

void FillMotionRollup(FigureMaster& master) {
  Dialog* page = FindPage(PageId::kMotion, master);
  if (!page || !master.HasFigureRecord()) return;
  page->Button(kSwapMotionButton).SetChecked(master.IsMotionSwapped());
  page->Button(kFigureModeButton).SetChecked(master.InFigureMode());
  // Outside figure mode the button shows unchecked, but the option itself keeps its value for the
  // next time.
  page->Button(kMoveOptionButton).SetChecked(master.InFigureMode() && theEditOptions.MoveOption);
  page->Button(kPlayButton).SetChecked(PlaybackPlaying());
  ShowFitStepsImage(*page);
  ShowGravity(master);
}

void ShowGravity(const FigureMaster& master) {
  Dialog* page = FindPage(PageId::kMotion, master);
  if (page && master.HasFigureRecord())
    page->Spinner(kGravitySpinner).SetValue(master.Figure().gravity * kGravityShown);
}

void ShowLegStates(FigureMaster& master, TimeValue t) {
  Dialog* page = FindPage(PageId::kMotion, master);
  if (!page || !master.HasFigureRecord()) return;
  // The labels are read from the figure without a time being passed, so it has to be evaluated at
  // t first.
  master.EnsureEvaluated(t);
  bool leftMarked = false;
  bool rightMarked = false;
  // One selected leg part is enough to mark its side; selected parts that are not on a leg mark
  // nothing.
  for (const PartLink at : master.SelectedLinks()) {
    if (!IsLegPart(at.part)) continue;
    (PartSide(at.part) == kLeft ? leftMarked : rightMarked) = true;
  }
  std::string left;
  std::string right;
  AniLegStateLabels(master.Figure(), left, right, leftMarked, rightMarked);
  page->Text(kLeftLegStateField).SetText(left);
  page->Text(kRightLegStateField).SetText(right);
}

}  // namespace vantor::tav
