/*
 * Moves a figure's pose between its current values and the stored figure-mode copies. Storing also
 * expresses the pelvis offset, less the spine's balance, in the body's own space as bodyOffset;
 * applying turns that back into a pelvis offset and then places the limbs. Both go through
 * CopyPose and PoseTrunk, so the two directions stay inverse to each other.
 */
#include "tav/motion/files/figure_pose.h"

#include <algorithm>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

enum class Direction { kStore, kApply };

/// Copies every value that comes as a current and stored pair, one way or the other.
void CopyPose(FigureRecord& figure, Direction direction) {
  // The copy functions take the target first, so the direction only decides which of the pair is
  // passed first.
  const auto copy = [direction](auto& copyKey, auto& current, auto& stored) {
    direction == Direction::kStore ? copyKey(stored, current) : copyKey(current, stored);
  };
  copy(CopyHorizontalKey, figure.horizKey, figure.horizKeyStored);
  copy(CopyBodyRotKey, figure.rotKey, figure.rotKeyStored);
  copy(CopyHeadPathKey, figure.headKey, figure.headKeyStored);
  copy(CopyFloatKey, figure.pelvisAngle, figure.pelvisAngleStored);
  copy(CopyChainKey, figure.neck.values, figure.neck.storedValues);
  copy(CopyChainKey, figure.spine.values, figure.spine.storedValues);
  if (figure.hasTail) copy(CopyChainKey, figure.tail.values, figure.tail.storedValues);
  for (LimbRecord& leg : figure.leg) copy(CopyLimbKey, leg.curpos, leg.storedPose);
  for (LimbRecord& arm : figure.Arms()) copy(CopyLimbKey, arm.curpos, arm.storedPose);
}

/// Places the body and its spine as in figure mode. Returns the share of the pelvis offset that
/// balances the spine's lean.
Vec4 PoseTrunk(FigureRecord& figure) {
  // The body matrix is filled before the spine is attached and its frames updated, since the
  // balance is taken from the spine's resulting centre.
  QuatToMat4(figure.rotKey.quat, figure.bodyMatrix);
  figure.bodyMatrix.SetOrigin(figure.horizKey.position);
  AttachChain(figure, figure.spine);
  ChainUpdateFrames(figure.spine, /*absolute=*/true);
  return OnGround(figure.spine.centre) * (figure.figureScale * kUpperBodyMass);
}

}  // namespace

void ClearChainOffsets(ChainRecord& chain) {
  std::fill_n(chain.values.begin(), chain.valueCount, 0.f);
}

void StoreFigurePose(FigureRecord& figure, bool& bodyMoved) {
  const Vec4 before = figure.bodyOffset;
  CopyPose(figure, Direction::kStore);
  const Vec4 balance = PoseTrunk(figure);
  // For an unturned body with a pelvis offset of 5 along one axis and a balance of 2, this stores
  // 3; ApplyFigurePose adds the 2 again and gets 5.
  figure.bodyOffset =
      TransformDirection(figure.pelvisOffset - balance, RigidInverse(figure.bodyMatrix));
  figure.bodyOffset.w = 0;
  // The comparison is exact, so even a rounding difference counts as a move.
  bodyMoved = figure.bodyOffset.Xyz() != before.Xyz();

  // Clearing waits until CopyPose has saved these values, or zeros would be stored in their place.
  for (ChainRecord* chain : {&figure.tail, &figure.spine, &figure.neck}) ClearChainOffsets(*chain);
  for (LimbRecord& arm : figure.arm) arm.curpos.clavicleAngles = {};
}

void ApplyFigurePose(FigureRecord& figure) {
  CopyPose(figure, Direction::kApply);
  AniRotatePelvis(figure, 0);
  const Vec4 balance = PoseTrunk(figure);
  figure.bodyOffset.w = 0;
  // Only x, y and z are replaced; the offset keeps its w.
  figure.pelvisOffset.SetXyz(balance + TransformDirection(figure.bodyOffset, figure.bodyMatrix));

  for (LimbRecord& leg : figure.leg) {
    AttachLeg(figure, leg);
    LimbForwardKinematics(leg);
  }
  for (LimbRecord& arm : figure.Arms()) LimbForwardKinematics(arm);
  // This follows the arms' kinematics and is left out for a figure without arms.
  if (figure.numArms > 0) AniUpdateClavicles(figure);
}

}  // namespace vantor::tav
