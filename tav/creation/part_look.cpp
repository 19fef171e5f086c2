/*
 * Picks the shape of a new node from its part, its link and the figure's record, and its wire
 * colour from the part and link alone. ShapeOf settles the broad groups first, digits, then limbs,
 * then body tracks, and leaves the single parts to a switch. Nothing is kept between calls.
 */
#include "tav/creation/part_look.h"

namespace vantor::tav {
namespace {

constexpr Color kBlue{28, 28, 177};
constexpr Color kGreen{6, 134, 6};
constexpr Color kRed{134, 6, 6};
constexpr Color kPurple{108, 8, 136};
constexpr Color kGold{224, 198, 87};
constexpr Color kOlive{113, 134, 6};
constexpr Color kDarkGrey{86, 86, 86};
constexpr Color kPaleBlue{166, 202, 240};

// The node must belong to a limb, since its track is read without a test. The link's role decides,
// not its number, because a leg can have three or four links.
BodyPartShape LimbShape(const FigureRecord& figure, PartLink node) {
  using enum ShapeKind;
  const bool left = PartSide(node.part) == kLeft;
  const bool arm = IsArmPart(node.part);
  const LimbEnd& end = figure.TrackLimb(node.part)->end;
  switch (LimbLinkRole(figure, node.part, node.link)) {
    case LinkRole::kUpper:
      if (arm) return {left ? kLeftUpperArm : kRightUpperArm};
      return {left ? kLeftThigh : kRightThigh};
    case LinkRole::kLower:
      if (arm) return {left ? kLeftForearm : kRightForearm};
      return {left ? kLeftCalf : kRightCalf};
    case LinkRole::kEnd:
      if (arm) return {kBox, 0.1f, 0.4f};
      // A foot takes its sizes from the record, while a hand has fixed ones.
      return {kFoot, end.sizes[kEndHeel], end.sizes[kEndLength]};
    default:
      return {kBox, 0.1f, 0.1f};
  }
}

}  // namespace

BodyPartShape ShapeOf(const FigureRecord& figure, PartLink node) {
  if (IsDigitPart(node.part)) {
    const float thickness = IsArmPart(node.part) ? 0.2f : 0.5f;
    return {ShapeKind::kDigit, thickness, thickness};
  }
  if (IsLimbPart(node.part)) return LimbShape(figure, node);
  if (IsBodyTrack(node.part)) return {ShapeKind::kOctahedron, 8, 8};
  switch (node.part) {
    case BodyPart::kSpine:
      // The block depends on the length of the spine as well as on the link, which is why
      // SetLinkCount refreshes the spine shapes after a change.
      return {.kind = ShapeKind::kSpineBlock,
              .spineLink = node.link,
              .spineLinkCount = figure.NumLinks(node.part)};
    case BodyPart::kHead:
      return {ShapeKind::kHead};
    case BodyPart::kPelvis:
      return {ShapeKind::kPelvis, 0.3f, 0.3f};
    case BodyPart::kFootsteps:
      return {ShapeKind::kOctagon, 6, 6};
    default:
      return {ShapeKind::kBox, 0.2f, 0.2f};
  }
}

std::optional<Color> WireColorOf(PartLink node) {
  // Digits lie one after another in a part's links, kMaxDigitLinks to each, so the links below
  // that number are digit 0. The answer is used for fingers alone.
  const bool thumb = node.link < kMaxDigitLinks;
  switch (node.part) {
    using enum BodyPart;
    case kLeftArm:
    case kLeftLeg:
      return kBlue;
    case kRightArm:
    case kRightLeg:
      return kGreen;
    case kLeftFingers:
      return thumb ? kRed : kPurple;
    case kRightFingers:
      return thumb ? kGold : kOlive;
    case kLeftToes:
      return kPurple;
    case kRightToes:
      return kOlive;
    case kSpine:
    case kNeck:
      return kDarkGrey;
    case kPelvis:
      return kGold;
    case kHorizontal:
    case kFootsteps:
      return kPaleBlue;
    default:
      return std::nullopt;
  }
}

}  // namespace vantor::tav
