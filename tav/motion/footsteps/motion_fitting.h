// Adapting a motion to a figure of other proportions than the one that it was made for.

#pragma once

namespace vantor::tav {

struct FigureRecord;

/// Whether a motion made for a figure with the length `reference` can be measured against one with
/// the length `own`. A reference of 0 is not known. One so near 0 that the ratio leaves a scene's
/// numbers would scale the motion past the floats, and counts as unknown too.
bool IsUsableReference(float reference, float own);

/// Scales the spine's keys and the gravity, and with `rescaleSteps` the footsteps, from the
/// proportions recorded in the footsteps to the figure's, then records these. True when the
/// footsteps were rescaled. Proportions that are not usable references scale nothing.
bool AniFitMotionToFigure(FigureRecord& figure, bool rescaleSteps);

/// Multiplies angle `component` (0 to 2) of every link in the selected tail keys.
void AniScaleTailKeys(FigureRecord& figure, float factor, int component);

/// Sets each leg's length to the sum of its links.
void AniUpdateLegLengths(FigureRecord& figure);

/// The length at which the figure's footprints are drawn.
float AniFootprintSize(const FigureRecord& figure);

}  // namespace vantor::tav
