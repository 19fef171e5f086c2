// The posture of arms and legs at a time.
//
// A limb is splined twice: through its keys' joint angles, which swings it in arcs, and through
// their end positions, which moves the hand or foot in lines. The keys' weight blends the two.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/leg_planting.h"

namespace vantor::tav {

/// Both legs from their keys, then pinned to their footsteps. A leg without keys is left as it is.
void AniEvaluateLegs(FigureRecord& figure, TimeValue frame, Placement kind);

/// Both arms with their clavicles and hands.
void AniEvaluateArms(FigureRecord& figure, TimeValue time);

/// One limb at its `pathU`; `weight` scales the keys' own. With `liftBlend` it is leg `side`,
/// easing out of the lift key at `liftTime` over `gap` ticks.
void LimbEvaluate(FigureRecord& figure, LimbRecord& limb, bool liftBlend, TimeValue time, int side,
                  TimeValue liftTime, TimeValue gap, float weight);

/// Eases a leg from its planted posture at `liftTime` into its splined one, `gap` ticks later.
void AniBlendLegAfterLift(FigureRecord& figure, TimeValue frame, int side, TimeValue liftTime,
                          TimeValue gap);

}  // namespace vantor::tav
