// Answering the nodes: one evaluation of the whole figure for each time, after the limbs that
// follow other nodes have been brought up to date.

#include "tav/motion/figure/evaluation.h"

#include <utility>

#include "host/geom/assertion.h"
#include "tav/master/figure_master.h"
#include "tav/motion/math/host_frame.h"

namespace vantor::tav {
namespace {

void Pose(FigureRecord& figure, TimeValue t) {
  AniEvaluateFigure(figure, t, Placement::kStoredPivots);
  figure.UpdateTransforms();
}

/// Gives a key the limb's solved posture. What the key holds in the followed node's space is what
/// it was solved from, and stays; so does its place in a swing.
void TakeSolvedPosture(LimbKey& key, LimbKey& posture) {
  posture.swingShape = key.swingShape;
  posture.figureEnd = key.figureEnd;
  posture.pose.offsetQuat = key.pose.offsetQuat;
  posture.pose.endQuat = key.pose.endQuat;
  AssignLimbKey(key, posture);
}

}  // namespace

void FigureMaster::GetPartTransform(TimeValue t, Matrix3& tm, Interval& valid, ValueMethod method,
                                    BodyPart part, int link) {
  if (!assert1(HasFigureRecord())) return;
  // A followed node, or the Body node's parent, may itself hang from this figure. Its request is
  // answered from the posture so far, and must not be remembered.
  const bool nested = std::exchange(answering_, true);
  if (!nested) EnsureEvaluated(t);
  valid = nested ? kNever : Instant(t);
  Figure().PartTM(part, link, tm);
  if (nested) return;
  if (method == ValueMethod::kWorld && BodyNode() && BodyNode()->Parent()) {
    tm = tm * BodyNode()->GetParentTM(t);
  }
  answering_ = false;
}

void FigureMaster::EnsureEvaluated(TimeValue t) {
  for (const BodyPart limb : kFollowLimbs) {
    const bool follows = FollowNode(limb) || followRefreshDeferred_.Has(limb);
    if (follows && !InFigureMode() && !followValid[*FollowSlot(limb)].Contains(t)) {
      RefreshIKFollowKeys(limb, t);
      InvalidateEvalCache();
    }
  }
  if (evalValid && t == evalTime) return;
  for (const BodyPart limb : kFollowLimbs) UpdateIKFollowTarget(t, limb);
  if (InFigureMode()) return;
  Pose(Figure(), t);
  evalTime = t;
  evalValid = true;
}

void FigureMaster::EvaluateAt(TimeValue t) {
  if (InFigureMode()) return Figure().UpdateTransforms();
  InvalidateEvalCache();
  EnsureEvaluated(t);
}

Node* FigureMaster::FollowNode(BodyPart limb) const {
  const std::optional<int> slot = FollowSlot(limb);
  return slot ? followNodes[*slot] : nullptr;
}

void FigureMaster::UpdateIKFollowTarget(TimeValue t, BodyPart limb) {
  Node* followed = FollowNode(limb);
  if (!followed) return;
  const bool outer = std::exchange(answering_, true);
  HostTMToMat4(followed->GetNodeTM(t), LimbOfPart(Figure(), limb)->targetFrame);
  answering_ = outer;
}

void FigureMaster::RewriteFollowKeys(BodyPart limb) {
  LimbRecord& record = *LimbOfPart(Figure(), limb);
  if (!FollowNode(limb)) record.targetFrame = {};
  if (InFigureMode()) return followRefreshDeferred_.Add(limb);
  followRefreshDeferred_.Remove(limb);
  for (int i = 0; i < record.path.Count(); ++i) {
    if (record.path.keys[i].endLock != EndLock::kObject) continue;
    UpdateIKFollowTarget(record.path.Frame(i), limb);
    Pose(Figure(), record.path.Frame(i));
    TakeSolvedPosture(record.path.keys[i], record.curpos);
    InvalidateEvalCache();
  }
}

void FigureMaster::RefreshIKFollowKeys(BodyPart limb, TimeValue t) {
  const std::optional<int> slot = FollowSlot(limb);
  if (!slot) return;
  RewriteFollowKeys(limb);
  UpdateIKFollowTarget(t, limb);
  followValid[*slot] = InFigureMode() ? kNever : kForever;
}

void FigureMaster::RefreshAllIKFollowKeys() {
  for (const BodyPart limb : kFollowLimbs) RefreshIKFollowKeys(limb, Host().GetTime());
}

void FigureMaster::IKFollowChanged(BodyPart limb) {
  const std::optional<int> slot = FollowSlot(limb);
  if (!slot) return;
  RewriteFollowKeys(limb);
  followValid[*slot] = kNever;
  InvalidateEvalCache();
}

}  // namespace vantor::tav
