// Keeping every key in its place in the gait while footsteps are retimed.
#pragma once

namespace vantor::tav {

struct FigureRecord;

/// Notes for each key which phase of the gait it lies in, and how far through it.
void AniAnchorKeys(FigureRecord& figure);

/// Moves each key to that place in the gait as it is timed now.
void AniRetimeKeys(FigureRecord& figure);

}  // namespace vantor::tav
