// Reading and replacing a file in one piece.

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantor {

/// Nothing if `path` is not a regular file that can be read to its end.
[[nodiscard]] std::optional<std::vector<std::byte>> ReadWholeFile(
    const std::filesystem::path& path);

/// Why a save must not replace what is at `path`, in words for the person saving: it is read-only,
/// or it is no regular file (a folder, a device, or a pipe that would hold the save until something
/// read it). Nothing when it may be replaced, or when nothing is there.
[[nodiscard]] std::optional<std::string> ReasonNotToReplace(const std::filesystem::path& path);

/// Writes to a temporary name and renames that, so a failure leaves the old file whole. False,
/// with nothing written, where `ReasonNotToReplace` gives a reason.
[[nodiscard]] bool WriteWholeFile(const std::filesystem::path& path,
                                  std::span<const std::byte> bytes);

}  // namespace vantor
