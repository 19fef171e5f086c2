// Adapting a motion to a figure of other proportions than the one that it was made for.

#pragma once

namespace vantor::tav {

struct FigureRecord;

/// Scales the spine's keys and the gravity, and with `rescaleSteps` the footsteps, from the
/// proportions recorded in the footsteps to the figure's, then records these. True when the
/// footsteps were rescaled. Proportions recorded as 0 scale nothing.
bool AniFitMotionToFigure(FigureRecord& figure, bool rescaleSteps);

/// Multiplies angle `component` (0 to 2) of every link in the selected tail keys.
void AniScaleTailKeys(FigureRecord& figure, float factor, int component);

/// Sets each leg's length to the sum of its links.
void AniUpdateLegLengths(FigureRecord& figure);

/// The length at which the figure's footprints are drawn.
float AniFootprintSize(const FigureRecord& figure);

}  // namespace vantor::tav
