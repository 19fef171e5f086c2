// What the footstep operations page keeps between its commands: shared by all figures, since the
// page shows one at a time.
#pragma once

namespace vantor::tav {

/// The proportions of the figure that a clip of footsteps was cut from.
struct ClipProportions {
  float footprintSize = 0;  ///< Of the figure that the clip is pasted into.
  float height = 0;
  float legLength = 0;
  float bodySize = 0;
  float gravity = 0;
};

struct FootstepPageState {
  /// Whether stride scaling changes the strides' length, and their width.
  bool scaleLength = true;
  bool scaleWidth = true;
  /// The paste was started from the page's toggle, which stays down while it lasts.
  bool pasteFromToggle = false;
  /// A drop inside the footsteps takes those after it up as the next clip.
  bool PasteContinues = false;
  ClipProportions pasteProportions;
  /// A spinner's arrows are held.
  bool spinnerHeld = false;
};

inline FootstepPageState theFootstepPageState;

}  // namespace vantor::tav
