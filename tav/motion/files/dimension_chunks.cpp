// The dimension family: how thick a figure's parts are.

#include <span>

#include "tav/motion/figure/construction.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/files/chunk_families.h"
#include "tav/motion/files/family.h"
#include "tav/motion/limbs/link_size_io.h"

namespace vantor::tav {
namespace {

using enum MotionChunkId;

// The chunk holds no count. The number of links comes from valueCount, so the structure must be
// read before the dimensions, or the stream would be split at the wrong places.
void ChainLayout(FieldIo auto io, ChainRecord& chain) {
  for (ChainLink& link : std::span(chain.links).first(chain.valueCount)) {
    io.Record(ReadChainLinkSize, WriteChainLinkSize, link);
  }
}

// Arms and legs share this layout, so a leg stores a clavicle too. Each limb is complete before
// the next begins: links, digits, clavicle.
void LimbsLayout(FieldIo auto io, std::span<LimbRecord> limbs) {
  for (LimbRecord& limb : limbs) {
    for (LimbLink& link : std::span(limb.links).first(limb.ikLinks)) {
      io.Record(ReadLimbLinkSize, WriteLimbLinkSize, link);
    }
    for (DigitChain& digit : limb.end.digits) {
      for (DigitLink& link : digit.links) io.Record(ReadDigitLinkSize, WriteDigitLinkSize, link);
    }
    io(limb.clavicle);
  }
}

void Rebuild(FigureRecord& figure) {
  AniInitLimbSides(figure);
  AniRebuildStructure(figure, /*withDigits=*/false);
}

void Layout(FieldIo auto io, FigureRecord& figure, MotionChunkId id) {
  switch (id) {
    case MF_DIM_NECK:
      return ChainLayout(io, figure.neck);
    case MF_DIM_SPINE:
      return ChainLayout(io, figure.spine);
    case MF_DIM_TAIL:
      return ChainLayout(io, figure.tail);
    case MF_DIM_ARMS:
      return LimbsLayout(io, figure.Arms());
    case MF_DIM_LEGS:
      return LimbsLayout(io, figure.Legs());
    case MF_DIM_BODY:
      // Element 1 goes before element 0 in the stream; putting them in index order would swap the
      // two sizes in existing files.
      return io(figure.headSize, figure.pelvisSize[1], figure.pelvisSize[0],
                figure.pelvisSize[kHipHalfWidth]);
    default:
      // Only MF_DIM_END gets here, as ChunkFamily passes on no id outside kIds. Writing adds
      // nothing, which leaves the end chunk empty; reading rebuilds the figure from the new sizes.
      if (io.kReading) Rebuild(figure);
  }
}

// The end id must stay last, because ChunkFamily::Read takes the last one as the family's end.
constexpr MotionChunkId kIds[] = {MF_DIM_NECK, MF_DIM_SPINE, MF_DIM_TAIL, MF_DIM_ARMS,
                                  MF_DIM_LEGS, MF_DIM_BODY,  MF_DIM_END};
constexpr ChunkFamily kFamily{kIds, Layout, Layout};

}  // namespace

ChunkReadResult ReadDimensionChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id) {
  return kFamily.Read(stream, figure, id);
}

void WriteDimensionChunks(MotionStream& stream, FigureRecord& figure) {
  kFamily.Write(stream, figure);
}

}  // namespace vantor::tav
