// The dialog that a body part's track opens from the track view: one for each figure.
//
// It scales the tail's selected keys, repeats the last drag on every selected key, and selects
// the keys of the legs and the body by the state of the feet in them.

#include <array>

#include "host/scene/hold.h"
#include "host/ui/spinner_undo.h"
#include "host/ui/toolkit.h"
#include "tav/controllers/slave_controller.h"
#include "tav/master/figure_master.h"
#include "tav/motion/footsteps/motion_fitting.h"
#include "tav/resources/strings.h"
#include "tav/trackview/track_dialog_controls.h"

namespace vantor::tav {
namespace {

// The scale spinners rest at 1, the factor that changes nothing. After an applied change the
// spinner returns here, so its next value scales the keys as they now are and not as they were
// before.
constexpr float kUnitFactor = 1.0f;

/// The spinners that scale the tail's keys, by the component of the links' values that they scale.
constexpr std::array kTailScaleSpinners{kTailScaleXSpinner, kTailScaleYSpinner, kTailScaleZSpinner};

// The checks form two groups, and the select buttons need at least one check from either group: a
// leg or body track here, a state of the feet in the next array.
constexpr std::array kTrackChecks{kLeftLegKeysCheck, kRightLegKeysCheck, kHorizontalKeysCheck,
                                  kVerticalKeysCheck};
constexpr std::array kStateChecks{kLiftKeysCheck, kTouchKeysCheck, kPlantKeysCheck,
                                  kTransKeysCheck};

// An empty list of checks gives false.
bool AnyChecked(Dialog& dialog, std::span<const int> checks) {
  for (const int id : checks) {
    if (dialog.Button(id).IsChecked()) return true;
  }
  return false;
}

// With only the lift check set there is a state but no track, so both buttons stay disabled.
// Adding the left leg enables them.
void UpdateSelectButtons(Dialog& dialog) {
  const bool enable = AnyChecked(dialog, kTrackChecks) && AnyChecked(dialog, kStateChecks);
  dialog.EnableButtons({kSelectByStateButton, kDeselectByStateButton}, enable);
}

// The filter is read from the checks when a button is pressed. Nothing is stored between presses,
// so the dialog's controls are the only copy of this choice.
KeyStateFilter FilterOf(Dialog& dialog) {
  const auto on = [&](int id) { return dialog.Button(id).IsChecked(); };
  return {.leftLeg = on(kLeftLegKeysCheck),
          .rightLeg = on(kRightLegKeysCheck),
          .horizontal = on(kHorizontalKeysCheck),
          .vertical = on(kVerticalKeysCheck),
          .lift = on(kLiftKeysCheck),
          .touch = on(kTouchKeysCheck),
          .plant = on(kPlantKeysCheck),
          .trans = on(kTransKeysCheck)};
}

// The place of a spinner in the table is the component it scales: 1076 stands second and gives 1.
// Reordering the table would therefore scale other components.
std::optional<int> ComponentOf(int spinner) {
  for (int component = 0; component < std::ssize(kTailScaleSpinners); ++component) {
    if (kTailScaleSpinners[component] == spinner) return component;
  }
  return std::nullopt;
}

void RunCommand(FigureMaster& master, Dialog& dialog, const Command& command) {
  switch (command.id) {
    case kApplyToSelectedKeysButton:
      return master.ApplyEditToSelectedKeys();
    case kSelectByStateButton:
    case kDeselectByStateButton:
      // Both buttons use the same filter; the second argument is true for selecting and false for
      // deselecting.
      return master.SelectKeysByState(FilterOf(dialog), command.id == kSelectByStateButton);
    default:
      // A toggled check also arrives as a command, and ends up here to bring the buttons up to
      // date.
      return UpdateSelectButtons(dialog);
  }
}

// The edit waits for the release, so a drag scales the keys once by its final value and not again
// at each step.
bool ScaleTailKeys(FigureMaster& master, Dialog& dialog, const DialogEvent& event, int spinner) {
  const std::optional<int> component = ComponentOf(spinner);
  // A spinner outside the table leaves the event unhandled.
  if (!component) return false;
  return EditWithUndo(event, {.undoName = LoadResString(StringId::kUndoTrackParameters),
                              .record = [&] { master.PutUndoRecord(UndoScope::kMotion); },
                              .apply =
                                  [&, spinner](const SpinnerChanged& change) {
                                    master.ApplyChainKeySpinner(*component, change.value);
                                    // Setting the value this way sends no event, so the reset does
                                    // not start another edit.
                                    dialog.Spinner(spinner).SetValue(kUnitFactor);
                                  },
                              .onlyOnRelease = true});
}

// The user data is the master that EditTrackParams hands over. Spinner events are taken out first,
// and the rest go through Dispatch.
bool TrackParamsDialogProc(Dialog& dialog, const DialogEvent& event) {
  FigureMaster* master = dialog.UserData<FigureMaster>();
  if (!master) return false;
  if (const auto spinner = SpinnerOf(event)) return ScaleTailKeys(*master, dialog, event, *spinner);
  return Dispatch(
      event,
      [&](const Opened&) {
        // The pointer has to be set before EnableChainKeySpinners runs, because that method
        // returns at once while it is null.
        master->trackParamsDialog = &dialog;
        dialog.SetTitle(master->FigureName());
        UpdateSelectButtons(dialog);
        master->EnableChainKeySpinners();
      },
      [&](const Command& command) { RunCommand(*master, dialog, command); },
      [&](const Closed&) { master->trackParamsDialog = nullptr; });
}

}  // namespace

// A non-null dialog pointer on the master means that its dialog is already open, and a second
// request does nothing. The Closed handler clears the pointer, which lets the dialog open again.
void SlaveTrackController::EditTrackParams() {
  if (!HasFigure() || !Resources() || master_->trackParamsDialog) return;
  if (Toolkit* toolkit = GetToolkit()) {
    toolkit->OpenModeless({*Resources(), kTrackParamsDialog, TrackParamsDialogProc, master_});
  }
}

// May be called with the dialog closed. Without a figure record or a tail track the loop ends
// before its first key, and the spinners are disabled.
void FigureMaster::EnableChainKeySpinners() {
  if (!trackParamsDialog) return;
  const TimingGraph* tail = HasFigureRecord() ? Figure().TrackGraph(BodyPart::kTail) : nullptr;
  bool anySelected = false;
  for (int key = 0; tail && key < tail->Count(); ++key) anySelected |= tail->Marks(key).selected;
  const bool enable = NumLinks(BodyPart::kTail) > 0 && anySelected;
  for (const int spinner : kTailScaleSpinners) trackParamsDialog->Spinner(spinner).Enable(enable);
}

// The undo record is put before the scaling, so that it holds the keys as they were.
void FigureMaster::ApplyChainKeySpinner(int component, float factor) {
  if (!HasFigureRecord()) return;
  const WaitCursor waiting;
  const ScopedHold hold(LoadResString(StringId::kUndoScaleTailKeys));
  PutUndoRecord(UndoScope::kMotion);
  AniScaleTailKeys(Figure(), factor, component);
  // In figure mode the scaled keys are kept, but the figure is not evaluated, nor are dependents
  // told or views redrawn.
  if (InFigureMode()) return;
  EvaluateAt(Host().GetTime());
  NotifyDependents();
  if (PanelsOpen()) Host().RedrawViews();
}

}  // namespace vantor::tav
