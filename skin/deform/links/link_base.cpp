#include "skin/deform/links/link_base.h"

#include <cmath>

#include "host/scene/node.h"
#include "skin/deform/links/link.h"
#include "skin/deform/math/angles.h"
#include "skin/deform/math/strip_scale.h"
#include "skin/deform/math/swing.h"

namespace vantor::carnelle {
namespace {

/// A child of the top link that is no farther than this from its rest place has not moved.
constexpr float kLeastTopShift = 0.1f;
/// The top link swings only for a child that has left its rest direction by more than this.
constexpr float kTopSwingCosine = 0.999f;

/// The degrees of a joint's rotation that go about its bone.
float TwistAboutBone(const Quaternion& rotation, const Point3& bone) {
  // The arc cosine of w alone would turn the rounding of a joint at rest into a visible twist.
  const float halfAngle = std::atan2(Length(rotation.VectorPart()), rotation.w);
  const float alongBone = Dot(Normalize(rotation.VectorPart()), Normalize(bone));
  return 2.0f * halfAngle * kDegreesPerRadian * alongBone;
}

Matrix44 RelativeTo(const Matrix44& frame, const Matrix3& parentFrame) {
  return frame * Matrix44::FromMatrix3(Inverse(parentFrame));
}

}  // namespace

std::string LinkBase::NodeName() const { return node ? node->Name() : "NULL"; }

Point3 LinkBase::JointPosition() const { return parent->Position(); }

const Link* LinkBase::ContinuousChild() const {
  return firstChild && firstChild->continuous ? firstChild : nullptr;
}

void LinkBase::Evaluate(TimeValue t, const Matrix3& rootTM) {
  if (node) nodeOffset = RelativeRotation(StripScale(node->GetNodeTM(t)), rootTM);
  restNodeScale.reset();
  UpdateFrames(t, nullptr);

  restWorld = world;
  restLocal = local;
  restLocalRotation = localRotation;
  restBone = parent ? Position() - JointPosition() : Position();
  restLength = parent ? Length(restBone) : 1.0f;
  direction = Normalize(restBone);
  axisFrame = Matrix44::FromDirection(restBone);
  axisFrameInverse = Quaternion::FromMatrix44(axisFrame).Conjugate();
}

void LinkBase::ComputeRestSwing() {
  restChain = Quaternion::FromMatrix44(restWorld);
  restTwist = restTwistSum = 0.0f;
  if (!parent) return;
  restSwing = firstChild ? Swing(direction, firstChild->direction) : Quaternion::Identity();
  if (ContinuousChild()) restChain = restSwing * parent->restChain;
  restTwist = -TwistAboutBone(localRotation, localOffset);
  restTwistSum = restTwist + parent->restTwistSum;
}

void LinkBase::UpdateFrames(TimeValue t, Interval* validity) {
  if (node) {
    const Matrix3 nodeTM = StripScaleLength(node->GetNodeTM(t, validity), nodeScale);
    world = Matrix44::FromMatrix3(nodeOffset * nodeTM);
  } else {
    world = parent ? restLocal * parent->world : restWorld;
  }
  if (parent && parent->node) {
    const Matrix3 parentTM = StripScaleLength(parent->node->GetNodeTM(t, validity), nodeScale);
    local = RelativeTo(world, parent->nodeOffset * parentTM);
  } else {
    local = parent ? RelativeTo(world, parent->world.ToMatrix3()) : world;
  }
  if (node && !restNodeScale) restNodeScale = nodeScale;
  UpdateDirection();
}

// A bone that had no length at rest had no direction either, so it has no rest swing and bends no
// curve there. When its node later drifts off its parent's, the short vector between them is no
// bone: swinging by it would turn the skin of every link below, and bend their curves, by whatever
// way the drift points. Such a bone keeps no direction.
void LinkBase::UpdateDirection() {
  localRotation = Quaternion::FromMatrix44(local);
  localOffset = local.Translation();
  if (parent) direction = Position() - JointPosition();
  length = Length(direction);
  direction = parent && restBone == Point3{} ? Point3{} : Normalize(direction);
}

void LinkBase::UpdateOrientation() {
  if (!parent) return UpdateTopOrientation();
  swing = firstChild ? Swing(direction, firstChild->direction) : Quaternion::Identity();
  if (ContinuousChild()) {
    chain = swing * parent->chain;
  } else {
    chain = Quaternion::FromMatrix44(world);
    restChain = Quaternion::FromMatrix44(restWorld);
  }
  restToCurrent = parent->chain * parent->restChain.Conjugate() * axisFrameInverse;
  twist = -(TwistAboutBone(localRotation, localOffset) + restTwist);
  twistSum = parent->twistSum + twist;
}

// The top link has no bone. When its child has been moved, the direction that the child had at rest
// stands in for one, so that the skin bends away from there.
void LinkBase::UpdateTopOrientation() {
  swing = Quaternion::Identity();
  if (firstChild) {
    length = restLength;
    direction = {};
    const Point3 shift = firstChild->restLocal.Translation() - firstChild->localOffset;
    if (Length(shift) > kLeastTopShift) {
      const Point3 restPlace = RotateByQuaternion(shift, localRotation) + firstChild->Position();
      direction = Normalize(restPlace - Position());
    }
    if (Dot(direction, firstChild->direction) <= kTopSwingCosine) {
      swing = Swing(direction, firstChild->direction);
    }
  }
  chain = swing * Quaternion::FromMatrix44(world);
  twist = twistSum = 0.0f;
}

}  // namespace vantor::carnelle
