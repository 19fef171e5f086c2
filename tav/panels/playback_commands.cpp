/*
 * Forwards the panel's playback commands to the one shared playback object, taking the drawing
 * mode from the option dialogs.
 */
#include "tav/panels/playback_commands.h"

#include "tav/master/figure_master.h"
#include "tav/panels/option_dialogs.h"
#include "tav/playback/figure_playback.h"

namespace vantor::tav {

bool PlaybackPlaying() { return ThePlayback().Playing() || ThePlayback().TimerRunning(); }

void StartPlayback(FigureMaster& master) { ThePlayback().Start(master, PlaybackDrawingMode()); }

void StopPlayback(FigureMaster& master) { ThePlayback().Stop(master); }

// Does nothing unless playback is on; the time that Step returns is the one drawn.
void StepPlayback() {
  FigurePlayback& playback = ThePlayback();
  if (!playback.Playing()) return;
  const TimeValue t = playback.Step();
  playback.DrawFrame(Host(), t);
}

void ChoosePlaybackDrawing() { RunPlaybackModeDialog(); }

}  // namespace vantor::tav
