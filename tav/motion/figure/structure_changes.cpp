#include <algorithm>

#include "tav/motion/figure/attachment.h"
#include "tav/motion/figure/construction.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/proportions.h"
#include "tav/motion/limbs/chain_pose.h"
#include "tav/motion/limbs/digit_layout.h"
#include "tav/motion/limbs/right_angle.h"
#include "tav/motion/math/euler.h"

namespace vantor::tav {
namespace {

// Total bends that a chain takes when its links change, in radians about z.
constexpr float kTailRestBend = -0.17f;
constexpr float kNeckRestBend = -0.12f;

/// New arms take their length from the spine's, and their shoulders from its width at the top.
void AddArms(FigureRecord& figure) {
  const ChainRecord& spine = figure.spine;
  const int spineLinks = std::max(ChainLinkCount(spine), 1);
  const float scale = ChainTotalLength(spine) / kModelSpineLength;
  const float shoulderScale =
      spine.links[ChainLinkIndex(spineLinks - 1)].size2 / (kModelSpineLength / spineLinks);

  figure.numArms = kSideCount;
  for (const int side : kSides) {
    SizeArm(figure.arm[side], scale, shoulderScale);
    RestArm(figure, side, true);
  }
  AniUpdateLinkScales(figure);
  HangArms(figure);
}

void SetArmLinks(FigureRecord& figure, int count) {
  if (count > 0 && figure.numArms == 0) AddArms(figure);
  figure.numArms = count == 0 ? 0 : kSideCount;
}

void SetLegLinks(FigureRecord& figure, int side, int count) {
  SetLegMode(figure.leg[side], count == 4);
  RestLeg(figure, side);
}

void Relink(ChainRecord& chain, int count, float linkLength) {
  chain.valueCount = kValuesPerChainLink * count;
  ChainSetLength(chain, linkLength);
}

/// The spine keeps its length, and is straightened.
void SetSpineLinks(FigureRecord& figure, int count) {
  ChainRecord& spine = figure.spine;
  Relink(spine, count, ChainTotalLength(spine) / count);
  spine.bend = {};
  ChainDefaultPose(spine);
  ChainUpdateFrames(spine, figure.mode);
}

/// Points a tail or neck along `direction`, an angle about z from straight up, and curves it
/// evenly.
void RestChain(FigureRecord& figure, ChainRecord& chain, float direction, float bend) {
  Mat4FromAnglesYZX(0, direction, 0, chain.baseLocal);
  AttachChain(figure, chain);
  chain.bend = {bend, 0, 0};
  ChainSpreadBend(chain);
  ChainUpdateFrames(chain, figure.mode);
}

/// The tail keeps the length of its links.
void SetTailLinks(FigureRecord& figure, int count) {
  const float linkLength =
      figure.hasTail ? ChainLinkLength(figure.tail) : ChainTotalLength(figure.spine) / 4;
  figure.hasTail = count > 0;
  if (!figure.hasTail) return;
  Relink(figure.tail, count, linkLength);
  RestChain(figure, figure.tail, kStraightAngle, kTailRestBend);
}

/// So does the neck, even through having none.
void SetNeckLinks(FigureRecord& figure, int count) {
  ChainRecord& neck = figure.neck;
  Relink(neck, count,
         neck.valueCount > 0 ? ChainLinkLength(neck) : neck.links[ChainLinkIndex(0)].length);
  RestChain(figure, neck, 0, kNeckRestBend);
}

}  // namespace

void FigureRecord::SetNumLinks(BodyPart part, int count) {
  switch (part) {
    case BodyPart::kLeftArm:
    case BodyPart::kRightArm:
      return SetArmLinks(*this, count);
    case BodyPart::kLeftLeg:
    case BodyPart::kRightLeg:
      return SetLegLinks(*this, PartSide(part), count);
    case BodyPart::kSpine:
      return SetSpineLinks(*this, std::clamp(count, 1, kMaxChainLinks));
    case BodyPart::kTail:
      return SetTailLinks(*this, std::clamp(count, 0, kMaxChainLinks));
    case BodyPart::kNeck:
      return SetNeckLinks(*this, std::clamp(count, 0, kMaxChainLinks));
    default:
      return;
  }
}

void FigureRecord::SetNumFingers(int side, int count, int) {
  if (!IsSide(side)) return;
  LimbEndSetHandDigits(arm[side].end, count);
  arm[side].path.digits = arm[side].end.digitCount;
}

void FigureRecord::SetNumToes(int side, int count, int) {
  if (!IsSide(side)) return;
  LimbEndSetFootDigits(leg[side].end, count, side);
  leg[side].path.digits = leg[side].end.digitCount;
}

}  // namespace vantor::tav
