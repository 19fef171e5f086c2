/*
 * Solves a limb in its own frame, with `P[0]` at the origin. The inverse pass turns `pos` and
 * `rot` into joint angles and `upperQuat`; the forward pass turns those back into `pos`, `rot` and
 * the joints `P`. For a four-link leg the third link's direction is settled first, its length is
 * taken off the end, and the first two links are solved for the ankle that remains. The steps hand
 * results on through `curpos` and `P`, so their order matters.
 */
#include "tav/motion/limbs/limb_kinematics.h"

#include <array>

#include "tav/motion/footsteps/step_synthesis.h"
#include "tav/motion/limbs/two_link_solver.h"
#include "tav/motion/math/affine.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

/// Angle between the lower and the third link of a four-link leg in generated motion.
constexpr float kGeneratedThirdLinkBend = 0.3f;

bool HasKnownMode(const LimbRecord& limb) {
  return limb.mode == LimbMode::kTwoLink || limb.mode == LimbMode::kFourLink;
}

void SetJoints(LimbRecord& limb, const Vec4& middle, const Vec4& end) {
  limb.P[0] = {};
  limb.P[1] = middle;
  limb.P[2] = end;
}

/// Solves the first two links for `target`, and returns the joint between them.
Vec4 SolveTwoLinks(LimbRecord& limb, const Vec4& target) {
  LimbKey& key = limb.curpos;
  Vec4 middle;
  KinSolveLimbPlane(key.jnt[0], limb.len, target, key.rot, middle, key.upperQuat);
  return middle;
}

void SolveFourLinks(LimbRecord& limb) {
  Vec4 middle, ankle;
  LimbFourLinkInverse(limb, middle, ankle);
  SetJoints(limb, middle, ankle);
  limb.P[3] = limb.curpos.pos;
}

void SwivelTwoLinks(LimbRecord& limb, float angle) {
  LimbKey& key = limb.curpos;
  Vec4 middle;
  KinSolveLimbPlaneSwivel(key.jnt[0], limb.len, key.pos, key.rot, middle, angle, key.upperQuat);
  SetJoints(limb, middle, key.pos);
}

void StoreThirdLinkDirection(LimbKey& key, const Vec4& direction) {
  Vec4ToAngles(key.jnt[2], key.jnt[3], direction);
}

}  // namespace

void LimbForwardKinematics(LimbRecord& limb) {
  if (!HasKnownMode(limb)) return;
  LimbKey& key = limb.curpos;
  Vec4 middle;
  KinLimbForward(key.jnt[0], limb.len, key.pos, key.rot, middle, key.upperQuat);
  // In a four-link leg `pos` is still the ankle at this point. The joints must be stored before
  // the third link is added, since that step reads the lower link from `P[1]` and `P[2]`.
  SetJoints(limb, middle, key.pos);
  if (LimbIsFourLink(limb)) LimbFourLinkForward(limb);
}

void LimbInverseKinematics(LimbRecord& limb) {
  if (!HasKnownMode(limb)) return;
  if (LimbIsFourLink(limb)) {
    SolveFourLinks(limb);
  } else {
    SolveTwoLinks(limb, limb.curpos.pos);
  }
  // Replaces the requested `pos` by the one that the solved angles give, so both forms of the
  // posture agree even when the target was out of reach.
  LimbForwardKinematics(limb);
}

void LimbReachFor(LimbRecord& limb, const Vec4& figurePoint) {
  limb.baseInverse = RigidInverse(limb.base);
  limb.curpos.pos = TransformPoint(figurePoint, limb.baseInverse);
  LimbInverseKinematics(limb);
}

void LimbSwivel(LimbRecord& limb, float angle) {
  SwivelTwoLinks(limb, angle);
  // The first pass turned the plane as if two links reached the end. This solve keeps the turned
  // normal and brings the third link into its plane.
  if (LimbIsFourLink(limb)) SolveFourLinks(limb);
}

void LimbSetSwivel(LimbRecord& limb, float angle) {
  limb.curpos.rot = {0, 0, 1, 0};
  SwivelTwoLinks(limb, angle);
}

