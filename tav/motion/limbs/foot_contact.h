// Where a foot touches the ground, and where its ankle must then be.
//
// The candidates are the tips of the toe links and the two heel corners of the sole; the lowest one
// touches. Neither operation writes the `step` of its pivot.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/limbs/limb_record.h"
#include "tav/motion/limbs/pivot_path.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// Sets the foot down in its present orientation, with its lowest point where that point of a flat
/// foot would lie. `offset` is the ankle and `reference` that point, both from the footstep's own
/// point; so is the pivot's position. Leaves `endWorld` at the origin.
void FootGroundContact(LimbRecord& limb, Vec4& offset, Vec4& reference, Pivot& pivot,
                       TimeValue frame);

/// Rolls the foot about the limb's pivot in force and places `endWorld` in figure space. When
/// another point has become lowest, `kept` is false and the pivot moves over to it along the
/// ground. `pivot` may be the limb's own.
void FootFollowPivot(LimbRecord& limb, Pivot& pivot, bool& kept, TimeValue frame);

/// How far below the ankle the foot's lowest point lies. Leaves `endWorld` at the origin.
float FootContactDepth(LimbRecord& limb);

}  // namespace vantor::tav
