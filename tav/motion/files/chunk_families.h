// A figure as families of chunks, from which every kind of file is put together.
//
// A writer writes a whole family. A reader takes one chunk, whose id has been read, and changes the
// figure in place; chunks of a family may come in any order. The end chunk checks what was read and
// rebuilds what depends on it, unless the stream has failed.
#pragma once

#include "tav/motion/files/chunk_id.h"
#include "tav/motion/files/file_version.h"
#include "tav/motion/files/motion_stream.h"

namespace vantor::tav {

struct FigureRecord;

enum class ChunkReadResult { ChunkFamilyEnd, ChunkConsumed, ChunkNotMine };

using FamilyReader = ChunkReadResult (*)(MotionStream&, FigureRecord&, MotionChunkId);
using FamilyWriter = void (*)(MotionStream&, FigureRecord&);

/// Sets `MotionFileVersion`.
ChunkReadResult ReadVersionChunk(MotionStream& stream, MotionChunkId id);
void WriteVersionChunk(MotionStream& stream, int version = kCurrentFileVersion);

/// The writer tidies the figure as a reader would find it: three links to every digit, legs as long
/// as their links, and no thirteenth value in a spine or tail.
ChunkReadResult ReadStructureChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id);
void WriteStructureChunks(MotionStream& stream, FigureRecord& figure);

/// The end chunk derives every rest frame.
ChunkReadResult ReadDimensionChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id);
void WriteDimensionChunks(MotionStream& stream, FigureRecord& figure);

/// The end chunk puts the figure into the pose. In figure mode the writer first stores the posture.
ChunkReadResult ReadPoseChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id);
void WritePoseChunks(MotionStream& stream, FigureRecord& figure);

/// The end chunk derives the gait.
ChunkReadResult ReadFootstepChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id);
void WriteFootstepChunks(MotionStream& stream, FigureRecord& figure);

/// The end chunk derives what the keys do not store. `legLength` is that of the figure for which
/// they were made, or 0 if that is unknown. Tracks of parts that the figure lacks are dropped.
ChunkReadResult ReadMotionChunk(MotionStream& stream, FigureRecord& figure, MotionChunkId id,
                                float legLength);
void WriteMotionChunks(MotionStream& stream, FigureRecord& figure);

/// Whether the figure has the arms or the tail that a chunk describes; true for any other chunk.
bool FigureHasChunk(const FigureRecord& figure, MotionChunkId id);

}  // namespace vantor::tav