float LimbSwivelAngle(LimbRecord& limb) {
  LimbKey& key = limb.curpos;
  const Vec4 pointing =
      TransformDirection(QuatMatrix(key.pose.relativeEndQuat)[1], RigidInverse(limb.restBase));
  const Vec4 axis = Normalized(key.pos);
  const Vec4 unswivelled = Cross(pointing - Dot3(pointing, axis) * axis, axis);

  Vec4Normalize(key.rot);
  const Vec4 turn = Cross(unswivelled, key.rot);
  // A right-handed turn about the axis counts as negative. With the axis along +x, `unswivelled`
  // along +z and `rot` along +y, the cross product points along -x, so the sine is positive, the
  // cosine 0 and the result a positive quarter turn.
  const float sine = Dot3(turn, axis) > 0 ? -Vec4Length(turn) : Vec4Length(turn);
  return mth_atan2(sine, Dot3(unswivelled, key.rot));
}

void LimbFromJointPositions(LimbRecord& limb) {
  std::array<Vec4, 2> along;
  for (int i = 0; i < 2; ++i) {
    along[i] = limb.P[i + 1] - limb.P[i];
    LimbLink& link = limb.links[i];
    limb.len[i] = link.length = mth_normalize_vec(along[i], along[i]);
    link.scale = Scaling(link.length, link.size1, link.size2);
  }
  mth_normalize_vec(Cross(along[0], along[1]), limb.curpos.rot);
  // This is the inner angle, so a straight limb gives pi. Joints at (0,0,0), (3,0,0) and (3,4,0)
  // give lengths 3 and 4, a normal along +z and a quarter turn here. `pos` and `upperQuat` are not
  // updated.
  limb.curpos.jnt[0] = mth_angle_between_vec(along[1], -along[0]);
}

void LimbEndJointInFigure(const LimbRecord& limb, Vec4& out) {
  Vec4 joint;
  if (HasKnownMode(limb)) joint.SetXyz(limb.P[LimbIsFourLink(limb) ? 3 : 2]);
  out = joint * limb.base;
}

void LimbFourLinkForward(LimbRecord& limb) {
  LimbKey& key = limb.curpos;
  const Vec4 direction = RotatedAboutAxis(Normalized(limb.P[2] - limb.P[1]), key.rot, key.jnt[1]);
  StoreThirdLinkDirection(key, direction);
  // Expects `pos` at the ankle; a second call without a new two-link pass would add the third link
  // twice.
  key.pos += limb.len[2] * direction;
  limb.P[3] = key.pos;
}

void LimbFourLinkInverse(LimbRecord& limb, Vec4& middle, Vec4& ankle) {
  LimbKey& key = limb.curpos;
  const Vec4 third = LimbFourLinkFootDirection(limb);
  ankle = key.pos - limb.len[2] * third;
  middle = SolveTwoLinks(limb, ankle);

  const Vec4 lower = Normalized(ankle - middle);
  const float bend = mth_acos(Dot3(lower, third));
  // The arc cosine carries no sign, so the side comes from the normal. `LimbFourLinkForward` turns
  // the lower link by this angle about the same normal, so the two must agree on the sense.
  key.jnt[1] = Dot3(Cross(lower, third), key.rot) < 0 ? bend : -bend;
}

Vec4 LimbFourLinkFootDirection(LimbRecord& limb) {
  // The synthesised direction is passed on through `jnt[2]` and `jnt[3]`, which the next call
  // reads; otherwise that call uses the direction already stored there.
  if (StepSynthesisActive) LimbFootDirectionFromReach(limb, kGeneratedThirdLinkBend);
  return LimbFootDirectionInPlane(limb);
}

void LimbFootDirectionFromReach(LimbRecord& limb, float angle) {
  LimbKey& key = limb.curpos;
  Vec4 lower = key.pos - SolveTwoLinks(limb, key.pos);
  KinOrthogonalize(key.rot, lower);
  StoreThirdLinkDirection(key, Normalized(RotatedAboutAxis(lower, key.rot, angle)));
}

Vec4 LimbFootDirectionInPlane(LimbRecord& limb) {
  LimbKey& key = limb.curpos;
  Vec4 direction;
  Vec4FromAngles(key.jnt[2], key.jnt[3], direction);
  // The normal is made perpendicular to the line to the end first, because the direction is then
  // fitted to that corrected normal.
  KinOrthogonalize(key.pos, key.rot);
  KinOrthogonalize(key.rot, direction);
  StoreThirdLinkDirection(key, direction);
  return direction;
}

}  // namespace vantor::tav
