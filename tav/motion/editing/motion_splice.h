// Splicing freshly generated motion into the animator's.
//
// Three figures take part: the keys of `base` stay outside the `spliceRange` of `result`, those of
// `generated` are taken inside it, and `result` is written. A range inside the motion renews only
// the legs, pelvis and body height. The other tracks take generated keys only where the motion
// grows, before its old start or after its old end.
#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

struct FigureRecord;

/// Generates the whole motion of the footsteps of `base` in `generated`, and merges the two.
/// Adjusts the first range of `spliceRange`.
void AniSpliceStepMotion(FigureRecord& base, FigureRecord& generated, FigureRecord& result);

/// Merges the body's three tracks, pelvis, legs and tail. Adjusts the first range of `spliceRange`.
void AniMergeStepTracks(const FigureRecord& base, const FigureRecord& generated,
                        FigureRecord& result);

/// Merges arms, head and spine.
void AniMergeFreeTracks(const FigureRecord& base, const FigureRecord& generated,
                        FigureRecord& result);

/// Gives the figure generated motion from `time` on, and marks every footstep keyed. `generated` is
/// scratch, with the figure's structure.
void AniAppendStepMotion(FigureRecord& figure, FigureRecord& generated, TimeValue time);

/// Replaces the keys of every track from `time` on by those of `source`.
void AniInsertTracksAt(FigureRecord& figure, const FigureRecord& source, TimeValue time);

}  // namespace vantor::tav
