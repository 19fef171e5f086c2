/*
 * Saves a figure into the host's scene as a run of chunk families, and loads it back one open
 * chunk per call. A loaded chunk is offered to the family readers in turn until one takes it. What
 * has to outlast a call, such as the reference leg length, is kept in the figure. When the motion
 * family ends with the stream still readable, the step matrices and key anchors are rebuilt from
 * that state.
 */
#include "tav/motion/files/scene_chunks.h"

#include <utility>

#include "tav/motion/editing/key_anchors.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/files/chunk_families.h"
#include "tav/motion/footsteps/footprint_placement.h"

namespace vantor::tav {
namespace {

/// A scene's motion was made for the figure beside it, so nothing is fitted or regenerated.
void AdoptMotion(FigureRecord& figure) {
  // Set before the early return, so that a figure without a path or footsteps still gets its
  // reference measures.
  figure.steps.refLegLength = figure.MinLegLength();
  figure.steps.refHipHalfWidth = figure.pelvisSize[kHipHalfWidth];
  if (figure.path.Empty() || figure.steps.Empty()) return;
  FootBuildStepMatrices(figure.steps);
  AniAnchorKeys(figure);
  if (MotionFileVersion < kVersionWithKeyOffsets) figure.StoreBodyKeyOffsets();
}

void ReadSceneChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id) {
  if (ReadVersionChunk(stream, id) != ChunkReadResult::ChunkNotMine) return;
  for (const FamilyReader read :
       {ReadStructureChunk, ReadDimensionChunk, ReadPoseChunk, ReadFootstepChunk}) {
    // Any result but `ChunkNotMine` ends the search, so no chunk is read by two families.
    if (read(stream, figure, id) != ChunkReadResult::ChunkNotMine) return;
  }
  // The footsteps' gravity reaches the figure before any motion chunk is read.
  figure.gravity = figure.steps.gravity;
  const ChunkReadResult result = ReadMotionChunk(stream, figure, id, figure.steps.refLegLength);
  if (result == ChunkReadResult::ChunkFamilyEnd && stream.CanRead()) AdoptMotion(figure);
}

}  // namespace

IOResult SaveFigureToScene(FigureRecord& figure, ISave& scene, std::size_t* transferred) {
  MotionStream stream;
  stream.OpenWrite(scene, transferred);
  WriteVersionChunk(stream);
  WriteStructureChunks(stream, figure);
  WriteDimensionChunks(stream, figure);
  // With the mode off, `WritePoseChunks` skips storing the current posture over the stored pose.
  // The mode is put back right after, before the remaining families are written.
  const bool mode = std::exchange(figure.mode, false);
  WritePoseChunks(stream, figure);
  figure.mode = mode;
  WriteFootstepChunks(stream, figure);
  WriteMotionChunks(stream, figure);
  return stream.CloseWrite() ? IOResult::kOk : IOResult::kError;
}

IOResult LoadFigureSceneChunk(FigureRecord& figure, ILoad& scene, std::size_t* transferred,
                              ChunkId id) {
  MotionStream stream;
  stream.OpenRead(scene, transferred);
  figure.referenceStale = true;
  ReadSceneChunk(stream, figure, MotionChunkId{id});
  return stream.GetHostResult();
}

}  // namespace vantor::tav
