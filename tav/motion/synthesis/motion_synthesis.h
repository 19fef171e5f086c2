// A whole motion from footsteps alone.
//
// The gait says when each foot touches, carries and lifts. From it come, in this order, the body's
// path over the ground, the arms and spine, the legs with the body height that they allow, the
// pivots that the feet roll over, the flights, and the swing of the feet between their contacts.
// The passes hand their results on in the figure's current values as well as in its keys, so their
// order is part of the method.

#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

struct FigureRecord;

/// Generates every track from the footsteps, marks them keyed and leaves the figure evaluated at
/// tick 0. Keys are appended: clear the tracks first. The motion is laid out at ground height 0;
/// regenerating the steps afterwards lifts it onto raised footsteps.
FigureRecord& AniRecomputeFromFootsteps(FigureRecord& figure);

/// The closing passes of every generation, over the ticks [a, b]: leg extensions, swing keys, locks
/// and anchors. With `whole` the swings and the tail are made anew; otherwise the swings keep their
/// shape.
void AniFinishGeneratedMotion(FigureRecord& figure, bool whole, TimeValue a, TimeValue b);

}  // namespace vantor::tav
