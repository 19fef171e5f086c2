/*
 * Answers questions about a part from the figure's records: which chain it is, what role a link
 * plays in its limb, and how many nodes it has room for.
 */
#include "tav/master/part_links.h"

#include <span>

namespace vantor::tav {

ChainRecord* ChainOfPart(FigureRecord& figure, BodyPart part) {
  switch (part) {
    case BodyPart::kSpine:
      return &figure.spine;
    case BodyPart::kTail:
      return &figure.tail;
    case BodyPart::kNeck:
      return &figure.neck;
    default:
      return nullptr;
  }
}

LinkRole LimbLinkRole(const FigureRecord& figure, BodyPart part, int link) {
  using enum LinkRole;
  static constexpr std::array kArm = {kClavicle, kUpper, kLower, kEnd};
  static constexpr std::array kLeg = {kUpper, kLower, kEnd};
  static constexpr std::array kFourLinkLeg = {kUpper, kLower, kExtra, kEnd};
  if (!IsLimbPart(part)) return kUpper;
  std::span<const LinkRole> roles = kArm;
  if (IsLegPart(part)) {
    roles = kLeg;
    // The same link number can differ in role from leg to leg: link 2 is the foot of a three-link
    // leg, but the extra link of a four-link one, whose foot is link 3.
    if (LimbIsFourLink(*figure.TrackLimb(part))) roles = kFourLinkLeg;
  }
  return link >= 0 && link < std::ssize(roles) ? roles[link] : kUpper;
}

int NodeCount(const FigureRecord& figure, BodyPart part) {
  switch (part) {
    using enum BodyPart;
    case kRightFingerEnds:
      return figure.NumFingers(kRight);
    case kLeftFingerEnds:
      return figure.NumFingers(kLeft);
    case kLeftToeEnds:
      return figure.NumToes(kLeft);
    case kRightToeEnds:
      return figure.NumToes(kRight);
    case kTailEnd:
    case kHeadEnd:
      return 1;
    default:
      // `NumLinks` counts the links of one digit here, so five fingers of three links give 15.
      return figure.NumLinks(part) * (IsDigitPart(part) ? figure.NumDigits(part) : 1);
  }
}

}  // namespace vantor::tav
