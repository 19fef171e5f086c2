// Limits and queries on single limbs that evaluation and synthesis do not use.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/leg_planting.h"
#include "tav/motion/tracks/foot_state.h"

namespace vantor::tav {

/// The state that the keys alone give, heedless of freeform spans and of swings without a key.
/// In transit for an empty track.
FootState LimbKeyStateAt(const LimbRecord& limb, TimeValue frame);

/// Holds the current clavicle angles to a right angle and places the shoulders by them alone,
/// leaving the clavicles' frames as they are.
void AniLimitClavicles(FigureRecord& figure);

/// Raises a heel that is off the ground as far as `AniFootPitchLimit` asks, if it is lower.
void AniLimitFootPitch(FigureRecord& figure, int side, TimeValue frame, Placement kind);

/// Puts the leg's end on the ground under that of key `key`, but no lower than `lowest` along the
/// limb frame's x. The leg is not solved.
void AniClampEndToKeyGround(FigureRecord& figure, int side, int key, float lowest);

}  // namespace vantor::tav
