/*
 * Copies one link's current pose from figure to figure by routing a body part and a link number to
 * a paste routine for limbs, digits, chains, head, pelvis or body. A routine first overwrites the
 * stored values, then calls the update that derives frames and positions from them, so the order
 * inside it matters. Sizes come along when the destination is in figure mode, whatever mode the
 * source is in. Parts and link numbers without a match fall through and change nothing.
 */
#include "tav/motion/editing/posture_paste.h"

#include <algorithm>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/leg_planting.h"
#include "tav/motion/figure/transforms.h"
#include "tav/motion/limbs/digit_layout.h"
#include "tav/motion/limbs/limb_kinematics.h"

namespace vantor::tav {
namespace {

// Links as the scene numbers them. A leg without a third link has its foot in that place.
enum ArmLink { kClavicle, kUpperArm, kForearm, kHand };
enum LegLink { kThigh, kCalf, kThirdLink, kFoot };

// Limb, digit and chain links share these three fields. The link's matrix is stale afterwards, so
// the callers follow this with the update that suits the link's type.
template <class Link>
void CopySizes(Link& dst, const Link& src) {
  dst.length = src.length;
  dst.size1 = src.size1;
  dst.size2 = src.size2;
}

// Link 0 is posed by the limb's plane; a later one by the joint values from its own to `endJoint`.
void PasteLimbLink(LimbRecord& dst, const LimbRecord& src, int link, int endJoint, bool sizes) {
  if (link == 0) {
    dst.curpos.rot = src.curpos.rot;
    dst.curpos.upperQuat = src.curpos.upperQuat;
  } else {
    // Joint j bends link j + 1 against link j. A forearm (link 1) takes joint 0 and those after
    // it, a third leg link takes joint 1 onwards, and a calf with `endJoint` 1 takes joint 0
    // alone.
    for (int joint = link - 1; joint < endJoint; ++joint)
      dst.curpos.jnt[joint] = src.curpos.jnt[joint];
  }
  if (sizes) {
    dst.len[link] = src.len[link];
    CopySizes(dst.links[link], src.links[link]);
    LimbLinkUpdateScale(dst.links[link]);
  }
  // Comes last, when joint values and any new length are both in place, because the rest of the
  // limb is placed from them.
  LimbForwardKinematics(dst);
}

void PasteLimbEnd(LimbRecord& dst, const LimbRecord& src, bool sizes) {
  // Assigning the whole pose would overwrite the digits too. They are pasted link by link as parts
  // of their own, so the destination's are put back.
  const auto digits = dst.curpos.pose.digits;
  dst.curpos.pose = src.curpos.pose;
  dst.curpos.pose.digits = digits;
  if (!sizes) return;
  // A leg's copy takes in the entry at `kEndHeel`; an arm's stops just before it.
  const int sizeCount = LimbIsLeg(dst) ? kEndHeel + 1 : kEndHeel;
  std::copy_n(src.end.sizes.begin(), sizeCount, dst.end.sizes.begin());
  LimbEndUpdateScale(dst.end);
}

// The limb record counts an arm's links from the upper arm: scene link 1 becomes 0 and the
// forearm, 2, becomes 1. The clavicle lies outside that count and has its own angles.
void PasteArmLink(FigureRecord& figure, LimbRecord& dst, const LimbRecord& src, int link) {
  if (link == kClavicle) {
    dst.curpos.clavicleAngles = src.curpos.clavicleAngles;
    if (figure.mode) dst.clavicle = src.clavicle;
    // Clamps the pasted angles and rebuilds the shoulder frames of both arms.
    AniUpdateClavicles(figure);
  } else if (link == kUpperArm || link == kForearm) {
    PasteLimbLink(dst, src, link - kUpperArm, kMaxLimbJoints, figure.mode);
  } else if (link == kHand) {
    PasteLimbEnd(dst, src, figure.mode);
  }
}

void PasteLegLink(FigureRecord& figure, LimbRecord& dst, const LimbRecord& src, int link) {
  // Place 2 may be a real link on one leg and the foot on the other, so legs that differ here
  // exchange nothing in that place.
  if (link == kThirdLink && dst.ikLinks != src.ikLinks) return;
  if (link == kFoot || (link == kThirdLink && !LimbIsFourLink(dst))) {
    PasteLimbEnd(dst, src, figure.mode);
  } else if (link <= kThirdLink) {
    // The calf stops after joint 0, which leaves the third link's own joint as it was. For the
    // thigh, link 0, the end joint is not read.
    PasteLimbLink(dst, src, link, link == kCalf ? 1 : kMaxLimbJoints, figure.mode);
  }
}

void PasteDigitLink(LimbRecord& dst, const LimbRecord& src, int component, bool sizes,
                    bool opposite) {
  // With three links to a digit, component 7 is digit 2, link 1, and its value is `joints[0]`.
  // Link 0 turns by a quaternion instead.
  const int digit = component / kMaxDigitLinks;
  const int link = component % kMaxDigitLinks;
  if (digit >= kMaxDigits) return;
  DigitPose& pose = dst.curpos.pose.digits[digit];
  if (link == 0) {
    pose.quat = src.curpos.pose.digits[digit].quat;
  } else {
    pose.joints[link - 1] = src.curpos.pose.digits[digit].joints[link - 1];
  }
  if (!sizes) return;
  DigitChain& chain = dst.end.digits[digit];
  CopySizes(chain.links[link], src.end.digits[digit].links[link]);
  DigitLinkUpdateScale(chain.links[link]);
  // The root frame belongs to the digit as a whole, so it is copied whichever of the links is
  // pasted.
  chain.baseFrame = src.end.digits[digit].baseFrame;
  // On the other hand or foot the digits are laid out mirrored, so the root's offset along z
  // changes sign.
  if (opposite) chain.baseFrame[3].z = -chain.baseFrame[3].z;
}

void PasteLimbPart(FigureRecord& dst, const FigureRecord& src, BodyPart part, int component,
                   bool opposite) {
  // `TrackLimb` would still return a record for an arm that the figure does not have, hence the
  // test of the counts.
  if (IsArmPart(part) && (dst.numArms == 0 || src.numArms == 0)) return;
  LimbRecord& to = *dst.TrackLimb(opposite ? OppositePart(part) : part);
  const LimbRecord& from = *src.TrackLimb(part);
  if (IsDigitPart(part)) {
    PasteDigitLink(to, from, component, dst.mode, opposite);
  } else if (IsArmPart(part)) {
    PasteArmLink(dst, to, from, component);
  } else {
    PasteLegLink(dst, to, from, component);
  }
}

void PasteChainLink(ChainRecord& dst, const ChainRecord& src, int link, bool figureMode) {
  // Chains may differ in length. Values past the end of the shorter one stay as they are in the
  // destination.
  const int shared = std::min(dst.valueCount, src.valueCount);
  const int record = ChainLinkIndex(link);
  for (int i = link * kValuesPerChainLink; i <= record && i < shared; ++i) {
    dst.values[i] = src.values[i];
  }
  if (figureMode && record < shared) {
    CopySizes(dst.links[record], src.links[record]);
    ChainComputeLinkMatrix(dst.links[record]);
  }
  ChainUpdateFrames(dst, figureMode);
}

void PasteHead(FigureRecord& dst, const FigureRecord& src) {
  // A copied figure has its neck's angles in the chain only, not in its head key.
  dst.headKey = {src.headKey.quat, src.neck.values};
  if (!dst.mode) return;
  // The destination keeps its own lift while the other head sizes are replaced.
  const float lift = dst.headSize[kHeadLift];
  dst.headSize = src.headSize;
  dst.headSize[kHeadLift] = lift;
}

// A move by nothing hangs the limbs and chains on the body again.
void ReattachToBody(FigureRecord& figure, TimeValue time) {
  AniTranslateBody(figure, 0, 0, 0, time);
}

// Only then does the body's place follow from the legs; otherwise it would sink to the origin.
bool StandsOnFootsteps(const FigureRecord& figure) {
  return !figure.mode && !figure.steps.Empty() && !figure.path.Empty();
}

void PastePelvis(FigureRecord& dst, const FigureRecord& src, TimeValue time) {
  dst.pelvisAngle = src.pelvisAngle;
  if (dst.mode) dst.pelvisSize = src.pelvisSize;
  // A turn by 0, made after the new angle is stored, so nothing is added to it.
  AniRotatePelvis(dst, 0);
  ReattachToBody(dst, time);
  if (dst.mode) AniUpdateHostRootMatrix(dst);
  if (!StandsOnFootsteps(dst)) return;
  // The height is settled before the legs are pinned, since moving the body afterwards would pull
  // the hips away from the planted feet.
  AniUpdateBodyHeight(dst, time);
  AniPinLegs(dst, time, Placement::kStoredPivots);
}

void PasteBodyPosition(FigureRecord& dst, const FigureRecord& src, bool vertical, TimeValue time) {
  // One part supplies x and z, the other y. With dst at (1, 5, 2) and src at (7, 9, 8), a vertical
  // paste gives (1, 9, 2) and a horizontal one (7, 5, 8).
  const Vec4& ground = (vertical ? dst : src).bodyMatrix.Origin();
  const Vec4& height = (vertical ? src : dst).bodyMatrix.Origin();
  dst.bodyMatrix.SetOrigin({ground.x, height.y, ground.z});
  ReattachToBody(dst, time);
}

}  // namespace

void AniPastePosture(FigureRecord& dst, const FigureRecord& src, BodyPart part, int component,
                     bool opposite, TimeValue time) {
  if (component < 0) return;
  if (IsLimbPart(part)) return PasteLimbPart(dst, src, part, component, opposite);
  switch (part) {
    case BodyPart::kSpine:
      PasteChainLink(dst.spine, src.spine, component, dst.mode);
      // A different bend of the spine shifts the body over its feet, so its position is worked out
      // again.
      if (StandsOnFootsteps(dst)) AniUpdateBodyPosition(dst, time);
      return;
    case BodyPart::kTail:
      return PasteChainLink(dst.tail, src.tail, component, dst.mode);
    case BodyPart::kNeck:
      PasteChainLink(dst.neck, src.neck, component, dst.mode);
      return CopyChainKey(dst.headKey.neck, dst.neck.values);  // The neck is keyed from there.
    case BodyPart::kHead:
      return PasteHead(dst, src);
    case BodyPart::kPelvis:
      return PastePelvis(dst, src, time);
    case BodyPart::kVertical:
    case BodyPart::kHorizontal:
      return PasteBodyPosition(dst, src, part == BodyPart::kVertical, time);
    case BodyPart::kTurning:
      CopyBodyRotKey(dst.rotKey, src.rotKey);
      return AniRotateBodyY(dst, 0, time);
    default:
      return;
  }
}

}  // namespace vantor::tav
