// The chunks of a scene, which its writer and reader share. docs/file-formats.md has the layout.

#pragma once

#include "host/scene/chunk_stream.h"

namespace vantor::scene_chunk {

/// Holds the five below, in this order.
inline constexpr ChunkId kScene = 0x1000;

inline constexpr ChunkId kTimeline = 0x1001;
inline constexpr ChunkId kClasses = 0x1002;
inline constexpr ChunkId kTargets = 0x1003;
inline constexpr ChunkId kReferences = 0x1004;
inline constexpr ChunkId kModifierData = 0x1005;

/// In all but the time line: one for each target by rising id, or for each modifier of each node.
inline constexpr ChunkId kEntry = 0x1010;

}  // namespace vantor::scene_chunk
