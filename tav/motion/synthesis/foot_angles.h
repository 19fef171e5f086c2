// How a foot meets the ground: heel first ahead of the hip, on its toes behind it.
//
// Angles are radians; a positive pitch raises the toes. Points are in figure space.

#pragma once

#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// The angle by which a foot that points along `direction` must rise about `toe` for its heel,
/// `footLength` behind, to lie `goalDistance` from `legPoint`. Just short of upright when no angle
/// does; 0 when the heel would have to sink, or `legPoint` is level with the toe.
void FootPitchForReach(const Vec4& legPoint, const Vec4& toe, const Vec4& direction,
                       float footLength, float goalDistance, float& angle, float& heelHeight);

/// How far the foot lies ahead of the hip, as an angle over the leg's length.
float AutoReachAngle(const FigureRecord& figure, int leg, const Vec4& figureEnd, const Vec4& hip);

/// The foot's pitch at foot key `k`: a share of the reach angle on the ground, toes down in the
/// air, and 0 past the last key.
float AutoFootPitch(const FootstepSequence& seq, const FigureRecord& figure, int k, int leg,
                    const Vec4& figureEnd, const Vec4& hip, GaitState gait);

/// The sideways roll that puts a foot of this yaw and pitch in line with its leg.
float AutoFootRoll(const Vec4& figureEnd, const Vec4& hip, float limbLength, float yaw,
                   float pitch);

}  // namespace vantor::tav
