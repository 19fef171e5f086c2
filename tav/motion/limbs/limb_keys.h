// Loading a limb's current posture from the keys of its track. An empty track changes nothing.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/limbs/limb_record.h"

namespace vantor::tav {

struct FigureRecord;

/// State, key flag and end-lock mode of `curpos` at `frame`. In a freeform span a limb is in
/// transit.
void LimbEvalStates(LimbRecord& limb, const FigureRecord& figure, TimeValue frame);

/// The end-lock mode alone. Between keys, the end is bound only when both keys bind it.
void LimbEvalEndLock(LimbRecord& limb, TimeValue frame);

/// Starts a leg's posture at `frame`: the key in force, with the states and the foot of that time.
/// Needs two keys.
void LimbLoadKeyAt(LimbRecord& limb, const FigureRecord& figure, TimeValue frame);

/// The posture at fraction `t` from key `from` to key `to`, whose quaternion may change sign.
void LimbBlendKeys(LimbRecord& limb, int from, int to, float t);

/// Renews every key's end position from its joint angles. Leaves the last key in `curpos`.
void LimbRecomputeKeyPositions(LimbRecord& limb);

/// Takes the figure-space end from the key in force.
void LimbLoadKeyFigureEnd(LimbRecord& limb, TimeValue frame);

}  // namespace vantor::tav
