// How a key of a body part's track looks in the track view, and which times a row shows.
#pragma once

#include "host/geom/interval.h"
#include "host/geom/pixels.h"
#include "host/scene/track.h"
#include "host/ui/canvas.h"

namespace vantor::tav {

/// Pixels beyond the painted area in which a dot may still show a part of itself.
inline constexpr int kDotReach = 8;

/// The ticks of the columns from `area.left - reach` to `area.right + reach`.
Interval PaintedTimes(const TimeAxis& time, const Rect& area, int reach = 0);

/// The ticks that a hit test of a track looks at: its columns, and a few ticks more on each side.
Interval HitTimes(const TimeAxis& time, const Rect& track);

struct KeyDotLook {
  Pen outline;
  Brush unselected;
  Brush locked;
};

/// Pale while footsteps wait for their motion, as the keys cannot be edited then.
KeyDotLook KeyDotLookFor(bool stepsLackMotion);

/// A dot for a key, with a smaller one inside for a key that is bound to a footstep.
void PaintKeyDot(Canvas& canvas, IPoint2 at, const KeyDotLook& look, bool selected, bool locked);

}  // namespace vantor::tav
