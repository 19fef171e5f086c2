// The small dialogs that the structure and motion pages open.
#pragma once

#include "tav/playback/figure_playback.h"

namespace vantor::tav {

/// Explains what the creation page's settings do to a new figure. Returns when it is closed.
void RunStructureInfoDialog();

/// The choice of which keys stay as they are when footsteps change. It floats beside the panel
/// and applies each box at once; opening it again brings up the one that is open.
void OpenMotionOptionsDialog();

/// Closes it, if it is open.
void CloseMotionOptionsDialog();

/// How playback draws the figures, as last chosen; as a picture of its own at first.
PlaybackDrawing PlaybackDrawingMode();

/// Asks how playback is to draw. A choice takes effect at once, and cancelling takes it back.
void RunPlaybackModeDialog();

}  // namespace vantor::tav
