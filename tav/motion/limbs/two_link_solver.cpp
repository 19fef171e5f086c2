/*
 * Converts between the position of a limb's end and its middle angle plus upper-link orientation.
 * To solve, the plane is fixed first, the triangle is solved in that plane's two coordinates, and
 * the middle joint is carried back to space. The forward direction places planar joints by the
 * upper link's frame. Both bend the lower link toward the plane's +y, so a solved angle and
 * quaternion give back the same pose.
 */
#include "tav/motion/limbs/two_link_solver.h"

#include <cmath>
#include <cstdio>

#include "host/geom/assertion.h"
#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

/// The triangle of the two links and the line from base to end.
struct Triangle {
  float atMiddle = kStraightAngle;
  float atBase = 0;
};

Triangle SolveTriangle(double upper, double lower, double distance) {
  // Such a triangle would divide by zero below; the defaults stand for a straight chain.
  if (upper * lower == 0 || distance == 0) return {};

  const double cosine = (lower * lower + upper * upper - distance * distance) / (2 * lower * upper);
  const float atMiddle = mth_acos(static_cast<float>(cosine));
  const float acute = mth_asin(static_cast<float>(std::sin(double{atMiddle}) * lower / distance));

  // A sine cannot tell an angle from its supplement. The one at the base is obtuse exactly when
  // the lower link, which lies opposite, is longer than a right angle would make it.
  const bool obtuse = lower * lower > upper * upper + distance * distance;
  return {atMiddle, obtuse ? kStraightAngle - acute : acute};
}

Vec4 Direction(const Vec4& v) { return {v.x, v.y, v.z, 0}; }

}  // namespace

void ikin2(float& angle, LinkLengths len, float x, float y, float& middleX, float& middleY) {
  // Links of 100 and 100 reach 199.85, so a target 300 away is solved at 199.85 with its bearing
  // unchanged.
  const auto reach = static_cast<float>(len[0] + len[1] - kReachMargin);
  float distance = std::fmin(std::hypot(x, y), reach);
  float bearing = std::atan2(y, x);
  if (!(distance > 0)) {
    std::printf("In ikin2, ZER0 p: gamma set to ZERO p set to 0.5 * (len[0] + len[1])\n");
    assert1(distance > 0);
    bearing = 0;
    distance = reach / 2;
  }

  // No triangle closes when the target is nearer than the difference of the links. Links 100 and
  // 60 at distance 20 give a cosine of 1.1, which is clamped to an angle of 0, and the end lands
  // at 40.
  const Triangle triangle = SolveTriangle(len[0], len[1], distance);
  angle = triangle.atMiddle;
  middleX = len[0] * std::cos(bearing - triangle.atBase);
  middleY = len[0] * std::sin(bearing - triangle.atBase);
}

void KinPlanarForward(float angle, LinkLengths len, float& endX, float& endY, float& middleX,
                      float& middleY) {
  middleX = len[0];
  middleY = 0;
  // The lower link turns by the supplement of the interior angle: at a right angle, links of 100
  // and 100 end at (100, 100).
  endX = len[0] + len[1] * std::cos(kStraightAngle - angle);
  endY = len[1] * std::sin(kStraightAngle - angle);
}

void KinSolveLimbPlane(float& angle, LinkLengths len, const Vec4& target, Vec4& normal,
                       Vec4& middle, Vec4& quat) {
  // Only with a perpendicular normal does the target lie in the plane, so that projecting it loses
  // nothing.
  KinOrthogonalize(target, normal);
  float pitch = 0, heading = 0;
  Vec4ToAngles(pitch, heading, normal);
  Mat4 plane;
  KinPlaneFrame(pitch, heading, plane);
  normal = plane[2];

  Vec4 flatTarget, flatMiddle;
  KinProjectToPlane(target, plane, flatTarget.x, flatTarget.y);
  ikin2(angle, len, flatTarget.x, flatTarget.y, flatMiddle.x, flatMiddle.y);
  middle = flatMiddle * plane;
  KinQuatFromAxes(middle, normal, quat);
}

void KinSolveLimbPlaneSwivel(float& angle, LinkLengths len, const Vec4& target, Vec4& normal,
                             Vec4& middle, float swivel, Vec4& quat) {
  // The caller's normal is overwritten, so passing the result in again adds another `swivel`.
  normal = RotatedAboutAxis(normal, target, swivel);
  KinSolveLimbPlane(angle, len, target, normal, middle, quat);
}

void KinLimbForward(float angle, LinkLengths len, Vec4& end, Vec4& normal, Vec4& middle,
                    const Vec4& quat) {
  Mat4 upperLink;
  KinQuatFrame(quat, upperLink);
  Vec4 flatEnd, flatMiddle;
  KinPlanarForward(angle, len, flatEnd.x, flatEnd.y, flatMiddle.x, flatMiddle.y);
  end = flatEnd * upperLink;
  middle = flatMiddle * upperLink;
  normal = upperLink[2];
}

void KinQuatFromAxes(const Vec4& x, const Vec4& z, Vec4& quat) {
  const Vec4 unitX = Normalized(Direction(x));
  quat = QuatOf({unitX, Normalized(Cross(Direction(z), unitX)), Direction(z), {}});
}

void KinRotateByDirectionChange(const Vec4& from, const Vec4& to, const Vec4& v, Vec4& out) {
  const Vec4 unitFrom = Normalized(from);
  const Vec4 unitTo = Normalized(to);
  // Crossed from `to` to `from` because the rotation about it is left-handed.
  const Vec4 axis = Cross(unitTo, unitFrom);
  const float angle = mth_atan2(Vec4Length(axis), Dot3(unitTo, unitFrom));
  out.SetXyz(Normalized(RotatedAboutAxis(v, axis, angle)));
}

void KinBlendJoint(float t, std::span<const float> jointsA, std::span<const float> jointsB,
                   const Vec4& quatA, Vec4& quatB, std::span<float> joints, Vec4& quat, bool two) {
  quat_align(quatA, quatB);
  quat = Slerp(quatA, quatB, t);
  for (int i = 0; i < (two ? 2 : 1); ++i) joints[i] = mth_lerp_float(jointsA[i], jointsB[i], t);
}

void KinOrthogonalize(const Vec4& axis, Vec4& v) {
  // The double product strips the part along `axis`: for axis (2, 0, 0), the vector (1, 1, 0)
  // becomes (0, 4, 0), then (0, 1, 0).
  v.SetXyz(Normalized(Cross(Cross(axis, v), axis)));
}

void KinPlaneFrame(float pitch, float heading, Mat4& frame) {
  // Pitch comes first because it leaves x alone, and the heading then turns x within the level
  // plane. The other order would tilt it.
  frame = RotationX(pitch) * RotationY(heading);
}

void KinProjectToPlane(const Vec4& point, const Mat4& frame, float& x, float& y) {
  x = Dot3(point, frame[0]);
  y = Dot3(point, frame[1]);
}

void KinQuatFrame(const Vec4& quat, Mat4& frame) { frame = QuatMatrix(quat); }

}  // namespace vantor::tav
