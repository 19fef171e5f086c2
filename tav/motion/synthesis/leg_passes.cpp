/*
 * Revises leg keys that already exist, changing their poses but adding and removing none. Most
 * passes go through the leg's current values: a key is copied into curpos or evaluated there,
 * altered, solved where the reach or swivel changed, and copied back. The current pose is
 * therefore scratch space and holds the last key handled afterwards.
 */
#include "tav/motion/synthesis/leg_passes.h"

#include <numbers>

#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/hand_path.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/tracks/key_times.h"

namespace vantor::tav {
namespace {

/// The heel rises this many times as far as the toes bend.
constexpr float kPitchOverToeBend = 1.5f;

/// The third link of a four-link leg at rest: its bend, pitch and heading.
constexpr float kRestingBend = 0.3f;
constexpr float kRestingPitch = -0.2f;
constexpr float kRestingHeading = -1.57f;

Mat4 BodyRotationAt(const FigureRecord& figure, TimeValue t) {
  Vec4 quat;
  Mat4 rotation;
  // Without rotation keys there is nothing to evaluate at t, so the current body matrix serves for
  // all times.
  if (figure.rotPath.Empty()) return figure.bodyMatrix;
  BodyRotMatrixAt(figure.rotPath, GraphUAtFrame(figure.rotPath.graph, t), quat, rotation);
  return rotation;
}

}  // namespace

void AutoOrientSupportFeet(FigureRecord& figure, TimeValue a, TimeValue b) {
  for (const int side : kSides) {
    LimbRecord& leg = figure.leg[side];
    for (const int k : KeysWithin(leg.path.graph, a, b)) {
      const TimeValue t = leg.path.Frame(k);
      // Asks the footsteps, not the key's own state, whether the foot is down at this time.
      if (!IsGrounded(FootLegPhaseAt(figure.steps, side, t))) continue;
      CopyLimbPose(leg.curpos.pose, leg.path.keys[k].pose);
      leg.curpos.pose.endAngles[kEndHeading] = FootTurnAt(figure.steps, side, t);
      LimbUpdateEndOrientation(leg, BodyRotationAt(figure, t));
      CopyLimbPose(leg.path.keys[k].pose, leg.curpos.pose);
    }
    // The orientations were recomputed key by key, so neighbouring quaternions may have come out
    // with opposite signs.
    LimbPathFixQuatSigns(leg.path);
  }
}

void AutoRollToes(FigureRecord& figure) {
  for (LimbRecord& leg : figure.Legs()) {
    for (LimbKey& key : leg.path.keys) {
      const float pitch = key.pose.endAngles[kEndPitch];
      if (pitch >= 0) continue;
      // A pitch of -0.6 curls the digits by 0.6 / 1.5 = 0.4. Only the digit poses go back into the
      // key.
      LimbCurlDigits(leg, -pitch / kPitchOverToeBend);
      CopyDigitPoses(key.pose, leg.curpos.pose);
    }
  }
}

void AutoScaleLegKeys(FigureRecord& figure, float factor) {
  for (LimbRecord& leg : figure.Legs()) {
    for (LimbKey& key : leg.path.keys) {
      // Restarts the solver from the resting joint values, keeping only the first joint of the
      // key.
      key.jnt = {key.jnt[0], kRestingBend, kRestingPitch, kRestingHeading};
      CopyLimbKey(leg.curpos, key);
      // The factor applies to the stored reach, so repeated calls multiply: 2 and then 2 again
      // gives four times the reach.
      leg.curpos.pos *= factor;
      LimbInverseKinematics(leg);
      CopyLimbKey(key, leg.curpos);
    }
  }
}

void AutoRebuildLegKeys(FigureRecord& figure) {
  for (LimbRecord& leg : figure.Legs()) {
    for (int k = 0; k < leg.path.Count(); ++k) {
      AniEvaluateLegsAndBody(figure, leg.path.Frame(k), Placement::kStoredPivots);
      LimbSetSwivel(leg, std::numbers::pi_v<float>);
      LimbInverseKinematics(leg);
      CopyLimbKey(leg.path.keys[k], leg.curpos);
    }
  }
}

void AutoStoreSwivelAngles(FigureRecord& figure) {
  for (LimbRecord& leg : figure.Legs()) {
    for (LimbKey& key : leg.path.keys) {
      CopyLimbKey(leg.curpos, key);
      // The angle is read from the current pose, so the key must be copied there first.
      key.swivel = LimbSwivelAngle(leg);
    }
  }
}

}  // namespace vantor::tav
