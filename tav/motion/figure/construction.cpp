/*
 * Turns a scale and a set of link counts into a figure that stands on its feet. Building fills in
 * dimensions and counts; rebuilding derives the rest frames from those dimensions and then stands
 * the figure up, so it can't run on an unbuilt figure. The constructor runs both in turn and
 * copies the standing body into its current keys. Standing goes from the legs, which set the
 * body's height, to the chains, arms and head that depend on it.
 */
#include "tav/motion/figure/construction.h"

#include <algorithm>
#include <memory>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/body_moves.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/figure/proportions.h"
#include "tav/motion/limbs/chain_pose.h"
#include "tav/motion/limbs/digit_layout.h"
#include "tav/motion/limbs/limb_kinematics.h"
#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/math/euler.h"
#include "tav/motion/math/host_frame.h"
#include "tav/motion/math/quaternion.h"

namespace vantor::tav {
namespace {

void BuildChains(FigureRecord& figure, float scale, const FigureStructure& structure) {
  // A spine needs at least one link because its fixed model length is divided by the count: at
  // scale 1 its 104 units make four links of 26 or two of 52. Tail and neck links have a fixed
  // length instead, so those chains grow with their counts and may have none.
  const int spineLinks = std::clamp(structure.spineLinks, 1, kMaxChainLinks);
  const int tailLinks = std::clamp(structure.tailLinks, 0, kMaxChainLinks);
  const int neckLinks = std::clamp(structure.neckLinks, 0, kMaxChainLinks);

  ChainInit(figure.spine, kValuesPerChainLink * spineLinks, kModelSpineLength * scale / spineLinks);
  ChainInit(figure.tail, kValuesPerChainLink * tailLinks, kModelTailLinkLength * scale);
  ChainInit(figure.neck, kValuesPerChainLink * neckLinks, kModelNeckLinkLength * scale);
  figure.hasTail = tailLinks > 0;
  figure.spine.baseLocal[3].y = kModelSpineBaseHeight * scale;
  figure.tail.baseLocal[3].x = figure.tail.baseLocal[3].y = -kModelTailBaseOffset * scale;
}

/// Sizes all five digits, in use or not; `linkLength` takes a digit's index.
void BuildDigits(LimbEnd& end, int count, int links, auto linkLength) {
  end.digitCount = std::clamp(count, 0, kMaxDigits);
  for (int i = 0; i < kMaxDigits; ++i) {
    DigitChain& digit = end.digits[i];
    digit.linkCount = std::clamp(links, 0, kMaxDigitLinks);
    for (DigitLink& link : digit.Links()) link.length = link.size1 = link.size2 = linkLength(i);
  }
}

void BuildLimbs(FigureRecord& figure, int side, float scale, const SideStructure& structure) {
  LimbRecord& leg = figure.leg[side];
  SizeLeg(leg, scale, structure.fourLinkLeg);
  BuildDigits(leg.end, structure.toes, structure.toeLinks,
              [&](int toe) { return ToeLinkLength(toe) * scale; });

  LimbRecord& arm = figure.arm[side];
  SizeArm(arm, scale, scale);
  arm.storedPose.clavicleAngles = {0, 0};
  // The finger lengths depend on the number of fingers, read by reference from digitCount, which
  // BuildDigits clamps before it first calls the lambda. A request for 7 fingers thus gets the
  // lengths of a five-fingered hand.
  BuildDigits(arm.end, structure.fingers, structure.fingerLinks,
              [&](int finger) { return FingerLinkLength(finger, arm.end.digitCount) * scale; });
}

void InitLimbSide(LimbRecord& limb, int side) {
  limb.side = side;
  limb.path.digits = limb.end.digitCount;
  for (DigitPose& pose : limb.curpos.pose.digits) pose.joints = {};
  for (DigitChain& digit : limb.end.digits) {
    for (DigitLink& link : digit.Links()) DigitLinkUpdateScale(link);
  }
}

void RebuildLeg(FigureRecord& figure, int side, bool withDigits) {
  LimbRecord& leg = figure.leg[side];
  RestLeg(figure, side);
  // The same limb kind and digit count are set again on a rebuild, so the leg's track follows a
  // foot whose toes have changed since the figure was built.
  LimbInitKind(leg, LegKind(side));
  LimbEndUpdateScale(leg.end);
  if (withDigits) LimbEndRebuildFoot(leg.end, side);
  leg.path.digits = leg.end.digitCount;
}

void StandLegs(FigureRecord& figure) {
  LimbRecord& right = figure.leg[kRight];
  LimbForwardKinematics(right);
  // The limb frame's x points up, so an ankle 200 below the hip has pos.x = -200, and a foot
  // height of 9 raises the body by 9 + 200 = 209. The right leg alone is measured. The body must
  // be raised before the legs are attached, or their figure-space ends would come out too low.
  figure.bodyMatrix[3].y += right.end.sizes[kEndHeight] - right.curpos.pos.x;
  for (LimbRecord& leg : figure.Legs()) {
    AttachLeg(figure, leg);
    LimbForwardKinematics(leg);
    leg.curpos.figureEnd = TransformPoint(leg.curpos.pos, leg.base);
  }
}

void StandChains(FigureRecord& figure) {
  AttachChain(figure, figure.spine);
  ChainUpdateFrames(figure.spine, figure.mode);
  if (!figure.hasTail) return;
  figure.tail.bend = {1, 0, 0};
  ChainSpreadBend(figure.tail);
  AttachChain(figure, figure.tail);
  ChainUpdateFrames(figure.tail, figure.mode);
}

}  // namespace

FigureRecord::FigureRecord(float x, float y, float z, float height, float heading, int neckLinks,
                           int spineLinks, int tailLinks, bool arms, int legLinks, int fingers,
                           int toes, bool withReference)
    : figureScale(1), endFrame(-1) {
  if (withReference) {
    // The reference is a second figure with the same arguments; passing false for its own
    // reference ends the recursion after one level.
    reference = std::make_unique<FigureRecord>(x, y, z, height, heading, neckLinks, spineLinks,
                                               tailLinks, arms, legLinks, fingers, toes, false);
  }
  const SideStructure side{.fourLinkLeg = legLinks != 3, .fingers = fingers, .toes = toes};
  // The neck count is clamped here as it is in BuildChains, so that the scale fits the neck that
  // gets built. Nine links become five, and the model height is then 363 + 50 = 413, not 453.
  AniBuildFigure(*this, ScaleForHeight(height, std::clamp(neckLinks, 0, kMaxChainLinks)),
                 {spineLinks, tailLinks, neckLinks, arms, {side, side}});

  // The given point is the ground position, since standing adds the hips' height to it. The keys
  // are therefore read from bodyMatrix after AniInitNewFigure; taken earlier, they would hold the
  // body at ground level.
  bodyMatrix = RotationY(heading) * Translation(ToFigureFrame(Point3{x, y, z}));
  AniInitNewFigure(*this);
  rotKey.quat = QuatOf(bodyMatrix);
  horizKey.position = bodyMatrix.Origin();
  UpdateTransforms();

  // AniInitNewFigure leaves these two display flags the other way round, so this has to follow it.
  AniSetFigureFlag(*this, FIGF_DISPLAY1, false);
  AniSetFigureFlag(*this, FIGF_DISPLAY2 | FIGF_FINGERS | FIGF_TOES, true);
}

void AniBuildFigure(FigureRecord& figure, float scale, const FigureStructure& structure) {
  figure.autoLegKeys = false;
  figure.numLegs = kSideCount;
  figure.numArms = structure.arms ? kSideCount : 0;
  const float headSize = kModelHeadSize * scale;
  figure.headSize = {kModelHeadLift * scale, headSize, headSize, headSize};
  figure.pelvisSize.fill(kModelPelvisSize * scale);
  BuildChains(figure, scale, structure);
  for (const int side : kSides) BuildLimbs(figure, side, scale, structure.sides[side]);
  // Both calls read what was built above: the limb tracks take the clamped digit counts, and the
  // step scale measures the finished dimensions.
  AniInitLimbSides(figure);
  AniInitStepScale(figure);
}

void AniInitNewFigure(FigureRecord& figure) {
  AniSetFigureFlag(figure, FIGF_DISPLAY1 | FIGF_FOOTSTEPS | FIGF_NEW, true);
  AniSetFigureFlag(figure, FIGF_DISPLAY2, false);
  AniRebuildStructure(figure, true);
  AniCreateTrackGraphs(figure);
}

void AniRebuildStructure(FigureRecord& figure, bool withDigits) {
  ChainUpdateLinkMatrices(figure.spine);
  ChainUpdateLinkMatrices(figure.neck);
  if (figure.hasTail) {
    ChainUpdateLinkMatrices(figure.tail);
    Mat4FromAnglesYZX(0, kStraightAngle, 0, figure.tail.baseLocal);
  }
  for (const int side : kSides) {
    RebuildLeg(figure, side, withDigits);
    RestArm(figure, side, withDigits);
  }
  AniUpdateLinkScales(figure);
  AniStandFigure(figure);
}

void AniInitLimbSides(FigureRecord& figure) {
  for (const int side : kSides) {
    InitLimbSide(figure.leg[side], side);
    InitLimbSide(figure.arm[side], side);
  }
}

void AniInitStepScale(FigureRecord& figure) {
  constexpr float kFootprintPerSole = 1.33f;  // Leaves room for the toes.
  const float height = AniFigureHeight(figure);
  const LimbEnd& foot = figure.leg[kRight].end;
  // The scale is recovered from the measured height, so gravity follows the figure's present size
  // even after its dimensions were edited.
  figure.gravity = kModelGravity * ScaleForHeight(height, ChainLinkCount(figure.neck));

  FootstepSequence& steps = figure.steps;
  steps.gravity = figure.gravity;
  steps.refHeight = height;
  steps.refLegLength = figure.MinLegLength();
  steps.refHipHalfWidth = figure.pelvisSize[kHipHalfWidth];
  steps.footprintSize = kFootprintPerSole * foot.sizes[kEndLength] + foot.sizes[kEndHeel];
}

void AniUpdateLinkScales(FigureRecord& figure) {
  for (const int side : kSides) {
    for (LimbRecord* limb : {&figure.leg[side], &figure.arm[side]}) {
      for (int i = 0; i < limb->ikLinks; ++i) LimbLinkUpdateScale(limb->links[i]);
    }
  }
}

void AniStandFigure(FigureRecord& figure) {
  StandLegs(figure);
  StandChains(figure);
  HangArms(figure);
  figure.pelvisAngle = 0;
  // Turning by 0 keeps the angle just set but recomputes both hip origins, which levels them.
  AniRotatePelvis(figure, 0);
  figure.head.frame = figure.head.world = figure.spine.topWorld;
}

// Adds up dimensions and reads no pose, so a crouching figure keeps its height. With one neck link
// at scale 1 the sum is 104 + 10 + 50 + 200 + 9 = 373.
float AniFigureHeight(const FigureRecord& figure) {
  const float footHeight =
      std::min(figure.leg[kRight].end.sizes[kEndHeight], figure.leg[kLeft].end.sizes[kEndHeight]);
  return ChainTotalLength(figure.spine) + ChainTotalLength(figure.neck) +
         figure.headSize[kHeadHeight] + figure.MinLegLength() + footHeight;
}

}  // namespace vantor::tav
