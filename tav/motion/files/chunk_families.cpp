/*
 * Handles the version chunk, which belongs to no family, and tells ChunkFamily::Write which chunks
 * to leave out when a figure has no arms or no tail.
 */
#include "tav/motion/files/chunk_families.h"

#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

ChunkReadResult ReadVersionChunk(MotionStream& stream, MotionChunkId id) {
  if (id != MotionChunkId::MF_VERSION) return ChunkReadResult::ChunkNotMine;
  // FieldReader::Since compares against this shared value, so the chunk has to come before data
  // whose layout depends on the version.
  stream.ReadInt(MotionFileVersion);
  return ChunkReadResult::ChunkConsumed;
}

void WriteVersionChunk(MotionStream& stream, int version) {
  const MotionChunk chunk(stream, MotionChunkId::MF_VERSION);
  stream.WriteInt(version);
}

// The arms' structure, dimensions and pose are always written, if only as empty chunks.
bool FigureHasChunk(const FigureRecord& figure, MotionChunkId id) {
  using enum MotionChunkId;
  switch (id) {
    case MF_ARM0_KEYS:
    case MF_ARM0_GRAPH:
    case MF_ARM1_KEYS:
    case MF_ARM1_GRAPH:
      return figure.numArms > 0;
    case MF_STRUCT_TAIL:
    case MF_DIM_TAIL:
    case MF_POSE_TAIL:
    case MF_TAIL_KEYS:
    case MF_TAIL_GRAPH:
      return figure.hasTail;
    default:
      return true;
  }
}

}  // namespace vantor::tav
