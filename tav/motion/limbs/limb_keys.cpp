/*
 * Fills `curpos` from the keys around a frame, and renews key positions by forward kinematics.
 * State and end lock are chosen by rule from the two neighbouring keys, while the foot pose is
 * interpolated. `KeyPairAt` needs a non-empty graph, so its callers check for an empty track
 * first.
 */
#include "tav/motion/limbs/limb_keys.h"

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/limbs/hand_path.h"
#include "tav/motion/limbs/key_pair.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/limbs/two_link_solver.h"

namespace vantor::tav {
namespace {

FootState LimbStateAt(const LimbPath& path, const KeyPair& pair) {
  const FootState from = path.keys[pair.current].state;
  const FootState to = path.keys[pair.next].state;
  if (pair.onKey) return from;
  // Lift followed directly by touch is a swing with no key in the air. It is caught here because
  // `StateBetween` asks only whether both ends are grounded.
  const bool swingWithoutKey = from == FootState::kLift && to == FootState::kTouch;
  return swingWithoutKey ? FootState::kTrans : StateBetween(from, to);
}

EndLock EndLockAt(const LimbPath& path, const KeyPair& pair) {
  const EndLock from = path.keys[pair.current].endLock;
  if (pair.onKey) return from;
  const bool bound = from == EndLock::kObject && path.keys[pair.next].endLock == EndLock::kObject;
  return bound ? EndLock::kObject : EndLock::kBody;
}

}  // namespace

void LimbEvalStates(LimbRecord& limb, const FigureRecord& figure, TimeValue frame) {
  const LimbPath& path = limb.path;
  if (path.Empty()) return;
  const KeyPair pair = KeyPairAt(path.graph, frame);
  // A freeform span overrides the state alone; gait state and end lock still come from the keys.
  limb.curpos.state =
      AniInFreeformSpan(figure, frame) ? FootState::kTrans : LimbStateAt(path, pair);
  limb.curpos.gaitState =
      GaitStateBetween(path.keys[pair.current].gaitState, path.keys[pair.next].gaitState);
  limb.curpos.endLock = EndLockAt(path, pair);
}

void LimbEvalEndLock(LimbRecord& limb, TimeValue frame) {
  if (limb.path.Empty()) return;
  limb.curpos.endLock = EndLockAt(limb.path, KeyPairAt(limb.path.graph, frame));
}

void LimbLoadKeyAt(LimbRecord& limb, const FigureRecord& figure, TimeValue frame) {
  if (limb.path.Count() < 2) return;
  // The copy comes first because the next two calls replace its states and foot pose. The joint
  // angles stay those of the key in force.
  CopyLimbKey(limb.curpos, limb.path.keys[GraphKeyIndexAtFrame(limb.path.graph, frame)]);
  LimbEvalStates(limb, figure, frame);
  LimbEvalPoseAt(limb.path, limb.curpos, frame);
}

void LimbBlendKeys(LimbRecord& limb, int from, int to, float t) {
  if (limb.path.Empty()) return;
  const LimbKey& a = limb.path.keys[from];
  // Not const, because the blend may flip the sign of this key's stored quaternion; the rotation
  // it stands for stays the same.
  LimbKey& b = limb.path.keys[to];
  KinBlendJoint(t, a.jnt, b.jnt, a.upperQuat, b.upperQuat, limb.curpos.jnt, limb.curpos.upperQuat,
                LimbIsFourLink(limb));
  LimbForwardKinematics(limb);
}

void LimbRecomputeKeyPositions(LimbRecord& limb) {
  for (LimbKey& key : limb.path.keys) {
    // `curpos` serves as scratch space, and only `pos` goes back to the key. The result also
    // depends on `limb.len`, so the link lengths must be current.
    AssignLimbKey(limb.curpos, key);
    LimbForwardKinematics(limb);
    key.pos = limb.curpos.pos;
  }
}

void LimbLoadKeyFigureEnd(LimbRecord& limb, TimeValue frame) {
  if (limb.path.Empty()) return;
  limb.curpos.figureEnd = limb.path.keys[GraphKeyIndexAtFrame(limb.path.graph, frame)].figureEnd;
}

}  // namespace vantor::tav
