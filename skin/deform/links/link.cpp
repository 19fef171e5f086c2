#include "skin/deform/links/link.h"

#include <cmath>

#include "skin/deform/math/angles.h"
#include "skin/deform/math/swing.h"

namespace vantor::carnelle {
namespace {

/// Turns a handle by `share` of the bend between two bones. A joint that is folded flat has no
/// plane to turn in.
Point3 TurnHandle(const Point3& handle, const Point3& from, const Point3& to, float share) {
  if (Dot(from, to) < -kParallelCosine) return handle;
  return RotateByQuaternion(handle, Swing(from, to, share));
}

/// The handles of two bones that meet smoothly are turned onto one line, which lies between the
/// bones as the bias says.
LinkCurve BendCurve(const Link& link) {
  const Point3 bone = link.Position() - link.JointPosition();
  LinkCurve curve{link.JointPosition(), link.Position(), bone * link.bendTension[kLinkStart],
                  -bone * link.bendTension[kLinkEnd]};
  if (link.continuous) {
    curve.startHandle = TurnHandle(curve.startHandle, link.parent->direction, link.direction,
                                   link.bendBias[kLinkStart] - 1.0f);
  }
  if (const Link* child = link.ContinuousChild()) {
    curve.endHandle =
        TurnHandle(curve.endHandle, link.direction, child->direction, link.bendBias[kLinkEnd]);
  }
  return curve;
}

/// The twist of the skin at a link's end joint: all of the joints above, and `bias` of this one.
float TwistAtJoint(const Link& link, float bias) {
  return link.twistSum - link.twist + bias * link.twist;
}

Cubic<float> TwistCurve(const Link& link) {
  const float start = TwistAtJoint(*link.parent, link.twistBias[kLinkStart]);
  float end = TwistAtJoint(link, link.twistBias[kLinkEnd]);
  if (std::abs(end - start) > kHalfTurn) end -= std::copysign(kFullTurn, end - start);
  return {start, link.continuous ? Lerp(start, end, link.twistTension[kLinkStart]) : start,
          link.ContinuousChild() ? Lerp(end, start, link.twistTension[kLinkEnd]) : end, end};
}

}  // namespace

void Link::Assign(const Link& other) {
  const TreeNode place = *this;
  *this = other;
  static_cast<TreeNode&>(*this) = place;
}

Link* Link::NextInTree() const {
  if (firstChild) return firstChild;
  for (const Link* link = this; link; link = link->parent) {
    if (link->nextSibling) return link->nextSibling;
  }
  return nullptr;
}

float Link::MeanDistance() const {
  return attachedCount > 0 ? distanceSum / static_cast<float>(attachedCount) : 1.0f;
}

void Link::Evaluate(TimeValue t, const Matrix3& rootTM) {
  LinkBase::Evaluate(t, rootTM);
  // An inactive link stays so: copies and files find the order of siblings by that mark.
  if (IsActive() && direction == Point3{}) state = LinkState::kDegenerate;
  startPlane.enabled = endPlane.enabled = true;
}

void Link::BuildCurve() {
  if (!parent) return;
  curve = BendCurve(*this);
  twistCurve = TwistCurve(*this);
  startPlane.point = curve.start;
  startPlane.normal = Normalize(curve.startHandle);
  endPlane.point = curve.end;
  endPlane.normal = Normalize(-curve.endHandle);
  UpdateEffectiveScale();
  // Also at a bulge weight of 0: the neighbours' profiles run into this link's rows.
  NormalizeBulgeWeights();
}

}  // namespace vantor::carnelle
