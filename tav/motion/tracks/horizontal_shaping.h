// The corners of the body's route: measuring them, rounding them, and placing keys near them.
//
// All of it works in the ground plane. A turn is a fraction: 0 straight on, 1 for a right angle or
// anything sharper.
#pragma once

#include "host/geom/interval.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/body_rot_path.h"
#include "tav/motion/tracks/foot_state.h"
#include "tav/motion/tracks/horizontal_path.h"

namespace vantor::tav {

struct FootstepSequence;

/// The turn at `b` on the way from `a` to `c`; 1 when `b` coincides with either.
float TurnFraction(const Vec4& a, const Vec4& b, const Vec4& c);

/// The turn at key `i` and the distances to its neighbours; all 0 at the first key. The last
/// key has no turn and nothing ahead.
void HorizontalKeyTurn(const HorizontalPath& path, int i, float& turn, float& back, float& ahead);

/// Whether the route bends one way at key `i` and the other way at both its neighbours.
bool HorizontalKeyIsKink(const HorizontalPath& path, int i);

/// Draws the inner keys among first..last into their corners, by at most `stepLimit`.
void SmoothHorizontalPath(HorizontalPath& path, float stepLimit, int first, int last);

/// Deletes the kPlant keys from `first` to before `last`, and the turning keys at their times.
/// `last` is an index into the shrinking list. Respects the motion options and freeform footsteps.
void PruneHorizontalKeys(HorizontalPath& path, BodyRotPath& turning, int first, int last,
                         const FootstepSequence& steps);

/// A point on the chord from `key` to its next neighbour (`side` kLift) or its previous one, for a
/// key at `time`. It is drawn toward `key` by the turn there and stays within `limit` of it; y is
/// 0.
void InterpHorizontalSegment(const HorizontalPath& path, int key, TimeValue time, FootState side,
                             float limit, Vec4& out);

}  // namespace vantor::tav
