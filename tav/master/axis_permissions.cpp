/*
 * Decides along and about which axes a body part may be moved and turned. PartAxisPermissions
 * gives each part votes for moving and for turning, += adds up the votes of several parts, and the
 * last two functions test a constraint against the votes or choose another. A zero forbids an
 * axis; higher counts only matter when a replacement is chosen.
 */
#include "tav/master/axis_permissions.h"

namespace vantor::tav {
namespace {

constexpr AxisVotes kFixed{};
constexpr AxisVotes kWorldMove{1, 1, 1, false, true};

constexpr AxisVotes OwnTurn(int x, int y, int z) { return {x, y, z, true, false}; }

/// A hinge gets two votes for the axis that it is mostly turned about.
AxisPermissions LimbLinkPermissions(LinkRole role, bool figureMode) {
  // A lower link can't turn about y, and z outweighs x by two to one. A clavicle moves only in
  // figure mode.
  switch (role) {
    case LinkRole::kLower:
      return {kAnyAxis, OwnTurn(1, 0, 2)};
    case LinkRole::kClavicle:
      return {figureMode ? kAnyAxis : kFixed, OwnTurn(0, 2, 1)};
    case LinkRole::kExtra:
      return {kFixed, OwnTurn(0, 0, 1)};
    default:
      return {kAnyAxis, OwnTurn(1, 1, 1)};
  }
}

/// Whether the votes include all the axes of a constraint.
bool HasAxesOf(AxisConstraint constraint, const AxisVotes& votes) {
  switch (constraint) {
    using enum AxisConstraint;
    case kYZ:
      return votes.y && votes.z;
    case kXZ:
      return votes.x && votes.z;
    case kXY:
      return votes.x && votes.y;
    case kX:
      return votes.x;
    case kY:
      return votes.y;
    case kZ:
      return votes.z;
  }
  return false;
}

}  // namespace

AxisVotes& AxisVotes::operator+=(const AxisVotes& other) {
  // Counts add up but the flags are joined: a lower link (1, 0, 2) and a clavicle (0, 2, 1) give
  // (1, 2, 3).
  return *this = {x + other.x, y + other.y, z + other.z, ownAxes || other.ownAxes,
                  worldAxes || other.worldAxes};
}

AxisPermissions PartAxisPermissions(const FigureRecord& figure, PartLink node) {
  const auto [part, link] = node;
  const AxisVotes rootMove = figure.mode ? kAnyAxis : kFixed;
  if (IsDigitPart(part)) {
    // Links of all the digits are numbered in one run, kMaxDigitLinks to each, so a remainder of 0
    // is a digit's first link.
    if (link % kMaxDigitLinks == 0) return {rootMove, OwnTurn(1, 1, 1)};
    return {kFixed, OwnTurn(0, 0, 1)};
  }
  if (IsLimbPart(part)) return LimbLinkPermissions(LimbLinkRole(figure, part, link), figure.mode);
  switch (part) {
    case kBodyNodePart:
      return {kWorldMove, OwnTurn(1, 1, 1)};
    case BodyPart::kFootsteps:
      return {kWorldMove, kAnyAxis};
    case BodyPart::kSpine:
    case BodyPart::kTail:
      return {link == 0 ? rootMove : kFixed, OwnTurn(1, 1, 1)};
    case BodyPart::kPelvis:
      return {kFixed, OwnTurn(0, 1, 0)};
    default:
      return {kFixed, OwnTurn(1, 1, 1)};
  }
}

bool IsConstraintPermitted(AxisConstraint constraint, const AxisVotes& votes, TransformKind kind) {
  // Relies on the planes coming before kX in the enum. A plane is refused for turning even if both
  // its axes have votes.
  const bool isPlane = constraint < AxisConstraint::kX;
  return HasAxesOf(constraint, votes) && !(isPlane && kind == TransformKind::kRotate);
}

std::optional<AxisConstraint> ReplacementConstraint(AxisConstraint current,
                                                    const AxisVotes& votes) {
  // Nothing is returned if the current constraint will do or if no axis has a vote. With votes (0,
  // 2, 1), kX is replaced by kY; with (2, 0, 2), kY is replaced by kZ.
  if (HasAxesOf(current, votes) || !(votes.x || votes.y || votes.z)) return std::nullopt;
  // On a tie the later axis wins.
  if (votes.x > votes.y && votes.x > votes.z) return AxisConstraint::kX;
  return votes.y > votes.z ? AxisConstraint::kY : AxisConstraint::kZ;
}

}  // namespace vantor::tav
