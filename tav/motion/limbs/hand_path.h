// Interpolation of hands and feet, with their digits, between the keys of a limb's track.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/tracks/limb_key.h"
#include "tav/motion/tracks/limb_path.h"

namespace vantor::tav {

/// Splines the end's two quaternions and the digits at key parameter `u`; also the pitch, where a
/// foot that stays down is pitched. False, with a message and `out` untouched, outside the keys.
bool HandPathSpline(const LimbPath& path, float u, LimbKey& out);

/// The end angles blended linearly at `frame`, then `HandPathSpline`. Nothing for an empty track.
void LimbEvalPoseAt(const LimbPath& path, LimbKey& out, TimeValue frame);

/// The relative quaternion and the angles at fraction `t` from key `from` to key `to`.
void LimbPoseBlend(const LimbPath& path, float t, int from, int to, LimbKey& out);

/// Flips pose quaternions so that each lies in the hemisphere of the key before it.
void LimbPathFixQuatSigns(LimbPath& path);

}  // namespace vantor::tav
