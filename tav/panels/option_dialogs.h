// The small dialogs that the structure and motion pages open.
#pragma once

namespace vantor::tav {

/// Explains what the creation page's settings do to a new figure. Returns when it is closed.
void RunStructureInfoDialog();

/// The choice of which keys stay as they are when footsteps change. It floats beside the panel
/// and applies each box at once; opening it again brings up the one that is open.
void OpenMotionOptionsDialog();

/// Closes it, if it is open.
void CloseMotionOptionsDialog();

}  // namespace vantor::tav
