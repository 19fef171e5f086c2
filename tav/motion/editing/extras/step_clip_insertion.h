// Inserting a footstep clip whose keys already lie at their new times.
//
// The footstep clipboard pastes through AniPasteStepClip, which moves the clip's keys itself; this
// is the other way in, for a caller that has placed them and filled the result's `spliceRange`.
#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

struct FigureRecord;

/// Inserts the clip's footsteps before footstep `n` at `time`, and merges its keys, which must
/// already lie at their new times.
void AniInsertStepClip(const FigureRecord& clip, const FigureRecord& base, FigureRecord& result,
                       int n, TimeValue time);

}  // namespace vantor::tav
