/*
 * Playback commands that do nothing and report that nothing is playing.
 */
#include "tav/panels/playback_commands.h"

namespace vantor::tav {

bool PlaybackPlaying() { return false; }
void StartPlayback(FigureMaster&) {}
void StopPlayback(FigureMaster&) {}
void StepPlayback() {}
void ChoosePlaybackDrawing() {}

}  // namespace vantor::tav
