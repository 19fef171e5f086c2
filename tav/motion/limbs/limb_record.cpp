#include "tav/motion/limbs/limb_record.h"

#include <cmath>

#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/math/affine.h"
#include "tav/motion/math/euler.h"

namespace vantor::tav {
namespace {

constexpr float kRestBend = 0.2f;       // Of a knee or elbow at rest.
constexpr float kThirdLinkBend = 0.3f;  // Of a four-link leg's third link.
constexpr float kRestSag = 5;           // How much lower than its full length a limb's base rests.
constexpr Vec4 kPlaneNormal{0, 0, 1, 0};

// The posture of a new limb, and of one whose pose is reset: its middle joint a radian short of
// straight and its upper link turned some 150 degrees about z.
constexpr float kNewMiddleJoint = kStraightAngle - 1;
constexpr Vec4 kNewUpperQuat{-0.012077f, 0.043774f, 0.971209f, -0.233861f};

void SetBentPosture(LimbKey& key) {
  key.jnt[0] = kNewMiddleJoint;
  key.jnt[1] = kThirdLinkBend;
  key.rot = kPlaneNormal;
  key.upperQuat = kNewUpperQuat;
}

// Both hang along -x. A thigh leans forward by half the knee's bend, which keeps the ankle under
// the hip; an arm is turned over instead, so that its elbow points back.
Vec4 RestUpperQuat(LimbKind kind) {
  if (!IsLeg(kind)) return {0, 1, 0, 0};
  const float halfTurn = kRightAngle + kRestBend / 4;
  return {0, 0, std::sin(halfTurn), std::cos(halfTurn)};
}

}  // namespace

LimbRecord::LimbRecord() { SetBentPosture(curpos); }

void LimbInitKind(LimbRecord& limb, LimbKind kind) {
  const bool right = kind == LimbKind::kRightLeg || kind == LimbKind::kRightArm;
  limb.end.sideFlag = right ? kRight : kLeft;
  limb.end.isLeg = IsLeg(kind);
  limb.end.relativeFrame = {};
  limb.curpos.pose.relativeEndQuat = IsLeg(kind) ? QuatQuarterTurnZ() : Vec4{};
}

void LimbResetPose(LimbRecord& limb) {
  SetBentPosture(limb.curpos);
  LimbForwardKinematics(limb);
}

void LimbInitRest(LimbRecord& limb, float x, float z, LimbKind kind) {
  limb.curpos.jnt[0] = kStraightAngle - kRestBend;
  limb.curpos.jnt[1] = kThirdLinkBend;
  limb.curpos.upperQuat = RestUpperQuat(kind);

  // The limb frame's x is the body's up, and its y the body's forward.
  limb.restBase = RotationYZX(0, 0, kStraightAngle) * AxisRotation(kUnitZ, kRightAngle);
  limb.restBase.SetOrigin({x, limb.limbLength - kRestSag + limb.baseLift, z});

  LimbForwardKinematics(limb);
  for (int i = 0; i + 1 < kMaxLimbLinks; ++i) LimbInitLink(limb, i);
}

void LimbInitLink(LimbRecord& limb, int index) {
  limb.links[index].length = limb.len[index];
  LimbLinkFrame(limb, index);
  LimbLinkUpdateScale(limb.links[index]);
}

void LimbLinkFrame(LimbRecord& limb, int index) {
  Mat4 frame;
  mth_normalize_vec(limb.P[index + 1] - limb.P[index], frame[0]);
  mth_normalize_vec(limb.curpos.rot, frame[2]);
  mth_normalize_vec(Cross(frame[0], frame[2]), frame[1]);
  frame.SetOrigin(limb.P[index]);
  limb.links[index].frame = frame;
}

void LimbLinkUpdateScale(LimbLink& link) {
  link.scale = Scaling(link.length, link.size1, link.size2);
  link.volume = link.length * link.size1 * link.size2;
}

void LimbLinkSetWorld(LimbLink& link, const Mat4& world) { link.world = world; }

}  // namespace vantor::tav
