/*
 * Answers structural questions about a figure from its limb and chain records and its limb counts,
 * and makes small changes to its counts, flags and reference copy.
 */
#include "tav/motion/figure/figure_record.h"

#include <algorithm>

#include "tav/motion/footsteps/freeform_spans.h"

namespace vantor::tav {

FigureRecord::FigureRecord(bool withLimbs) {
  if (withLimbs) AniSetDefaultLimbCounts(*this);
}

int FigureRecord::NumLinks(BodyPart part) const {
  constexpr int kArmNodes = 4;  // Clavicle, upper arm, forearm and hand.
  // The arm records outlive the arms, so their link counts may be read only while `numArms` is not
  // 0. Without this test an armless figure would still report four nodes.
  if (IsArmPart(part) && numArms == 0) return 0;
  if (IsLimbPart(part)) {
    const LimbRecord& limb = (IsArmPart(part) ? arm : leg)[PartSide(part)];
    // The first digit speaks for the whole hand or foot, as its digits share one link count.
    if (IsDigitPart(part)) return limb.end.digits[0].linkCount;
    if (IsArmPart(part)) return kArmNodes;
    return LimbIsFourLink(limb) ? 4 : 3;
  }
  switch (part) {
    case BodyPart::kSpine:
      return ChainLinkCount(spine);
    case BodyPart::kTail:
      return hasTail ? ChainLinkCount(tail) : 0;
    case BodyPart::kNeck:
      return ChainLinkCount(neck);
    default:
      // A track that is neither limb nor chain has a single node, while a marker has none.
      return IsTrack(part) ? 1 : 0;
  }
}

int FigureRecord::NumFingers(int side) const { return IsSide(side) ? arm[side].end.digitCount : 0; }

int FigureRecord::NumToes(int side) const { return IsSide(side) ? leg[side].end.digitCount : 0; }

int FigureRecord::NumDigits(BodyPart part) const {
  if (IsArmPart(part)) return NumFingers(PartSide(part));
  if (IsLegPart(part)) return NumToes(PartSide(part));
  return 0;
}

float FigureRecord::MinLegLength() const {
  return std::min(leg[kRight].limbLength, leg[kLeft].limbLength);
}

void AniEnsureReference(FigureRecord& figure) {
  if (!figure.reference) figure.reference = std::make_unique<FigureRecord>(true);
}

void AniSetDefaultLimbCounts(FigureRecord& figure) { figure.numArms = figure.numLegs = kSideCount; }

void AniSetFigureFlag(FigureRecord& figure, int bits, bool on) {
  // Bits outside the mask survive either way: flags 48 with mask 16 switched off leave 32.
  figure.flags = on ? figure.flags | bits : figure.flags & ~bits;
}

bool AniTestFigureFlag(const FigureRecord& figure, int bits) { return (figure.flags & bits) != 0; }

bool AniInFreeformSpan(const FigureRecord& figure, TimeValue time) {
  return FootInFreeformSpan(figure.steps, time);
}

}  // namespace vantor::tav
