// What the families share: each is a list of ids and one layout (fields.h) that knows them all.
#pragma once

#include <algorithm>
#include <span>

#include "tav/motion/files/chunk_families.h"
#include "tav/motion/files/fields.h"

namespace vantor::tav {

struct ChunkFamily {
  std::span<const MotionChunkId> ids;  ///< As they are written, the end chunk last.
  void (*read)(FieldReader, FigureRecord&, MotionChunkId);
  void (*write)(FieldWriter, FigureRecord&, MotionChunkId);

  ChunkReadResult Read(MotionStream& stream, FigureRecord& figure, MotionChunkId id) const {
    if (std::ranges::find(ids, id) == ids.end()) return ChunkReadResult::ChunkNotMine;
    if (stream.CanRead()) read({stream}, figure, id);
    return id == ids.back() ? ChunkReadResult::ChunkFamilyEnd : ChunkReadResult::ChunkConsumed;
  }

  void Write(MotionStream& stream, FigureRecord& figure) const {
    for (const MotionChunkId id : ids) {
      if (!FigureHasChunk(figure, id)) continue;
      const MotionChunk chunk(stream, id);
      write({stream}, figure, id);
    }
  }
};

}  // namespace vantor::tav
