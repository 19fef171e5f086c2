// What each link of a body part is, and how the parts belong together.
#pragma once

#include <array>
#include <bitset>
#include <optional>
#include <ranges>

#include "tav/motion/figure/body_part.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// What one node of a figure stands for. The links of digits count on from digit to digit.
struct PartLink {
  BodyPart part = BodyPart::kLeftArm;
  int link = 0;

  bool operator==(const PartLink&) const = default;
};

/// Whether two numbers can be a part's code and a link of it.
constexpr bool IsPartLink(int code, int link) {
  return code >= 0 && code < kBodyPartCount && link >= 0 && link < kMaxPartLinks;
}

/// The parts with codes from `first` up to, but not including, `end`.
constexpr auto PartsBetween(int first, int end) {
  return std::views::iota(first, end) |
         std::views::transform([](int code) { return static_cast<BodyPart>(code); });
}
constexpr auto TrackParts() { return PartsBetween(0, kTrackCount); }
constexpr auto MarkerParts() { return PartsBetween(kTrackCount, kBodyPartCount); }
constexpr auto AllParts() { return PartsBetween(0, kBodyPartCount); }

/// One part for each timing graph: digits share their limb's, and the head shares the neck's.
inline constexpr std::array kKeyedParts = {
    BodyPart::kLeftArm,    BodyPart::kRightArm, BodyPart::kLeftLeg, BodyPart::kRightLeg,
    BodyPart::kSpine,      BodyPart::kTail,     BodyPart::kPelvis,  BodyPart::kVertical,
    BodyPart::kHorizontal, BodyPart::kTurning,  BodyPart::kNeck};

/// The limbs that can follow an object, in the order of their slots.
inline constexpr std::array kFollowLimbs = {BodyPart::kLeftArm, BodyPart::kRightArm,
                                            BodyPart::kLeftLeg, BodyPart::kRightLeg};

/// The part under which the Body node goes, though it stands for all three of the body's tracks.
inline constexpr BodyPart kBodyNodePart = BodyPart::kHorizontal;

constexpr bool IsBodyTrack(BodyPart part) {
  return part >= BodyPart::kVertical && part <= BodyPart::kTurning;
}

/// An arm or a leg, not its digits.
constexpr bool IsWholeLimb(BodyPart part) { return IsLimbPart(part) && !IsDigitPart(part); }

/// The arm or leg that a limb part is, or ends.
constexpr BodyPart WholeLimbOf(BodyPart part) {
  return IsArmPart(part) ? ArmPart(PartSide(part)) : LegPart(PartSide(part));
}

/// The fingers or toes of a limb part.
constexpr BodyPart DigitsOf(BodyPart part) {
  return IsArmPart(part) ? FingersPart(PartSide(part)) : ToesPart(PartSide(part));
}

/// The markers at the tips of a limb part's digits.
constexpr BodyPart DigitEndsOf(BodyPart part) {
  const bool left = PartSide(part) == kLeft;
  if (IsArmPart(part)) return left ? BodyPart::kLeftFingerEnds : BodyPart::kRightFingerEnds;
  return left ? BodyPart::kLeftToeEnds : BodyPart::kRightToeEnds;
}

/// The place of an arm or leg in `kFollowLimbs`.
constexpr std::optional<int> FollowSlot(BodyPart limb) {
  if (!IsWholeLimb(limb)) return std::nullopt;
  return (IsLegPart(limb) ? 2 : 0) + (PartSide(limb) == kRight ? 1 : 0);
}

/// A set of tracks.
class PartSet {
 public:
  /// Markers have no track, and are left out.
  void Add(BodyPart part) {
    if (IsTrack(part)) bits_.set(PartIndex(part));
  }
  void Remove(BodyPart part) {
    if (IsTrack(part)) bits_.reset(PartIndex(part));
  }
  bool Has(BodyPart part) const { return IsTrack(part) && bits_[PartIndex(part)]; }
  bool Empty() const { return bits_.none(); }

 private:
  std::bitset<kTrackCount> bits_;
};

/// A value for every link of every track.
template <typename T>
struct LinkTable {
  std::array<std::array<T, kMaxPartLinks>, kTrackCount> rows{};

  std::array<T, kMaxPartLinks>& operator[](BodyPart part) { return rows[PartIndex(part)]; }
  const std::array<T, kMaxPartLinks>& operator[](BodyPart part) const {
    return rows[PartIndex(part)];
  }
  bool operator==(const LinkTable&) const = default;
};

enum class LinkRole { kUpper = 0, kLower = 1, kEnd = 2, kClavicle = 3, kExtra = 4 };

/// The arm or leg record of a limb part; null for any other.
inline LimbRecord* LimbOfPart(FigureRecord& figure, BodyPart part) {
  return figure.TrackLimb(part);
}

/// The spine, tail or neck record; null for any other part.
ChainRecord* ChainOfPart(FigureRecord& figure, BodyPart part);

/// `kUpper` for a link that the arm or leg does not have, and for any other part.
LinkRole LimbLinkRole(const FigureRecord& figure, BodyPart part, int link);

/// How many nodes the figure has room for in a part: all links of all digits for fingers and toes,
/// one marker a digit, and one at each end of the backbone.
int NodeCount(const FigureRecord& figure, BodyPart part);

}  // namespace vantor::tav
