// Making the motion follow its footsteps after they were edited.
//
// Only the frames that the edited footsteps affect go through the automatic passes again. The
// FigureRecord members RegenerateSteps, UpdateEditedSteps and RebuildFromFootsteps are defined with
// this. `first` and `last` are footstep indices; a pair that reaches outside the sequence, such as
// (-1, -1), means all of it.
#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

struct FigureRecord;
struct FootstepSequence;

/// The frames whose motion depends on the footsteps: their contacts and their two neighbours'.
void AniStepRegenFrames(const FootstepSequence& steps, const FigureRecord& figure, int first,
                        int last, TimeValue& start, TimeValue& end);

/// The frames that the footsteps own: from the lift-off that leads to the first, to the touch-down
/// that follows the last.
void AniStepSpliceFrames(const FootstepSequence& steps, const FigureRecord& figure, int first,
                         int last, TimeValue& start, TimeValue& end);

/// Like RegenerateSteps, but the body's route and yaw are generated afresh, not moved.
void AniGenerateStepMotion(FigureRecord& figure, int first, int last, bool wholePivots);

/// Gives the scratch figures a full structure and a reference copy. Later calls do nothing.
void AniInitScratchFigures();

}  // namespace vantor::tav
