// The structure family: which parts a figure has, and how long they are.

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/files/chunk_families.h"
#include "tav/motion/files/family.h"

namespace vantor::tav {
namespace {

using enum MotionChunkId;

// The counts pass through local copies, so that a number of arms other than none or a pair is
// refused before the figure changes. Any positive tail count means one tail: a 3 in the file sets
// `hasTail`, and the next save writes 1.
void CountsLayout(FieldIo auto io, FigureRecord& figure) {
  int tails = figure.hasTail, arms = figure.numArms;
  io(tails, arms);
  if (!io.stream.Require(arms == 0 || arms == kSideCount)) return;
  figure.hasTail = tails > 0;
  figure.numArms = arms;
}

void LengthsLayout(FieldIo auto io, ChainRecord& chain) {
  io.Within(chain.valueCount, 0, kMaxChainValues);
  // The file gives lengths only at the places named by `ChainLinkIndex`. The other entries in the
  // range would keep what an earlier load left there, so all are zeroed first. Writing must not do
  // this, as it would wipe the lengths it is about to store.
  if constexpr (io.kReading) {
    for (ChainLink& link : std::span(chain.links).first(chain.valueCount))
      link.length = link.size1 = link.size2 = 0;
  }
  for (int link = 0; link < ChainLinkCount(chain); ++link)
    io(chain.links[ChainLinkIndex(link)].length);
}

/// A chain that stands on the body. In the oldest files it has a value beyond its fourth link.
void RootedChainLayout(FieldIo auto io, ChainRecord& chain) {
  constexpr int kFourLinks = 4 * kValuesPerChainLink;
  // Writing drops the extra value, and drops it from the record itself. Only a count of exactly
  // one beyond four links is changed; reading takes the count as it comes.
  if (!io.kReading && chain.valueCount == kFourLinks + 1) chain.valueCount = kFourLinks;
  LengthsLayout(io, chain);
  io(chain.baseLocal);
}

/// All five digits, however many are in use.
void DigitsLayout(FieldIo auto io, LimbEnd& end) {
  io.Within(end.digitCount, 0, kMaxDigits);
  for (DigitChain& digit : end.digits) {
    // Lengths are stored for every link of every digit, so the layout of the fields does not
    // depend on `digitCount`.
    digit.linkCount = kMaxDigitLinks;
    io(digit.baseFrame);
    for (DigitLink& link : digit.links) io(link.length);
  }
}

// The hip width belongs to the figure but is stored with each leg. On reading, the leg that comes
// last decides it.
void LegLayout(FieldIo auto io, LimbRecord& leg, float& hipHalfWidth) {
  auto& foot = leg.end.sizes;
  io(leg.mode, hipHalfWidth, leg.len[0], leg.len[1], leg.len[2], leg.baseLift);
  io(foot[kEndWidth], foot[kEndHeight], foot[kEndHeel], foot[kEndLength]);
  DigitsLayout(io, leg.end);
  // The link count and the limb length are not stored but worked out from the fields above. With
  // lengths 40, 42 and 10, a four-link leg is 92 long and any other leg 82, as the third length is
  // then left out.
  leg.ikLinks = LimbIsFourLink(leg) ? kMaxLimbLinks : 2;
  leg.limbLength = leg.len[1] + (LimbIsFourLink(leg) ? leg.len[2] : 0) + leg.len[0];
}

void ArmLayout(FieldIo auto io, LimbRecord& arm) {
  auto& hand = arm.end.sizes;
  io(arm.mode, arm.len[0], arm.len[1], arm.len[2], arm.baseLift);
  io(arm.clavicle[kClavicleLength], arm.storedPose.clavicleAngles, arm.shoulderOffset);
  // The order differs from the foot's, where height comes second and length last. Making the two
  // alike would swap length and height in existing files.
  io(hand[kEndWidth], hand[kEndLength], hand[kEndHeel], hand[kEndHeight]);
  DigitsLayout(io, arm.end);
  arm.ikLinks = 2;
  // The file holds the clavicle angles of the stored pose only, so the current ones start from
  // zero. Writing leaves them alone.
  if (io.kReading) arm.curpos.clavicleAngles = {};
}

void Layout(FieldIo auto io, FigureRecord& figure, MotionChunkId id) {
  switch (id) {
    case MF_STRUCT_COUNTS:
      return CountsLayout(io, figure);
    case MF_STRUCT_SPINE:
      return RootedChainLayout(io, figure.spine);
    case MF_STRUCT_BODY:
      return io(figure.headSize[kHeadLift]);
    case MF_STRUCT_NECK:
      return LengthsLayout(io, figure.neck);
    case MF_STRUCT_TAIL:
      return RootedChainLayout(io, figure.tail);
    case MF_STRUCT_LEGS:
      for (LimbRecord& leg : figure.leg) LegLayout(io, leg, figure.pelvisSize[kHipHalfWidth]);
      return;
    case MF_STRUCT_ARMS:
      for (LimbRecord& arm : figure.Arms()) ArmLayout(io, arm);
      return;
    case MF_STRUCT_SCALE:
      return io(figure.figureScale);
    default:
      return;
  }
}

constexpr MotionChunkId kIds[] = {MF_STRUCT_COUNTS, MF_STRUCT_SPINE, MF_STRUCT_BODY,
                                  MF_STRUCT_NECK,   MF_STRUCT_TAIL,  MF_STRUCT_LEGS,
                                  MF_STRUCT_ARMS,   MF_STRUCT_SCALE, MF_STRUCT_END};
// The layout is also the reader, since what follows from a chunk is worked out inside the layouts
// themselves.
constexpr ChunkFamily kFamily{kIds, Layout, Layout};

}  // namespace

ChunkReadResult ReadStructureChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id) {
  return kFamily.Read(stream, figure, id);
}

void WriteStructureChunks(MotionStream& stream, FigureRecord& figure) {
  kFamily.Write(stream, figure);
}

}  // namespace vantor::tav
