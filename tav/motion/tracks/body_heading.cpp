/*
 * Compares where the body goes with where it faces. The velocity comes from the route and the
 * facing from the turning quaternions; their dot product decides the stored forward flags and
 * scales the lean. The flags go stale when either track changes, so they must be marked again
 * before `HorizontalForwardAtFrame` is asked.
 */
#include "tav/motion/tracks/body_heading.h"

#include <numbers>

#include "tav/motion/math/angles.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/tracks/horizontal_shaping.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

constexpr float kForwardCosine = 0.5f;
constexpr double kFullLean = std::numbers::pi / 4;
constexpr double kFullSpeedInLegs = 0.1;

// Like the centripetal force, the lean grows with the square of the speed. It changes sign when the
// body goes backward, and vanishes when it goes sideways.
float LeanAt(const HorizontalPath& path, const BodyRotPath& turning, TimeValue time,
             float legLength) {
  Vec4 velocity;
  const double speed = HorizontalVelocityAt(path, time, velocity);
  const double fullSpeed = kFullSpeedInLegs * legLength;
  // At half of full speed the share is 0.5 and the lean a quarter. A leg length of 0 takes the
  // other branch, so nothing is divided by it.
  const double share = speed < fullSpeed ? speed / fullSpeed : 1;
  const double alignment = Dot3(Normalized(velocity), BodyRotFacingAt(turning, time));
  const float lean = HorizontalLeanAngle(path, GraphKeyIndexAtFrame(path.graph, time), velocity);
  return static_cast<float>(alignment * share * share * lean);
}

}  // namespace

Vec4 BodyRotFacingAt(const BodyRotPath& turning, TimeValue time) {
  Vec4 rotation;
  if (!turning.Empty())
    BodyRotPathQuatSpline(turning, GraphUAtFrame(turning.graph, time), rotation);
  // Flattening before normalizing keeps lean and pitch from shortening the direction, so the dot
  // products above and below are true cosines.
  return Normalized(OnGround(QuatMatrix(rotation)[0]));
}

bool HorizontalMovesForwardAt(const HorizontalPath& path, const BodyRotPath& turning,
                              TimeValue time) {
  if (time <= kNominalTicksPerFrame) return false;
  Vec4 velocity;
  HorizontalVelocityAt(path, time, velocity);
  return Dot3(BodyRotFacingAt(turning, time), Normalized(velocity)) >= kForwardCosine;
}

void MarkHorizontalKeysForward(HorizontalPath& path, const BodyRotPath& turning) {
  for (int i = 0; i < path.Count(); ++i) {
    path.keys[i].forward = HorizontalMovesForwardAt(path, turning, path.Frame(i));
  }
}

bool HorizontalForwardAtFrame(const HorizontalPath& path, TimeValue time) {
  return !path.Empty() && path.Clamped(GraphIndexAfterFrame(path.graph, time)).forward;
}

float HorizontalLeanAngle(const HorizontalPath& path, int key, const Vec4& velocity) {
  if (key <= 0 || key >= path.Count() - 1) return 0;
  const Vec4& before = path.keys[key - 1].position;
  const Vec4& here = path.keys[key].position;
  const Vec4& after = path.keys[key + 1].position;
  // The sum of the unit directions to both neighbours bisects the corner, however far away each
  // is. Coming along +x and leaving along +z, it points to (-1, 0, 1); a velocity along (1, 0, 1)
  // is square to that, so the sine is -1 and the lean positive.
  const Vec4 inward =
      Normalized(Normalized(OnGround(before - here)) + Normalized(OnGround(after - here)));
  const float sine = Cross(Normalized(OnGround(velocity)), inward).y;  // Positive in a left turn.
  return static_cast<float>(-mth_asin(sine) * TurnFraction(before, here, after) * kFullLean);
}

void ComputeBodyRotLean(const HorizontalPath& path, BodyRotPath& turning, float legLength) {
  if (turning.Empty()) return;
  const int last = turning.Count() - 1;
  turning.keys.front().rot.x = turning.keys.back().rot.x = 0;
  // The facing is read from the quaternions, so they change only when every lean is known.
  for (int i = 1; i < last; ++i) {
    turning.keys[i].rot.x = LeanAt(path, turning, turning.Frame(i), legLength);
  }
  for (int i = 1; i < last; ++i) BodyRotKeyRotToQuat(turning.keys[i]);
  FixBodyRotQuatSigns(turning);
}

}  // namespace vantor::tav
