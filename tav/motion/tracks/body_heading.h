// What follows from the body's route and its turning together: whether it is going forward, and how
// far it leans into a bend.
#pragma once

#include "host/geom/interval.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/body_rot_path.h"
#include "tav/motion/tracks/horizontal_path.h"

namespace vantor::tav {

/// The unit direction on the ground that the body faces, with w 0.
Vec4 BodyRotFacingAt(const BodyRotPath& turning, TimeValue time);

/// Whether the body moves within 60 degrees of the way it faces. Never in the first 160 ticks.
bool HorizontalMovesForwardAt(const HorizontalPath& path, const BodyRotPath& turning,
                              TimeValue time);

/// Stores that answer in every key.
void MarkHorizontalKeysForward(HorizontalPath& path, const BodyRotPath& turning);

/// The stored answer of the key after `time`, or of the last key. False for an empty path.
bool HorizontalForwardAtFrame(const HorizontalPath& path, TimeValue time);

/// The lean into the corner at `key` at full speed, radians; 0 at the first and last key.
float HorizontalLeanAngle(const HorizontalPath& path, int key, const Vec4& velocity);

/// Sets the lean of every turning key. Full speed is a tenth of `legLength` a frame.
void ComputeBodyRotLean(const HorizontalPath& path, BodyRotPath& turning, float legLength);

}  // namespace vantor::tav
