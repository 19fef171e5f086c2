// Copying a figure in its two halves: what it is at one moment, and how it moves.
//
// Undo and the clipboards use either or both. Neither touches the reference copy.
#pragma once

namespace vantor::tav {

struct ChainRecord;
struct FigureRecord;
struct LimbRecord;

/// Everything but the keys and pivots.
void LimbCopy(LimbRecord& dst, const LimbRecord& src);

/// Everything but the keys.
void ChainCopy(ChainRecord& dst, const ChainRecord& src);

/// Structure, sizes and current posture. Leaves the motion, and also `footstepsMatrix`, the neck
/// values of `headKey`, `headKeyStored` and `pelvisAngleStored`.
void AniCopyFigure(FigureRecord& dst, const FigureRecord& src);

/// The motion: end frame, footsteps, every track, pivots and air periods.
void AniCopyTracks(FigureRecord& dst, const FigureRecord& src);

/// The tracks that footsteps drive: the body's three, pelvis, legs with their pivots, and the tail
/// if `src` has one.
void AniCopyBodyTracks(FigureRecord& dst, const FigureRecord& src);

/// Head, spine and, between figures with as many arms, the arms.
void AniCopyUpperTracks(FigureRecord& dst, const FigureRecord& src);

}  // namespace vantor::tav
