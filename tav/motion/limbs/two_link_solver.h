// Closed-form kinematics of a two-link chain with its base at the origin.
//
// The two links and the line from base to end form a triangle, so the law of cosines gives the
// middle angle and the law of sines the upper link's direction. In space the triangle lies in the
// plane of a given normal; turning that normal about the line swings the knee or elbow.
//
// The middle angle is the interior one, pi when straight. Lengths are those of the first two links.

#pragma once

#include <span>

#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

using LinkLengths = std::span<const float>;

/// A limb stops this far short of straight, in figure units, so its plane is always defined.
inline constexpr double kReachMargin = 0.15;

/// Solves for a target in the plane; one out of reach is pulled in along its direction. A target
/// at the base is reported, and solved as if it lay along x at half reach.
void ikin2(float& angle, LinkLengths len, float x, float y, float& middleX, float& middleY);

/// The chain with its upper link along +x and its lower link turned toward +y.
void KinPlanarForward(float angle, LinkLengths len, float& endX, float& endY, float& middleX,
                      float& middleY);

/// Solves for a target in space. `normal` is first made perpendicular to the target; `quat` is the
/// upper link's frame, x along the link and z the normal.
void KinSolveLimbPlane(float& angle, LinkLengths len, const Vec4& target, Vec4& normal,
                       Vec4& middle, Vec4& quat);

/// The same, with the normal first turned about the target by `swivel`, left-handed.
void KinSolveLimbPlaneSwivel(float& angle, LinkLengths len, const Vec4& target, Vec4& normal,
                             Vec4& middle, float swivel, Vec4& quat);

/// Joints and normal from the middle angle and the upper link's frame.
void KinLimbForward(float angle, LinkLengths len, Vec4& end, Vec4& normal, Vec4& middle,
                    const Vec4& quat);

/// The orientation with its x axis along `x` and its z axis `z`, a unit vector perpendicular to it.
void KinQuatFromAxes(const Vec4& x, const Vec4& z, Vec4& quat);

/// `v`, normalised, under the shortest rotation that carries `from` onto `to`.
void KinRotateByDirectionChange(const Vec4& from, const Vec4& to, const Vec4& v, Vec4& out);

/// Blends the first joint value (with `two`, the second also) and the upper link's orientation.
/// `quatB` is negated in place when that makes the turn shorter. Outputs may be inputs.
void KinBlendJoint(float t, std::span<const float> jointsA, std::span<const float> jointsB,
                   const Vec4& quatA, Vec4& quatB, std::span<float> joints, Vec4& quat, bool two);

/// Makes `v` the unit vector perpendicular to `axis` that is nearest to it; zero when parallel.
void KinOrthogonalize(const Vec4& axis, Vec4& v);

/// The frame whose z axis has this pitch and heading, and whose x axis is level.
void KinPlaneFrame(float pitch, float heading, Mat4& frame);

/// Coordinates of `point` along the first two axes of `frame`.
void KinProjectToPlane(const Vec4& point, const Mat4& frame, float& x, float& y);

/// The rotation of `quat` as a frame at the origin.
void KinQuatFrame(const Vec4& quat, Mat4& frame);

}  // namespace vantor::tav
