// The dialog that the footsteps' track opens from the track view: what the chart writes, whether
// it edits footsteps or flights, and which end of the selected footsteps a drag moves.

#include <array>

#include "host/ui/toolkit.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/master/figure_master.h"
#include "tav/resources/strings.h"
#include "tav/trackview/track_dialog_controls.h"

namespace vantor::tav {
namespace {

// The value of each label mode is also the control number of its radio button, so the enumerators
// and the dialog's controls must be changed together.
constexpr std::array kLabelRadios{StepLabels::kStarts, StepLabels::kStartsAndEnds,
                                  StepLabels::kDurations, StepLabels::kDoubleSupport};

/// What only the footsteps have: the key buttons and the times written on the blocks.
void EnableFootstepControls(Dialog& dialog, bool enable) {
  dialog.EnableButtons({kKeepStartKeysButton, kKeepBothKeysButton, kKeepEndKeysButton,
                        kGapLabelsCheck, kAirborneLabelsCheck},
                       enable);
  for (const StepLabels radio : kLabelRadios) dialog.Button(static_cast<int>(radio)).Enable(enable);
}

void ShowOptions(Dialog& dialog, const FootstepTrackOptions& options) {
  dialog.Button(kSpanModeRadio).SetChecked(options.spanMode);
  dialog.Button(kFootstepModeRadio).SetChecked(!options.spanMode);
  dialog.Button(static_cast<int>(options.labelMode)).SetChecked(true);
  dialog.Button(kGapLabelsCheck).SetChecked(options.gapLabels);
  dialog.Button(kAirborneLabelsCheck).SetChecked(options.airborneLabels);
  EnableFootstepControls(dialog, !options.spanMode);
}

/// Every footstep with an end selected keeps its touch-down, its lift-off, or both.
void KeepEnds(FigureMaster& master, bool start, bool end) {
  FootstepSequence& steps = master.Figure().steps;
  for (int step = 0; step < steps.Count(); ++step) {
    // The test comes before the two writes, so a footstep with neither end selected is left alone.
    // The ends are set, not filtered: a footstep with only its touch-down selected has only its
    // lift-off selected after a call with `end` alone. Each button passes at least one true, so no
    // footstep drops out of the selection.
    if (!steps.Selected(step)) continue;
    steps.startSelected.Set(step, start);
    steps.endSelected.Set(step, end);
  }
  master.NotifyDependents();
  Host().RedrawViews();
}

// The three key buttons act on the figure's selection and return, since `KeepEnds` sends its own
// notice through the master. The other commands change the track's options and reach the notice at
// the end.
void RunCommand(FootstepTrackController& track, Dialog& dialog, int id) {
  FootstepTrackOptions& options = track.trackOptions;
  switch (id) {
    case kKeepStartKeysButton:
      return KeepEnds(*track.GetMaster(), true, false);
    case kKeepBothKeysButton:
      return KeepEnds(*track.GetMaster(), true, true);
    case kKeepEndKeysButton:
      return KeepEnds(*track.GetMaster(), false, true);
    case kSpanModeRadio:
    case kFootstepModeRadio:
      // Both radios come here, and the number tells which one was clicked. While `spanMode` is on,
      // the track's `MapKeys`, `ScaleTimeSpan` and `InsertTimeSpan` return without changing a
      // footstep.
      options.spanMode = id == kSpanModeRadio;
      EnableFootstepControls(dialog, !options.spanMode);
      break;
    case kGapLabelsCheck:
      options.gapLabels = dialog.Button(id).IsChecked();
      break;
    case kAirborneLabelsCheck:
      options.airborneLabels = dialog.Button(id).IsChecked();
      break;
    default:
      // A number that matches no label radio leaves the mode as it was, though the dependents are
      // still told.
      for (const StepLabels radio : kLabelRadios) {
        if (id == static_cast<int>(radio)) options.labelMode = radio;
      }
  }
  track.NotifyDependents();
}

bool FootstepTrackDialogProc(Dialog& dialog, const DialogEvent& event) {
  // This is the controller that `EditTrackParams` hands over when it opens the dialog.
  auto* track = dialog.UserData<FootstepTrackController>();
  FigureMaster* master = track ? track->GetMaster() : nullptr;
  if (!master) return false;
  return Dispatch(
      event,
      [&](const Opened&) {
        // The pointer also marks the dialog as open. It is set here and cleared on closing, and
        // `EditTrackParams` opens no second dialog for the figure while it is set.
        master->footstepTrackDialog = &dialog;
        dialog.SetTitle(master->FigureName() + " " + LoadResString(StringId::kFootstepTrack));
        ShowOptions(dialog, track->trackOptions);
      },
      [&](const Command& command) { RunCommand(*track, dialog, command.id); },
      [&](const Closed&) { master->footstepTrackDialog = nullptr; });
}

}  // namespace

void FootstepTrackController::EditTrackParams() {
  // The check of `Resources()` also guards the dereference below.
  if (!HasFigure() || !Resources() || master_->footstepTrackDialog) return;
  if (Toolkit* toolkit = GetToolkit()) {
    // The dialog is modeless and stays open after this call, with its procedure reading `this` at
    // each event, so the controller has to outlive it.
    toolkit->OpenModeless({*Resources(), kFootstepTrackDialog, FootstepTrackDialogProc, this});
  }
}

}  // namespace vantor::tav
