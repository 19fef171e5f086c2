/*
 * Looks up, for a body part and link number, the matrix its scene node shows, reading what a
 * figure's last transform update stored and computing no pose. Limb parts go through LimbMatrix
 * and the rest through the switch in FindPartMatrix. An empty optional means no such link, and
 * both public functions then leave the caller's matrix as it was. Frames still held in figure axes
 * are turned to host axes here; the rest were turned when stored.
 */
#include <optional>

#include "tav/motion/figure/transforms.h"

namespace vantor::tav {
namespace {

/// Nothing, for a link that the part cannot have.
using PartMatrix = std::optional<Mat4>;

// Link frames are left-handed, and the left limbs' bases mirror them once more. Each source that
// ends up left-handed is flipped here, so that no node shows its mesh inside out.
Mat4 MirroredIf(bool mirrored, Mat4 m) {
  // Negating one axis row reverses the handedness and leaves the origin alone: rows x, y, z become
  // x, y, -z.
  if (mirrored) m[2] = -m[2];
  return m;
}

PartMatrix ArmMatrix(const LimbRecord& arm, int side, int link) {
  constexpr int kClavicle = 0, kHand = 3;
  if (link < kClavicle || link > kHand) return {};
  if (link == kClavicle) return MirroredIf(side == kLeft, arm.clavicleDisplay);
  // Arm links are stored from 0, but link 0 here is the clavicle, so link 1 reads links[0] and
  // link 2 reads links[1].
  return MirroredIf(side == kRight,
                    link == kHand ? arm.end.displayFrame : arm.links[link - 1].world);
}

PartMatrix LegMatrix(const FigureRecord& figure, int side, int link) {
  // The foot is the last link, so its number follows the leg's link count: 3 of 4, or 2 of 3.
  const int foot = figure.NumLinks(LegPart(side)) - 1;
  if (link < 0 || link > foot) return {};
  if (link == foot) return figure.leg[side].end.displayFrame;
  return MirroredIf(side == kRight, figure.leg[side].links[link].world);
}

// One number covers all digits: link kMaxDigitLinks + 1 is the second link of the second digit.
PartMatrix DigitMatrix(const LimbRecord& limb, bool mirrored, int link) {
  if (link < 0 || link >= kMaxDigits * kMaxDigitLinks) return {};
  return MirroredIf(mirrored,
                    limb.end.digits[link / kMaxDigitLinks].links[link % kMaxDigitLinks].world);
}

PartMatrix LimbMatrix(const FigureRecord& figure, BodyPart part, int link) {
  const int side = PartSide(part);
  if (part == ArmPart(side)) return ArmMatrix(figure.arm[side], side, link);
  if (part == LegPart(side)) return LegMatrix(figure, side, link);
  if (part == FingersPart(side)) return DigitMatrix(figure.arm[side], side == kRight, link);
  return DigitMatrix(figure.leg[side], side == kLeft, link);
}

PartMatrix ChainMatrix(const ChainRecord& chain, int link) {
  if (link < 0) return {};
  // A link at or past the limit yields a default matrix instead of nothing, so here the caller's
  // matrix is overwritten.
  return link < kMaxChainLinks ? chain.links[ChainLinkIndex(link)].world : Mat4{};
}

// Takes a digit's index, not the combined link number of DigitMatrix.
PartMatrix DigitEndMatrix(const LimbRecord& limb, int digit) {
  if (digit < 0 || digit >= kMaxDigits) return {};
  return limb.end.digits[digit].linkWorld * FigureToHostTurn();
}

/// On the ground under the body.
Mat4 FootstepsMatrix(const FigureRecord& figure) {
  // The stored matrix has only scale and ground height; x and y come from the host matrix at each
  // query.
  Mat4 m = figure.footstepsMatrix;
  m[3].x = figure.hostMatrix[3].x;
  m[3].y = figure.hostMatrix[3].y;
  return m;
}

/// At the crown, without the head's scale.
Mat4 HeadEndMatrix(const Mat4& head) {
  // Row 0 still carries the head's size, so adding it whole to the origin reaches the far end.
  return {Normalized(head[0]), Normalized(head[1]), Normalized(head[2]), head[3] + head[0]};
}

PartMatrix FindPartMatrix(const FigureRecord& figure, BodyPart part, int link) {
  if (IsLimbPart(part)) return LimbMatrix(figure, part, link);
  // clang-format off
  switch (part) {
    case BodyPart::kSpine:           return ChainMatrix(figure.spine, link);
    case BodyPart::kTail:            return ChainMatrix(figure.tail, link);
    case BodyPart::kNeck:            return ChainMatrix(figure.neck, link);
    case BodyPart::kHead:            return figure.head.world;
    case BodyPart::kPelvis:          return figure.pelvisMatrix;
    case BodyPart::kVertical:
    case BodyPart::kHorizontal:
    case BodyPart::kTurning:         return figure.hostMatrix;
    case BodyPart::kFootsteps:       return FootstepsMatrix(figure);
    case BodyPart::kRightFingerEnds: return DigitEndMatrix(figure.arm[kRight], link);
    case BodyPart::kLeftFingerEnds:  return DigitEndMatrix(figure.arm[kLeft], link);
    case BodyPart::kLeftToeEnds:     return DigitEndMatrix(figure.leg[kLeft], link);
    case BodyPart::kRightToeEnds:    return DigitEndMatrix(figure.leg[kRight], link);
    case BodyPart::kTailEnd:         return figure.tail.topWorld * FigureToHostTurn();
    case BodyPart::kHeadEnd:         return HeadEndMatrix(figure.head.world);
    default:                         return {};
  }
  // clang-format on
}

}  // namespace

void FigureRecord::PartTM(BodyPart part, int link, Matrix3& tm) const {
  const PartMatrix m = FindPartMatrix(*this, part, link);
  if (!m) return;
  for (int row = 0; row < 4; ++row) tm.SetRow(row, (*m)[row].Xyz());
}

void AniPartMatrix(const FigureRecord& figure, BodyPart part, int link, Mat4& matrix) {
  matrix = FindPartMatrix(figure, part, link).value_or(matrix);
}

}  // namespace vantor::tav
