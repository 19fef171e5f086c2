// Opening and closing a figure's pages as the selection changes.
//
// The host edits controllers, which hand both calls on to their master. Display, motion and
// selection pages stay for as long as any figure is edited; two more come with body parts, and two
// others with the footsteps.
#pragma once

namespace vantor::tav {

class FigureMaster;

/// The host's sub-object level at which single footsteps are selected.
inline constexpr int kFootstepLevel = 1;

/// The footprints are frozen while body parts are edited, so that clicks pass through them. That
/// follows from the selection, and so is not recorded for undo.
void FreezeFootsteps(const FigureMaster& master, bool freeze);

}  // namespace vantor::tav
