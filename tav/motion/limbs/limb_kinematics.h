// Forward and inverse kinematics of a limb's current posture, in the limb frame.
//
// The posture is held twice: as joint angles with the upper link's orientation, and as an end
// position with the plane's normal. Forward kinematics derives the second from the first, inverse
// kinematics the first from the second. A four-link leg keeps its third link's direction, which
// leaves a two-link problem for the joint above that link.

#pragma once

#include "tav/motion/limbs/limb_record.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// End position, normal and joints from the joint angles and the upper link's orientation.
void LimbForwardKinematics(LimbRecord& limb);

/// Solves for `curpos.pos` in the plane of `curpos.rot`. Out of reach, `pos` becomes the point
/// reached.
void LimbInverseKinematics(LimbRecord& limb);

/// Solves for a point in figure space, seen from the limb's current `base`.
void LimbReachFor(LimbRecord& limb, const Vec4& figurePoint);

/// Turns the plane about the line from base to end, left-handed, and solves.
void LimbSwivel(LimbRecord& limb, float angle);

/// The same from a normal along +z, solved as a two-link limb whatever its mode.
void LimbSetSwivel(LimbRecord& limb, float angle);

/// The plane's turn about the line from base to end, from where the hand or foot points.
/// Normalises `curpos.rot`.
float LimbSwivelAngle(LimbRecord& limb);

/// Takes the two link lengths, the normal and the middle angle from the joints `P`.
void LimbFromJointPositions(LimbRecord& limb);

/// The wrist or ankle in figure space.
void LimbEndJointInFigure(const LimbRecord& limb, Vec4& out);

/// Appends the third link to a two-link forward solution.
void LimbFourLinkForward(LimbRecord& limb);

/// Solves a four-link leg; `middle` and `ankle` are the ends of its first two links.
void LimbFourLinkInverse(LimbRecord& limb, Vec4& middle, Vec4& ankle);

/// Unit direction of the third link. While motion is synthesised it is derived from the reach.
Vec4 LimbFourLinkFootDirection(LimbRecord& limb);

/// Aims the third link `angle` away from the lower link of a two-link solution for the same end.
void LimbFootDirectionFromReach(LimbRecord& limb, float angle);

/// Brings the third link's direction into the limb's plane, and returns it.
Vec4 LimbFootDirectionInPlane(LimbRecord& limb);

}  // namespace vantor::tav
