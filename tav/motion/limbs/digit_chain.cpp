/*
 * Poses fingers and toes by chaining link matrices outwards from a base turn, and edits the pose
 * and base frame that feed this. `DigitChainForward` accumulates the links in `running`, carries
 * each tip through `worldBase` and notes the lowest one. It updates bends but not scale matrices,
 * which must be rebuilt whenever a length or size changes.
 */
#include "tav/motion/limbs/digit_chain.h"

#include <cmath>

#include "tav/motion/math/euler.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

bool IsAxis(int axis) { return kDigitTurnX <= axis && axis <= kDigitTurnZ; }

void TurnAboutOwnAxis(Vec4& quat, int axis, float angle) {
  Vec4 angles;
  angles[axis] = angle;
  quat_rotate_euler(quat, angles);
}

}  // namespace

void DigitChainForward(DigitChain& chain, Vec4& lowest, Vec4& lowestLocal, int& index,
                       const DigitPose& pose) {
  chain.running = QuatMatrix(pose.quat);
  for (int i = 0; i < chain.linkCount; ++i) {
    DigitLink& link = chain.links[i];
    // The base quaternion already turns the first link, so its own angle is 0 and `joints[0]`
    // bends the second.
    DigitLinkSetAngle(link, i == 0 ? 0 : pose.joints[i - 1]);
    chain.running = link.local * chain.running;
    chain.linkWorld = chain.running * chain.worldBase;
    DigitLinkSetWorld(link, chain.linkWorld);
    // The first link sets the outputs unconditionally, so what the caller passed in is not
    // compared. The strict test keeps the earlier link on a tie.
    if (i == 0 || chain.linkWorld.Origin().y < lowest.y) {
      lowest = chain.linkWorld.Origin();
      lowestLocal = chain.running.Origin();
      index = i;
    }
  }
}

void DigitChainReset(DigitChain& chain) {
  chain.baseFrame = {};
  chain.worldBase = {};
  // `linkCount`, lengths and sizes must be set beforehand, since only links in use are initialised
  // and their scale matrices are built here.
  for (DigitLink& link : chain.Links()) DigitLinkInit(link, 0);
}

void LimbRotateDigitBase(DigitChain& chain, int axis, float angle) {
  if (!IsAxis(axis)) return;
  Vec4 turn;
  TurnAboutOwnAxis(turn, axis, angle);
  // Multiplying from the left applies the new turn first, so it is about the base's own axis and
  // leaves the origin in place.
  chain.baseFrame = QuatMatrix(turn) * chain.baseFrame;
}

void DigitLinkInit(DigitLink& link, float angle) {
  link.twistSine = 0;
  link.twistCosine = 1;
  // `DigitLinkSetAngle` keeps the z components that it finds, so the matrix has to be reset before
  // the call.
  link.local = {};
  DigitLinkSetAngle(link, angle);
  DigitLinkUpdateScale(link);
}

void DigitLinkSetAngle(DigitLink& link, float angle) {
  const float cosine = std::cos(angle);
  const float sine = std::sin(angle);
  link.local[0].SetXyz({cosine, sine, link.local[0].z});
  link.local[1].SetXyz({-link.twistCosine * sine, link.twistCosine * cosine, link.local[1].z});
  link.local[2].SetXyz({link.twistSine * sine, -link.twistSine * cosine, link.local[2].z});
  // The tip lies on a circle about the joint: a length of 2 bent by a quarter turn puts it at
  // about (0, 2, 0).
  link.local.SetOrigin({link.length * cosine, link.length * sine, 0});
}

void DigitLinkSetWorld(DigitLink& link, const Mat4& world) { link.world = world; }

void DigitLinkUpdateScale(DigitLink& link) {
  link.scale = Scaling(link.length, link.size1, link.size2) * Translation(-link.length, 0, 0);
}

void DigitPoseAdjust(DigitPose& pose, int channel, float amount) {
  // Channel 4 becomes joint 1, which bends the third link.
  const int joint = channel - kDigitFirstJoint;
  if (IsAxis(channel)) {
    TurnAboutOwnAxis(pose.quat, channel, amount);
  } else if (0 <= joint && joint < kMaxDigitLinks) {
    pose.joints[joint] += amount;
  }
}

void DigitPoseReset(DigitPose& pose) { pose.quat = {}; }

}  // namespace vantor::tav
