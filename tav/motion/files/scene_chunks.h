// A figure's share of the host's scene file: every chunk family, each chunk a chunk of the host's.
#pragma once

#include <cstddef>

#include "host/scene/chunk_stream.h"

namespace vantor::tav {

struct FigureRecord;

/// Writes the stored pose as it stands, also in figure mode. The host leaves the size of each
/// transfer in `transferred`, if that is given.
[[nodiscard]] IOResult SaveFigureToScene(FigureRecord& figure, ISave& scene,
                                         std::size_t* transferred = nullptr);

/// Reads the open chunk, whose id is `id`; one of no family is ignored. The last chunk of a family
/// rebuilds what depends on it. The caller holds a `FileVersionScope` over all of a figure's
/// chunks, and afterwards asks `MotionIsConsistent`, since only it knows when they are over.
[[nodiscard]] IOResult LoadFigureSceneChunk(FigureRecord& figure, ILoad& scene,
                                            std::size_t* transferred, ChunkId id);
[[nodiscard]] inline IOResult LoadFigureSceneChunk(FigureRecord& figure, ILoad& scene, ChunkId id) {
  return LoadFigureSceneChunk(figure, scene, nullptr, id);
}

}  // namespace vantor::tav
