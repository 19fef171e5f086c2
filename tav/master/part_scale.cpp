/*
 * Multiplies the sizes of one body part by three factors given along its node's axes. Each kind of
 * part maps these axes to its own sizes, then refreshes the matrices and attachments that depend
 * on them, so that neighbouring parts stay joined. The returned `SizeChange` tells the caller
 * whether proportions or feet have changed; the master gathers these flags in figure mode.
 * `SetHeelShare` stands apart: it divides a foot anew between heel and front without changing its
 * whole length.
 */
#include "tav/master/part_scale.h"

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/transforms.h"
#include "tav/motion/footsteps/motion_fitting.h"
#include "tav/motion/limbs/digit_layout.h"
#include "tav/motion/limbs/limb_kinematics.h"

namespace vantor::tav {
namespace {

/// For the links of limbs, digits and chains alike.
void ScaleLink(auto& link, const Point3& f) {
  link.length *= f.x;
  link.size1 *= f.y;
  link.size2 *= f.z;
}

void ScaleOrigin(Mat4& frame, const Point3& f) {
  const Vec4 origin = frame.Origin();
  frame.SetOrigin({origin.x * f.x, origin.y * f.y, origin.z * f.z});
}

void ScaleBone(LimbRecord& limb, int index, const Point3& f) {
  LimbLink& link = limb.links[index];
  ScaleLink(link, f);
  // The limb keeps each length twice, in `len` and in the link. This assignment overwrites the
  // length that `ScaleLink` has just made, so the factor counts once: a `len` of 10 with a factor
  // of 2 leaves both at 20.
  link.length = limb.len[index] *= f.x;
  LimbForwardKinematics(limb);
  LimbLinkUpdateScale(link);
}

void ScaleFoot(LimbEnd& foot, const Point3& f) {
  foot.sizes[kEndHeight] *= f.x;
  foot.sizes[kEndLength] *= f.y;
  // Heel and front take the same factor, so the heel's share of the foot stays as it was.
  foot.sizes[kEndHeel] *= f.y;
  foot.sizes[kEndWidth] *= f.z;
  // The toes' roots move with the foot's sizes; the toes themselves keep their own.
  for (DigitChain& toe : foot.digits) ScaleOrigin(toe.baseFrame, f);
  LimbEndUpdateScale(foot);
}

/// A hand's node is a quarter turn about x from its frame, which exchanges y and z.
void ScaleHand(LimbEnd& hand, const Point3& f) {
  hand.sizes[kEndLength] *= f.x;
  hand.sizes[kEndHeight] *= f.z;
  hand.sizes[kEndWidth] *= f.y;
  for (DigitChain& finger : hand.digits) ScaleOrigin(finger.baseFrame, {f.x, f.z, f.y});
  LimbEndUpdateScale(hand);
}

SizeChange ScaleLimbLink(FigureRecord& figure, PartLink scaled, const Point3& f) {
  LimbRecord& limb = *LimbOfPart(figure, scaled.part);
  const bool isLeg = LimbIsLeg(limb);
  const LinkRole role = LimbLinkRole(figure, scaled.part, scaled.link);
  if (role == LinkRole::kEnd) {
    isLeg ? ScaleFoot(limb.end, f) : ScaleHand(limb.end, f);
  } else if (role == LinkRole::kClavicle) {
    for (int axis = 0; axis < 3; ++axis) limb.clavicle[axis] *= f[axis];
    AniUpdateClavicles(figure);
  } else {
    // So link 2 of an arm is bone 1, as link 1 of a leg is. The clavicle has been dealt with
    // above, which keeps the index of an arm from falling to -1.
    ScaleBone(limb, isLeg ? scaled.link : scaled.link - 1, f);  // An arm starts with its clavicle.
  }
  AniUpdateLegLengths(figure);
  return {.proportions = isLeg, .feet = isLeg && role == LinkRole::kEnd};
}

SizeChange ScaleDigitLink(LimbRecord& limb, int link, const Point3& f) {
  // Links count on from digit to digit, so the quotient picks the digit and the remainder the link
  // in it.
  DigitLink& bone = limb.end.digits[link / kMaxDigitLinks].links[link % kMaxDigitLinks];
  ScaleLink(bone, f);
  DigitLinkUpdateScale(bone);
  return {.feet = LimbIsLeg(limb)};
}

SizeChange ScaleChainLink(FigureRecord& figure, PartLink scaled, const Point3& f, TimeValue t) {
  ChainRecord& chain = *ChainOfPart(figure, scaled.part);
  ChainLink& link = chain.links[ChainLinkIndex(scaled.link)];
  ScaleLink(link, f);
  ChainComputeLinkMatrix(link);
  if (scaled.part == BodyPart::kSpine) {
    if (scaled.link == ChainLinkCount(chain) - 1) {
      // The arms hang from the top link of the spine, so widening that link moves the shoulders
      // out by the same factor.
      for (LimbRecord& arm : figure.Arms()) arm.shoulderOffset *= f.z;
      AniUpdateClavicles(figure);
    }
    // A resized spine shifts the centre of mass, so a body with a keyed path has to be placed
    // under it again.
    if (!figure.mode && !figure.path.Empty()) AniUpdateBodyPosition(figure, t);
  }
  return {.proportions = scaled.part != BodyPart::kTail};
}

SizeChange ScaleHead(FigureRecord& figure, const Point3& f) {
  // The factors stand in the order of `headSize`: its first two sizes both take the node's x, the
  // third takes z and the last y.
  const std::array factors = {f.x, f.x, f.z, f.y};
  for (std::size_t i = 0; i < factors.size(); ++i) figure.headSize[i] *= factors[i];
  return {.proportions = f.y != 1};
}

SizeChange ScalePelvis(FigureRecord& figure, const Point3& f) {
  const Point3 inFigureAxes{f.y, f.x, f.z};  // The node's x is up.
  for (int axis = 0; axis < 3; ++axis) figure.pelvisSize[axis] *= inFigureAxes[axis];
  AniRotatePelvis(figure, 0);
  // The hips lie at the sides of the pelvis, so the legs are attached again once its size has
  // changed.
  for (LimbRecord& leg : figure.Legs()) AttachLeg(figure, leg);
  AniUpdateHostRootMatrix(figure);
  // The spine and tail are rooted relative to the pelvis, and their roots move out or in with it.
  ScaleOrigin(figure.spine.baseLocal, inFigureAxes);
  ScaleOrigin(figure.tail.baseLocal, inFigureAxes);
  return {.proportions = f.z != 1};
}

}  // namespace

SizeChange ScaleFigurePart(FigureRecord& figure, PartLink scaled, const Point3& factors,
                           TimeValue t) {
  const BodyPart part = scaled.part;
  // Digits also count as limb parts, so this test has to come before the next one.
  if (IsDigitPart(part)) return ScaleDigitLink(*LimbOfPart(figure, part), scaled.link, factors);
  if (IsLimbPart(part)) return ScaleLimbLink(figure, scaled, factors);
  if (ChainOfPart(figure, part)) return ScaleChainLink(figure, scaled, factors, t);
  if (part == BodyPart::kHead) return ScaleHead(figure, factors);
  if (part == BodyPart::kPelvis) return ScalePelvis(figure, factors);
  return {};
}

void SetHeelShare(LimbEnd& foot, float ratio) {
  const float length = foot.sizes[kEndLength] + foot.sizes[kEndHeel];
  // Taken before the sizes are overwritten. With a front of 15, a heel of 5 and a ratio of 0.4,
  // the length is 20, the heel becomes 8, the gain is 3 and the front becomes 12.
  const float heelGain = length * ratio - foot.sizes[kEndHeel];
  foot.sizes[kEndHeel] = length * ratio;
  foot.sizes[kEndLength] = length * (1 - ratio);
  LimbEndUpdateScale(foot);
  // The front has become shorter by what the heel gained, so the toes move back by as much, 3 in
  // that example, and stay at the tip of the foot.
  for (DigitChain& toe : foot.digits) toe.baseFrame[3].y -= heelGain;
}

}  // namespace vantor::tav
