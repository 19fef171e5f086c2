// The motion page's playback commands, and the dialog that chooses how playback is drawn.

#include "tav/playback/playback_commands.h"

#include "host/ui/toolkit.h"
#include "tav/master/figure_master.h"
#include "tav/playback/figure_playback.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr int kPlaybackDrawingDialog = 213;
constexpr int kViewportRadio = 1116;
constexpr int kPictureRadio = 1117;

/// Takes a choice at once; cancelling brings back the one that the dialog opened with.
bool PlaybackModeDialogProc(Dialog& dialog, const DialogEvent& event) {
  FigurePlayback& playback = ThePlayback();
  auto* opened = dialog.UserData<PlaybackDrawing>();
  return Dispatch(
      event,
      [&](const Opened&) {
        const bool viewport = playback.drawingChoice == PlaybackDrawing::kViewport;
        dialog.Button(viewport ? kViewportRadio : kPictureRadio).SetChecked(true);
      },
      [&](const Command& command) {
        if (command.id == kViewportRadio) playback.drawingChoice = PlaybackDrawing::kViewport;
        if (command.id == kPictureRadio) playback.drawingChoice = PlaybackDrawing::kPicture;
        if (command.id == kCancelButton) playback.drawingChoice = *opened;
        return command.id != kOkButton;  // OK closes it, keeping the choice.
      },
      [&](const CloseRequested&) {
        playback.drawingChoice = *opened;
        return false;
      });
}

}  // namespace

bool PlaybackPlaying() { return ThePlayback().Playing() || ThePlayback().TimerRunning(); }

void StartPlayback(FigureMaster& master) {
  ThePlayback().Start(master, ThePlayback().drawingChoice);
}

void StopPlayback(FigureMaster& master) { ThePlayback().Stop(master); }

void StepPlayback() {
  FigurePlayback& playback = ThePlayback();
  if (playback.Playing()) playback.DrawFrame(Host(), playback.Step());
}

void ChoosePlaybackDrawing() {
  Toolkit* toolkit = GetToolkit();
  if (!toolkit || !Resources()) return;
  PlaybackDrawing opened = ThePlayback().drawingChoice;
  toolkit->RunModal({*Resources(), kPlaybackDrawingDialog, PlaybackModeDialogProc, &opened});
}

}  // namespace vantor::tav
