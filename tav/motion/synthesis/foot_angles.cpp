/*
 * Derives foot pitch and roll from where the foot lies relative to the hip or leg point.
 * AutoFootPitch measures the reach angle, then scales it by the foot's state with one table for
 * walking and another for running. AutoFootRoll takes a yaw and pitch already chosen, while
 * FootPitchForReach solves separately for the pitch that gives a wanted heel distance. The
 * functions keep no state between calls.
 */
#include "tav/motion/synthesis/foot_angles.h"

#include <cmath>
#include <iterator>

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/tracks/body_heading.h"

namespace vantor::tav {
namespace {

constexpr float kSteepestFoot = 1.5629814f;

/// A planted walking foot stays flat while it is within this angle of the hip.
constexpr float kFlatReach = 0.1f;

// Reach is negative behind the hip, so a backward touch at -0.2 gives -0.3, toes down. A planted
// foot at 0.08 stays flat, but at 0.2 it takes the whole 0.2.
float WalkingPitch(FootState state, float reach, bool forward) {
  constexpr float kBackwardTouchShare = 1.5f;
  constexpr float kSwingPitch = -0.3f;
  switch (state) {
    case FootState::kTouch:
      return forward ? reach : kBackwardTouchShare * reach;
    case FootState::kPlant:
      return std::abs(reach) < kFlatReach ? 0 : reach;
    case FootState::kLift:
      return reach;
    default:
      return kSwingPitch;
  }
}

float RunningPitch(FootState state, float reach) {
  constexpr float kTouchShare = 0.8f, kPlantShare = 0.2f, kLiftShare = 0.85f;
  constexpr float kSwingPitch = -0.65f;
  switch (state) {
    case FootState::kTouch:
      return kTouchShare * reach;
    case FootState::kPlant:
      return kPlantShare * reach;
    case FootState::kLift:
      return kLiftShare * reach;
    default:
      return kSwingPitch;
  }
}

}  // namespace

// The heel runs on a circle about the toe, and must lie on a sphere about the leg point. In the
// circle's plane the two meet on a line, height = intercept + slope × distance behind the toe.
void FootPitchForReach(const Vec4& legPoint, const Vec4& toe, const Vec4& direction,
                       float footLength, float goalDistance, float& angle, float& heelHeight) {
  angle = heelHeight = 0;
  const Vec4 toLeg = legPoint - toe;
  // Both slope and intercept divide by this height; the outputs are already 0.
  if (toLeg.y == 0) return;

  const double bearing = mth_atan2(direction.x, -direction.z);
  const double ahead = std::sin(bearing) * toLeg.x - std::cos(bearing) * toLeg.z;
  const double footSquared = double{footLength} * footLength;
  const double slope = ahead / toLeg.y;
  const double intercept =
      (Dot3(toLeg, toLeg) + footSquared - double{goalDistance} * goalDistance) / (2.0 * toLeg.y);

  const double a = slope * slope + 1;
  const double b = 2 * slope * intercept;
  // Putting the line into behind² + height² = footLength² gives this quadratic. For a leg point 10
  // straight above the toe, a foot of 2 and a squared goal distance of 84, the slope is 0 and the
  // intercept 1, so the heel is 1 high, 1.73 behind, and the angle is 30 degrees.
  const double discriminant = b * b - 4 * a * (intercept * intercept - footSquared);
  if (discriminant >= 0) {
    double behind = (std::sqrt(discriminant) - b) / (2 * a);
    // The root farther behind the toe, the flatter foot, is preferred; the other is tried only
    // when that one puts the heel below the toe.
    if (intercept + slope * behind < 0) behind = (-std::sqrt(discriminant) - b) / (2 * a);
    const auto height = static_cast<float>(intercept + slope * behind);
    if (height < 0) return;
    angle = mth_atan2(height, static_cast<float>(behind));
    heelHeight = height;
  }
  // A heel above or ahead of the toe would give a right angle or more, so it is capped like the
  // case without a solution.
  if (discriminant < 0 || angle > kSteepestFoot) {
    angle = kSteepestFoot;
    heelHeight = footLength;
  }
}

float AutoReachAngle(const FigureRecord& figure, int leg, const Vec4& figureEnd, const Vec4& hip) {
  // Only the ground offset along the body's first axis counts; sideways distance and height drop
  // out.
  const float ahead = Dot3(OnGround(figureEnd - hip), figure.bodyMatrix[0]);
  return mth_atan2(ahead, figure.leg[leg].limbLength);
}

float AutoFootPitch(const FootstepSequence& seq, const FigureRecord& figure, int k, int leg,
                    const Vec4& figureEnd, const Vec4& hip, GaitState gait) {
  if (k >= std::ssize(seq.feetKeys)) return 0;
  const FootKey& key = seq.feetKeys[k];
  const float reach = AutoReachAngle(figure, leg, figureEnd, hip);
  if (gait == GaitState::kFlight) return RunningPitch(key.states[leg], reach);
  return WalkingPitch(key.states[leg], reach, HorizontalForwardAtFrame(figure.path, key.frame));
}

float AutoFootRoll(const Vec4& figureEnd, const Vec4& hip, float limbLength, float yaw,
                   float pitch) {
  LimbPose foot;
  foot.endAngles = {yaw, pitch, 0};
  PoseAnglesToEndQuat(foot);
  // The hip is set at leg length above the ground, so the body's actual height does not affect the
  // roll.
  const Vec4 downLeg = Normalized(figureEnd - Vec4(hip.x, limbLength, hip.z));
  const Vec4 seenFromFoot = TransformDirection(downLeg, RigidInverse(QuatMatrix(foot.endQuat)));
  // In the frame of the unrolled foot, the leg's sideways part is z; when that is 0 and x is
  // positive, no roll is needed.
  return -mth_atan2(seenFromFoot.z, seenFromFoot.x);
}

}  // namespace vantor::tav
