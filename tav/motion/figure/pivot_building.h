// Finding the pivots of both feet, by rolling them through the motion one frame at a time.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/leg_planting.h"

namespace vantor::tav {

/// Replaces both legs' pivots by those of [`from`, `to`). Also renews the body tracks' locks and
/// arc lengths, and all quaternion signs.
void AniBuildPivotPaths(FigureRecord& figure, TimeValue from, TimeValue to);

/// Replaces the pivots of contact `step` in the score of leg `side`.
void AniRebuildStepPivots(FigureRecord& figure, int side, int step);

/// Orients both feet from their keys and places those that are down. The legs are not solved.
void AniPlaceFeetAt(FigureRecord& figure, TimeValue time, Placement kind);

/// The same with the legs' whole keys loaded and the body evaluated first.
void AniPlaceFeetFromKeys(FigureRecord& figure, TimeValue time, Placement kind);

}  // namespace vantor::tav
