// The scene file: every node, and everything that the nodes reference.
//
// Objects are loaded in stages, so that none is asked anything before it is whole: all are made,
// all read their chunks, all get their references by rising slot, modifiers read their data on each
// node, recorded pointers are patched, and the post-load callbacks run.

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "host/scene/class_registry.h"
#include "host/scene/scene.h"

namespace vantor {

/// Nothing on success; otherwise a sentence for the user.
using FileError = std::optional<std::string>;

/// A failed save leaves the old file whole, and a failed load leaves the scene as it was.
[[nodiscard]] FileError SaveScene(Scene& scene, const std::filesystem::path& path);
[[nodiscard]] FileError LoadScene(Scene& scene, const ClassRegistry& classes,
                                  const std::filesystem::path& path);

/// The chunks alone, without the signature and checksum that a file puts before them.
[[nodiscard]] IOResult WriteSceneChunks(Scene& scene, ISave& save);
[[nodiscard]] FileError ReadSceneChunks(Scene& scene, const ClassRegistry& classes,
                                        std::span<const std::byte> bytes);

}  // namespace vantor
