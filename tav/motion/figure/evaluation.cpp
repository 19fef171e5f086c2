/*
 * Computes a figure's current pose at a time by running its tracks in order of dependence. Leg
 * keys give the support states, the body path gives a place for the centre of mass, and the
 * spine's lean then shifts the hips away from it. Height comes from the legs, blended with
 * gravity's demand and the keyed height. Chains and limbs are evaluated after that because they
 * attach to the finished bodyMatrix. The steps share their results through the figure record, so
 * moving one makes later ones read stale values.
 */
#include "tav/motion/figure/evaluation.h"

#include <algorithm>
#include <array>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/limb_evaluation.h"
#include "tav/motion/figure/transforms.h"
#include "tav/motion/limbs/chain_pose.h"
#include "tav/motion/limbs/hand_path.h"
#include "tav/motion/limbs/key_pair.h"
#include "tav/motion/limbs/limb_keys.h"
#include "tav/motion/math/ease.h"
#include "tav/motion/math/quaternion.h"
#include "tav/motion/synthesis/body_dynamics.h"

namespace vantor::tav {
namespace {

bool IsAnimated(const auto& track) { return track.Count() > 1; }

// Both limbs of a pair need two keys; if one track falls short, neither limb is evaluated.
bool AreAnimated(const std::array<LimbRecord, kSideCount>& limbs) {
  return IsAnimated(limbs[kRight].path) && IsAnimated(limbs[kLeft].path);
}

/// Without footsteps the motion is empty and the time becomes -1, where every track has its first
/// key.
TimeValue ClampToMotion(FigureRecord& figure, TimeValue time) {
  figure.startFrame = FootStartFrame(figure.steps);
  if (figure.steps.Empty()) figure.endFrame = 0;
  // The end is exclusive and is applied last, so it wins over the start. For a motion from 0 to
  // 100, time 150 becomes 99 and time -10 becomes 0.
  return std::min(std::max(time, figure.startFrame), figure.endFrame - 1);
}

/// The legs' own keys have the last word on which feet are down.
void EvaluateSupport(FigureRecord& figure, TimeValue time) {
  if (IsAnimated(figure.legdistPath))
    EvalLegDistPath(figure, figure.legdistPath, figure.legdistKey, time);
  for (const int side : kSides) {
    LimbLoadKeyAt(figure.leg[side], figure, time);
    figure.legdistKey.state[side] = figure.leg[side].curpos.state;
  }
}

FootState BodyStateAt(const FigureRecord& figure, TimeValue time) {
  const KeyPair pair = KeyPairAt(figure.path.graph, time);
  const FootState from = figure.path.keys[pair.current].state;
  const FootState to = figure.path.keys[pair.next].state;
  const bool walking = from == FootState::kWalk && to == FootState::kWalk;
  if (walking || AniInFreeformSpan(figure, time)) return FootState::kWalk;
  return pair.onKey ? from : StateBetween(from, to);
}

/// The height that gravity demands of the centre of mass, and how much it counts.
struct Dynamics {
  Dynamics(FigureRecord& figure, TimeValue time) { height = AniBodyHeightAt(figure, time, weight); }

  void ApplyTo(FigureRecord& figure) const {
    float& y = figure.bodyMatrix[3].y;
    // Gravity's height is for the centre of mass, so the offset is taken off to get that of the
    // hips. With y = 200, height = 230, an offset of 10 and weight 0.5, the body goes halfway to
    // 220, to 210. Weight 0 keeps the height from the legs.
    y = mth_lerp_float(y, height - figure.pelvisOffset.y, weight);
  }

