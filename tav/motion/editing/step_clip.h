// The footstep clipboard: a run of footsteps with the motion over them.
//
// A clip is a figure record whose time starts at its first footstep's touch-down.
#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

struct FigureRecord;

/// Copies footsteps first..last and their keys into `clip`. Overwrites WorkFigure.
void AniCopyStepClip(FigureRecord& source, FigureRecord& clip, int first, int last);

/// Where the tracks of a clip cut from [t0, t1] lack a key at an end, adds the posture that
/// `figure` has there. Evaluates `figure`.
void AniAddClipEndKeys(FigureRecord& figure, FigureRecord& clip, TimeValue t0, TimeValue t1);

/// Replaces the footsteps from `n` on, and their motion, by the clip's. False, with footsteps and
/// tracks unchanged, when contacts would overlap. Overwrites WorkFigure.
[[nodiscard]] bool AniPasteStepClip(FigureRecord& clip, FigureRecord& figure, int n);

}  // namespace vantor::tav
