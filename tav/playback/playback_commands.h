// What the motion page and the closing of the pages ask of real-time playback, which shows every
// figure of the scene moving at its own speed.
#pragma once

namespace vantor::tav {

class FigureMaster;

bool PlaybackPlaying();
/// Plays every figure of the scene, from the pages of `master`.
void StartPlayback(FigureMaster& master);
/// Leaves the time at the last frame shown.
void StopPlayback(FigureMaster& master);
/// For the motion page's timer, while playback does not keep to the clock: one frame on.
void StepPlayback();
/// Asks whether playback is drawn in the viewport or in a picture laid over it.
void ChoosePlaybackDrawing();

}  // namespace vantor::tav
