#include "tav/motion/limbs/foot_contact.h"

#include <algorithm>
#include <limits>

#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

/// A point of the foot that may touch the ground.
struct Contact {
  int index = 0;
  int link = 0;
  Vec4 inFoot;     ///< In the foot's own frame.
  Vec4 fromAnkle;  ///< In figure axes.
};

Vec4 SoleCorner(const LimbEnd& foot, int corner) {
  const float across = corner == kFirstSoleCorner ? -0.5f : 0.5f;
  return {foot.sizes[kEndHeight], -foot.sizes[kEndHeel], across * foot.sizes[kEndWidth]};
}

/// Poses the foot and its toes with the ankle at the origin, and finds the lowest point below
/// `ceiling`. On a tie a toe beats a corner. When there is none, the ankle stands in as toe 0.
Contact PoseAndFindLowest(LimbRecord& limb, float ceiling) {
  LimbEnd& foot = limb.end;
  foot.endWorld = QuatMatrix(limb.curpos.pose.endQuat);

  Contact lowest;
  const auto consider = [&](const Contact& candidate) {
    if (!(candidate.fromAnkle.y < ceiling)) return;
    ceiling = candidate.fromAnkle.y;
    lowest = candidate;
  };
  for (int index = 0; index < foot.digitCount; ++index) {
    DigitChain& toe = foot.digits[index];
    if (toe.linkCount == 0) continue;
    toe.worldBase = toe.baseFrame * foot.endWorld;
    Vec4 tip, tipInBase;
    int link = 0;
    DigitChainForward(toe, tip, tipInBase, link, limb.curpos.pose.digits[index]);
    consider({index, link, tipInBase * toe.baseFrame, tip});
  }
  for (const int index : {kFirstSoleCorner, kSecondSoleCorner}) {
    const Vec4 corner = SoleCorner(foot, index);
    consider({index, 0, corner, corner * foot.endWorld});
  }
  return lowest;
}

/// Where the point of `pivot` lies now that the foot is posed; the ankle if the foot has no such
/// toe.
Vec4 PivotFromAnkle(const LimbEnd& foot, const Pivot& pivot) {
  if (pivot.contact < 0) return SoleCorner(foot, pivot.contact) * foot.endWorld;
  if (pivot.contact >= foot.digitCount) return {};
  const DigitChain& toe = foot.digits[pivot.contact];
  return pivot.link < toe.linkCount ? toe.links[pivot.link].world.Origin() : Vec4{};
}

/// The foot with its heading alone.
Mat4 FlatFoot(const LimbPose& pose) {
  return RotationX(pose.endAngles[kEndHeading]) * EndQuarterTurn();
}

void SetPivot(Pivot& pivot, TimeValue frame, const Contact& contact, const Vec4& position) {
  pivot.frame = frame;
  pivot.contact = contact.index;
  pivot.link = contact.link;
  pivot.position = position;
}

}  // namespace

void FootGroundContact(LimbRecord& limb, Vec4& offset, Vec4& reference, Pivot& pivot,
                       TimeValue frame) {
  const Contact lowest = PoseAndFindLowest(limb, std::numeric_limits<float>::max());
  const Vec4 onGround = OnGround(lowest.inFoot * FlatFoot(limb.curpos.pose));
  reference.SetXyz(onGround);
  offset.SetXyz(onGround - lowest.fromAnkle);
  SetPivot(pivot, frame, lowest, onGround);
}

void FootFollowPivot(LimbRecord& limb, Pivot& pivot, bool& kept, TimeValue frame) {
  const Pivot inForce = limb.end.pivot;
  const Contact lowest = PoseAndFindLowest(limb, 0);
  kept = lowest.index == inForce.contact && lowest.link == inForce.link;

  Vec4 position = inForce.position;
  if (!kept) position += OnGround(lowest.fromAnkle - PivotFromAnkle(limb.end, inForce));
  limb.end.endWorld.SetOrigin(position - lowest.fromAnkle);
  SetPivot(pivot, frame, lowest, position);
}

float FootContactDepth(LimbRecord& limb) {
  constexpr float kCeiling = 100;
  return -std::min(PoseAndFindLowest(limb, std::numeric_limits<float>::max()).fromAnkle.y,
                   kCeiling);
}

}  // namespace vantor::tav