  float height = 0;
  float weight = 0;
};

/// From the legs, and near a flight from gravity.
void SetHeightFromSupport(FigureRecord& figure, TimeValue time, Placement kind) {
  AniBodyHeightFromLegs(figure, time, kind);
  Dynamics(figure, time).ApplyTo(figure);
}

void EvaluateHeight(FigureRecord& figure, TimeValue time, Placement kind) {
  const LegDistKey& key = figure.legdistKey;
  float& y = figure.bodyMatrix[3].y;
  if (AniInFreeformSpan(figure, time)) {
    y = key.bodyHeight;
    return;
  }
  SetHeightFromSupport(figure, time, kind);
  // A blend of 0 gives the keyed height and 1 the computed one; at 0.25, a key of 100 and a
  // computed 120 give 105.
  if (key.dynamicsBlend < 1) y = mth_lerp_float(key.bodyHeight, y, key.dynamicsBlend);
}

void EvaluateChain(const FigureRecord& figure, ChainRecord& chain, TimeValue time) {
  chain.pathU = GraphUAtFrame(chain.path.graph, time);
  if (!chain.path.Empty()) ChainEvalPath(chain);
  AttachChain(figure, chain);
}

void MeasureBalance(FigureRecord& figure) {
  AttachChain(figure, figure.spine);
  ChainUpdateFrames(figure.spine, figure.mode);
  AniUpdatePelvisOffset(figure);
}

/// The body path carries the centre of mass, so the hips move back by what the spine leans out.
void Balance(FigureRecord& figure) {
  MeasureBalance(figure);
  // Subtracts on every call, so the body must first be put back on its path, or the shift
  // accumulates. The vertical part of the offset is left to Dynamics::ApplyTo.
  figure.bodyMatrix[3] -= OnGround(figure.pelvisOffset);
}

}  // namespace

bool AniEvaluateFigure(FigureRecord& figure, TimeValue time, Placement kind) {
  AniUpdateFootstepsMatrix(figure, time);
  if (figure.path.Empty()) return false;
  time = ClampToMotion(figure, time);

  EvaluateSupport(figure, time);
  AniEvaluateBody(figure, time);
  if (IsAnimated(figure.pelvisPath)) AniEvaluatePelvis(figure, time);
  if (!figure.steps.Empty()) EvaluateHeight(figure, time, kind);

  // AniEvaluateBody has already posed the spine to measure its lean, but the body has since been
  // shifted and given its height, so the spine has to be attached again.
  if (IsAnimated(figure.spine.path)) AniEvaluateSpine(figure, time);
  if (figure.hasTail && IsAnimated(figure.tail.path)) AniEvaluateTail(figure, time);
  if (IsAnimated(figure.headPath)) AniEvaluateHead(figure, time);
  if (AreAnimated(figure.leg)) AniEvaluateLegs(figure, time, kind);
  if (AreAnimated(figure.arm)) AniEvaluateArms(figure, time);
  AniApplyIKTargets(figure);
  return true;
}

void AniEvaluateLegsAndBody(FigureRecord& figure, TimeValue time, Placement kind) {
  EvalLegDistPath(figure, figure.legdistPath, figure.legdistKey, time);
  for (LimbRecord& leg : figure.leg) LimbLoadKeyAt(leg, figure, time);
  AniEvaluateBody(figure, time);
  AniEvaluatePelvis(figure, time);
  SetHeightFromSupport(figure, time, kind);
  AniEvaluateLegs(figure, time, kind);
}

void AniEvaluateBody(FigureRecord& figure, TimeValue time) {
  figure.horizKey.legState = figure.legdistKey.state;
  AniEvaluateBodyPath(figure, time);
  // Without two body keys the path did not reset bodyMatrix, and balancing it here would push the
  // body further at each evaluation.
  if (!IsAnimated(figure.path)) return;

  // Recorded before balancing, so the key holds the centre of mass from the path, while bodyMatrix
  // ends up at the hips.
  figure.horizKey.position = figure.bodyMatrix.Origin();
  HorizontalVelocityAt(figure.path, time, figure.bodyVelocity);
  figure.bodyVelocity.y = 0;
  AniEvaluateSpineOffset(figure, time);
  figure.rotKey.quat = QuatOf(figure.bodyMatrix);
  figure.rotKey.state = figure.horizKey.state = BodyStateAt(figure, time);
}

void AniEvaluateBodyPath(FigureRecord& figure, TimeValue time) {
  if (IsAnimated(figure.path)) {
    figure.bodyMatrix = {};
    figure.pathU = HorizontalParamAtFrame(figure.path, time);
    HorizontalPathPosition(figure.path, figure.pathU, figure.bodyMatrix[3]);
  }
  if (IsAnimated(figure.rotPath)) {
    figure.rotPathU = GraphUAtFrame(figure.rotPath.graph, time);
    BodyRotMatrixAt(figure.rotPath, figure.rotPathU, figure.rotKey.quat, figure.bodyMatrix);
    BodyRotKeyQuatToRot(figure.rotKey);
  }
}

void AniEvaluateSpineOffset(FigureRecord& figure, TimeValue time) {
  AniEvaluateSpine(figure, time);
  Balance(figure);
}

// Adds back what Balance takes off. The spine stays posed at `time` afterwards, so this is not a
// pure query.
void AniBodyPositionWithOffset(FigureRecord& figure, TimeValue time, Vec4& out) {
  if (figure.spine.path.Empty()) return;
  AniEvaluateSpine(figure, time);
  MeasureBalance(figure);
  out.SetXyz(figure.bodyMatrix.Origin() + figure.pelvisOffset);
}

void AniUpdatePelvisOffset(FigureRecord& figure) {
  // With w at 0 the product below turns the offset into the body's axes without adding the body's
  // position.
  figure.bodyOffset.w = 0;
  const Vec4 lean = figure.spine.centre * (figure.figureScale * kUpperBodyMass);
  // A nonzero mode uses the body offset alone, unturned, and ignores the lean. Otherwise a spine
  // centre 10 units out counts as 7 at a balance factor of 1, and as 3.5 at 0.5.
  figure.pelvisOffset.SetXyz(figure.mode ? figure.bodyOffset
                                         : lean + figure.bodyOffset * figure.bodyMatrix);
}

void AniEvaluateSpine(FigureRecord& figure, TimeValue time) {
  EvaluateChain(figure, figure.spine, time);
}

void AniEvaluateTail(FigureRecord& figure, TimeValue time) {
  EvaluateChain(figure, figure.tail, time);
}

void AniEvaluateHead(FigureRecord& figure, TimeValue time) {
  HeadPathEval(figure.headPath, figure.headKey, GraphUAtFrame(figure.headPath.graph, time),
               figure.neck.valueCount);
  figure.neck.values = figure.headKey.neck;
}

// The path is read at the stored pathU, not at `time`, so the body must already have been
// evaluated there. Tracks with fewer than three keys keep their current, possibly edited, values.
void AniUpdateBodyPosition(FigureRecord& figure, TimeValue time) {
  for (LimbRecord& leg : figure.Legs()) {
    if (leg.path.Count() > 2) LimbEvalPoseAt(leg.path, leg.curpos, time);
  }
  if (figure.path.Count() > 2)
    HorizontalPathPosition(figure.path, figure.pathU, figure.bodyMatrix[3]);
  Balance(figure);

  if (AniInFreeformSpan(figure, time)) {
    figure.bodyMatrix[3].y = figure.legdistKey.bodyHeight;
  } else {
    SetHeightFromSupport(figure, time, Placement::kStoredPivots);
  }
  AttachChain(figure, figure.spine);
  AniPinLegs(figure, time, Placement::kStoredPivots);
  AniApplyIKTargets(figure);
  if (figure.hasTail) AttachChain(figure, figure.tail);
}

void AniUpdateBodyHeight(FigureRecord& figure, TimeValue time) {
  if (AniInFreeformSpan(figure, time)) return;
  AniBodyHeightLowest(figure, time, Placement::kStoredPivots);
  const Dynamics dynamics(figure, time);
  // ApplyTo subtracts pelvisOffset.y, so the offset has to be measured before it. The spine is
  // attached again below because the height changes once more.
  MeasureBalance(figure);
  dynamics.ApplyTo(figure);
  AttachChain(figure, figure.spine);
  AniPinLegs(figure, time, Placement::kStoredPivots);
}

}  // namespace vantor::tav
