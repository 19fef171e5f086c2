// Figure, footstep and motion files: which families each holds, and what a load rebuilds.
//
// A load changes the figure in place. One that fails leaves it changed but safe to use; going back
// is the caller's undo.

#include <algorithm>
#include <filesystem>
#include <initializer_list>

#include "host/geom/scene_number.h"
#include "tav/motion/editing/key_anchors.h"
#include "tav/motion/editing/regeneration.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/files/chunk_families.h"
#include "tav/motion/files/consistency.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/footsteps/motion_fitting.h"
#include "tav/motion/footsteps/path_shaping.h"
#include "tav/motion/synthesis/leg_passes.h"
#include "tav/motion/synthesis/motion_synthesis.h"
#include "tav/motion/synthesis/upper_body.h"

namespace vantor::tav {
namespace {

using enum MotionStreamMode;
using Path = std::filesystem::path;

bool Save(FigureRecord& figure, const Path& file, MotionStreamMode mode,
          std::initializer_list<FamilyWriter> families) {
  MotionStream stream;
  if (!stream.OpenWrite(mode, file)) return false;
  WriteVersionChunk(stream);
  for (const FamilyWriter write : families) write(stream, figure);
  return stream.CloseWrite();
}

/// Reads up to the family's end chunk. A chunk has no length to skip it by, so a stranger is fatal.
bool ReadFamily(MotionStream& stream, FigureRecord& figure, FamilyReader read) {
  ChunkReadResult result = ChunkReadResult::ChunkConsumed;
  while (result == ChunkReadResult::ChunkConsumed && stream.CanRead()) {
    const MotionChunkId id = stream.ReadChunkId();
    result = ReadVersionChunk(stream, id);
    if (result == ChunkReadResult::ChunkNotMine) result = read(stream, figure, id);
  }
  return stream.Require(result == ChunkReadResult::ChunkFamilyEnd);
}

/// Whatever follows the last family is not looked at.
bool ReadFamilies(MotionStream& stream, FigureRecord& figure,
                  std::initializer_list<FamilyReader> families) {
  for (const FamilyReader read : families) {
    if (ReadFamily(stream, figure, read)) continue;
    if (!MotionIsConsistent(figure)) DiscardMotion(figure);
    return false;
  }
  return true;
}

bool IsExhausted(MotionStream& stream) {
  stream.ReadChunkId();
  return stream.GetStatus() == MotionStreamStatus::StreamEnd;
}

/// A binary motion file begins with its version chunk; anything else may be the text form.
bool OpenMotion(MotionStream& stream, const Path& file) {
  if (!stream.OpenRead(StreamBinary, file)) return false;
  return ReadVersionChunk(stream, stream.ReadChunkId()) == ChunkReadResult::ChunkConsumed ||
         stream.OpenRead(StreamText, file);
}

ChunkReadResult ReadKeysOfFootsteps(MotionStream& stream, FigureRecord& figure, MotionChunkId id) {
  return ReadMotionChunk(stream, figure, id, figure.steps.refLegLength);
}

ChunkReadResult ReadKeysOfStandardLegs(MotionStream& stream, FigureRecord& figure,
                                       MotionChunkId id) {
  constexpr float kStandardLegLength = 200;
  return ReadMotionChunk(stream, figure, id, kStandardLegLength);
}

/// False where the proportions that the footsteps were made for, each a scene's number, together
/// fit them to this figure beyond a scene's numbers: no figure made them so, and the motion would
/// not be finite. The footsteps and keys are then dropped, so that the figure stays safe to use.
bool FitToFigure(FigureRecord& figure, bool rescaleSteps) {
  if (!AniFitMotionToFigure(figure, rescaleSteps)) FootBuildStepMatrices(figure.steps);
  const bool held = std::ranges::all_of(
      figure.steps.footsteps, [](const Footstep& step) { return IsSceneNumber(step.placement); });
  if (!held) DiscardMotion(figure);
  return held;
}

/// Lays the keys that were read onto the footsteps as they now stand.
void RefitKeys(FigureRecord& figure) {
  if (MotionFileVersion >= kVersionWithKeyOffsets) {
    figure.RegenerateSteps(kAllSteps, kAllSteps, /*wholePivots=*/true);
  } else {
    AniGenerateStepMotion(figure, kAllSteps, kAllSteps, /*wholePivots=*/true);
  }
  if (figure.autoLegKeys) AutoRebuildLegKeys(figure);
  AniAnchorKeys(figure);
}

}  // namespace

bool FigureRecord::SaveFigureFile(const Path& file) {
  return Save(*this, file, StreamText,
              {WriteStructureChunks, WriteDimensionChunks, WritePoseChunks});
}

bool FigureRecord::SaveFootstepFile(const Path& file) {
  return Save(*this, file, StreamText, {WriteFootstepChunks});
}

bool FigureRecord::SaveMotionFile(const Path& file) {
  return Save(*this, file, StreamBinary, {WriteFootstepChunks, WriteMotionChunks});
}

bool FigureRecord::SaveMotionTextFile(const Path& file) {
  return Save(*this, file, StreamText, {WriteMotionChunks});
}

bool FigureRecord::LoadFigureFile(const Path& file, bool /*fit*/) {
  const FileVersionScope version;
  MotionStream stream;
  if (!stream.OpenRead(StreamText, file)) return false;
  if (steps.Count() > 1)
    AniSnapshotSteps(*this);  // The later refit starts from the old body's path.
  return ReadFamilies(stream, *this, {ReadStructureChunk, ReadDimensionChunk, ReadPoseChunk});
}

bool FigureRecord::LoadFootstepFile(const Path& file, bool fit) {
  const FileVersionScope version;
  MotionStream stream;
  if (!stream.OpenRead(StreamText, file) || !ReadFamilies(stream, *this, {ReadFootstepChunk}))
    return false;
  if (!IsExhausted(stream)) return false;  // Such as the keys of a motion file in text form.
  AniClearTracks(*this);
  AniRecomputeFromFootsteps(*this);
  AniAnchorKeys(*this);
  AniSnapshotSteps(*this);
  if (!FitToFigure(*this, fit)) return false;
  // Generation reads every footstep at the ground's height, and the fit may have moved them: the
  // keys are laid onto the footsteps as they now stand.
  RegenerateSteps(kAllSteps, kAllSteps, /*wholePivots=*/true);
  return true;
}

bool FigureRecord::LoadMotionFile(const Path& file, bool fit) {
  const FileVersionScope version;
  MotionStream stream;
  if (!OpenMotion(stream, file) ||
      !ReadFamilies(stream, *this, {ReadFootstepChunk, ReadKeysOfFootsteps}))
    return false;
  if (hasTail && tail.path.Empty()) AutoSwingSecondChain(*this);
  if (MotionFileVersion < kVersionWithStepSnapshot) AniSnapshotSteps(*this);
  if (!FitToFigure(*this, fit)) return false;
  RefitKeys(*this);
  if (MotionFileVersion < kVersionWithKeyOffsets) StoreBodyKeyOffsets();
  return true;
}

bool FigureRecord::LoadMotionTextFile(const Path& file, bool /*fit*/) {
  const FileVersionScope version;
  MotionStream stream;
  if (!stream.OpenRead(StreamText, file) || !ReadFamilies(stream, *this, {ReadKeysOfStandardLegs}))
    return false;
  RefitKeys(*this);
  return true;
}

}  // namespace vantor::tav
