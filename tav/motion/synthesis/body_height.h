// How high the legs carry the body.
//
// Each leg, stretched from its footstep, would hold the hips at some height. The automatic height
// is that of the leg which bears the weight, lowered a little so that the knee stays bent. A Body
// Vertical key keeps its own height as a fraction of the automatic one, measured from the ground,
// and so follows when the footsteps move.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/tracks/foot_state.h"

namespace vantor::tav {

struct FigureRecord;
struct LimbRecord;

/// How far a leg can stretch from hip to ankle: a four-link leg never quite straightens.
float LegReach(const LimbRecord& leg);

/// The `side` of `AutoBodyHeight` when neither leg trails.
inline constexpr int kNoTrailingLeg = -1;

/// Puts the body at its automatic height for the two feet's states at `t`. `reference` is the
/// ground height that it stands on. In double support `side` is the trailing leg, to be stretched
/// to `scale` of its length. With `aggregate`, two supporting legs both count as the lower one.
void AutoBodyHeight(FigureRecord& figure, FootState right, FootState left, GaitState gait,
                    int& side, float& scale, TimeValue t, bool aggregate, float& reference);

/// The body's present height as a fraction of the automatic one; 1 when that is not above ground.
float AutoHeightRatio(FigureRecord& figure, TimeValue t);

/// Sets the Body Vertical keys of [a, b] to their fraction of the automatic height.
void AutoHeightPass(FigureRecord& figure, TimeValue a, TimeValue b);

/// Eases the keys' height fractions into each dip, and lowers the body on the way into a flight.
void AutoSmoothHeightFactors(FigureRecord& figure);

/// Stores the present height and leg extensions in the Body Vertical key at exactly `t`, if there
/// is one, and rebuilds the flights.
void AutoStoreHeightKey(FigureRecord& figure, TimeValue t);

/// Stores in the Body Vertical keys of [a, b] the height and leg extensions evaluated there.
void AutoMeasureHeightKeys(FigureRecord& figure, TimeValue a, TimeValue b);

/// Stores in the Body Vertical keys of [a, b] the leg extensions that their heights demand, then
/// runs `AutoRestoreSupportKeys`. With `ik` the feet follow their pivots.
void AutoRemeasureLegDistKeys(FigureRecord& figure, TimeValue a, TimeValue b, bool ik);

/// Stores in each leg key of [a, b] whose foot is down the posture evaluated there.
void AutoRestoreSupportKeys(FigureRecord& figure, TimeValue a, TimeValue b, bool ik);

/// Stores in every Body Vertical key the states of the legs evaluated there.
void AutoCopyLegStates(FigureRecord& figure);

}  // namespace vantor::tav
