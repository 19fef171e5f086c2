// What the fuzz entries of readers that take a path share: the bytes go to a file of this process's
// own.

#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include <unistd.h>

namespace vantor::fuzz {

/// A file that holds the fuzzer's bytes, named by the extension that its reader expects.
inline std::filesystem::path FileOf(std::span<const std::uint8_t> bytes, const char* extension) {
  static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                            ("tavel-fuzz-" + std::to_string(getpid()) + extension);
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace vantor::fuzz
