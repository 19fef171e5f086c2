// The posture of a figure at a time, from its keys and footsteps.
//
// The body comes first, since everything hangs from it: its place on the ground and its turn from
// their tracks, then its height from the supporting legs and from gravity. The chains and limbs
// follow. Evaluation writes only current values, allocates nothing and leaves the geometry matrices
// to `FigureRecord::UpdateTransforms`.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/leg_planting.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// The share of the spine's lean by which the hips give way, at a balance factor of 1.
inline constexpr float kUpperBodyMass = 0.7f;

/// Poses the whole figure, with `time` held to the motion. A track of fewer than two keys keeps its
/// current value. False, with nothing posed, when the body path has no keys.
bool AniEvaluateFigure(FigureRecord& figure, TimeValue time, Placement kind);

/// Only the body, pelvis and legs, at any time and heedless of freeform spans and keyed heights.
void AniEvaluateLegsAndBody(FigureRecord& figure, TimeValue time, Placement kind);

/// The body's turn, its place on the ground (balanced against the spine), its velocity and state.
void AniEvaluateBody(FigureRecord& figure, TimeValue time);

/// Only `bodyMatrix`, straight from the body's path and turning tracks.
void AniEvaluateBodyPath(FigureRecord& figure, TimeValue time);

/// Poses the spine, and moves the body back so that the centre of mass is where the body was.
void AniEvaluateSpineOffset(FigureRecord& figure, TimeValue time);

/// The centre of mass with the spine posed at `time`. Nothing happens without spine keys.
void AniBodyPositionWithOffset(FigureRecord& figure, TimeValue time, Vec4& out);

/// `pelvisOffset` from the spine's lean and the figure's own body offset.
void AniUpdatePelvisOffset(FigureRecord& figure);

void AniEvaluateSpine(FigureRecord& figure, TimeValue time);
void AniEvaluateTail(FigureRecord& figure, TimeValue time);

/// The head and the neck, which share a track.
void AniEvaluateHead(FigureRecord& figure, TimeValue time);

/// Re-derives the body's place and height after an edit, keeping the current spine.
void AniUpdateBodyPosition(FigureRecord& figure, TimeValue time);

/// Re-derives the height alone, from the lower leg, and re-pins. Nothing in a freeform span.
void AniUpdateBodyHeight(FigureRecord& figure, TimeValue time);

}  // namespace vantor::tav
