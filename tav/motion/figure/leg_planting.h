// Putting feet on their footsteps, and standing the body on those feet.
//
// A supporting leg is posed from the ground up: the footstep and the foot's orientation fix the
// ankle, and inverse kinematics joins it to the hip. The body's height follows in the same way,
// from how far each supporting leg is keyed to extend.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// How a supporting foot finds its place.
enum class Placement {
  kGroundContact = 0,  ///< Set down afresh on its footstep. Needs no pivots.
  kStoredPivots = 1,   ///< Rolled about the leg's stored pivot for that time.
  kRunningPivot = 2,   ///< Set down at a touch, then rolled on from the frame evaluated before.
};

/// Places the foot of leg `side`, puts its ankle in `ankle` (figure space) and solves the leg.
/// `pivot`, `kept` and `ankle` may be members of that leg.
void AniPlantLeg(FigureRecord& figure, int side, TimeValue frame, Placement kind, Pivot& pivot,
                 bool& kept, Vec4& ankle);

/// The footstep's point at `frame`, and the offset from it to the ankle.
void AniFootTarget(LimbRecord& leg, const FootstepSequence& steps, TimeValue frame, FootState state,
                   int side, Placement kind, Pivot& pivot, bool& kept, Vec4& stepPoint,
                   Vec4& contactOffset);

/// Turns a foot's orientation and offset with the slope of its footstep. Nothing for a leg without
/// one.
void AniTiltFootToStep(const FootstepSequence& steps, LimbPose& pose, const Mat4& bodyMatrix,
                       Vec4& contactOffset, int side, TimeValue frame);

/// Takes the leg's figure-space end from its keys, whenever `kind` sets the foot down afresh.
void AniLoadLegKeyEnd(FigureRecord& figure, int side, TimeValue frame, Placement kind);

/// Hangs both legs from the body and plants those in support. None is planted in a freeform span,
/// without footsteps, or while a footstep has no keys.
void AniPinLegs(FigureRecord& figure, TimeValue frame, Placement kind);

/// Sets the body's height from the supporting legs: of two, from the one farther forward; of none,
/// from the keyed height.
void AniBodyHeightFromLegs(FigureRecord& figure, TimeValue frame, Placement kind);

/// The same, taking the lower of two heights, which also becomes the current keyed height.
void AniBodyHeightLowest(FigureRecord& figure, TimeValue frame, Placement kind);

/// The pitch (0 or negative) that raises the heel enough for the leg to have its keyed extension.
void AniFootPitchLimit(FigureRecord& figure, int side, TimeValue frame, float& limit,
                       Placement kind);

}  // namespace vantor::tav
