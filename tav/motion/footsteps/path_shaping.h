// Bending and scaling a whole trail of footsteps.
//
// Each footprint is seen as an offset from its body point, where the body's path passes nearest to
// it. Scaling the body points lengthens the stride, scaling the offsets widens it, and turning
// about a body point bends the trail. An edit that starts from the snapshot replaces the previous
// one, so that dragging a spinner does not accumulate. Where these footsteps have no snapshot yet,
// one is taken first. The caller wraps the headings and rebuilds the placement matrices.

#pragma once

#include <span>

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// Records every footstep's position, heading and body point in the sequence's `stepRefs`.
/// Refreshes the figure's reference motion.
void AniSnapshotSteps(FigureRecord& figure);

/// Sets the body point of `refs[first..last]` from the reference motion, which it refreshes: of the
/// frames of the footstep's contact, the one nearest to it in the ground plane.
void AniNearestBodyPoints(FigureRecord& figure, int first, int last, std::span<StepRef> refs);

/// The point of the figure's body path at a tick, at height 0; the origin without keys.
Vec4 AniBodyPathPointAt(const FigureRecord& figure, TimeValue t);

enum class StepScaling : int {
  kFitToFigure = 0,  ///< Strides by the length factor, widths to the figure's present hips.
  kByFactors = 1,    ///< Length, width or both, each by its factor.
};

/// Scales the footsteps first..last about the first one's body point; later footsteps move along.
/// Nothing unless `doLength` or `doWidth`. With both, `kByFactors` needs the factors to be equal.
void AniScaleSteps(FigureRecord& figure, int first, int last, float lengthFactor, float widthFactor,
                   bool doLength, bool doWidth, bool fromSnapshot, StepScaling mode);

/// Turns the trail by `angle` radians at each of the footsteps first..last.
void AniBendSteps(FigureRecord& figure, int first, int last, float angle, bool fromSnapshot);

}  // namespace vantor::tav
