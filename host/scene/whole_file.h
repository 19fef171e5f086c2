// Reading and replacing a file in one piece.

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace vantor {

/// Nothing if `path` is not a regular file that can be read to its end.
[[nodiscard]] std::optional<std::vector<std::byte>> ReadWholeFile(
    const std::filesystem::path& path);

/// Writes to a temporary name and renames that, so a failure leaves the old file whole. A device or
/// a pipe is written directly, since renaming would replace it.
[[nodiscard]] bool WriteWholeFile(const std::filesystem::path& path,
                                  std::span<const std::byte> bytes);

}  // namespace vantor
