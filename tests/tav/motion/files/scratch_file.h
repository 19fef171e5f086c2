// A file that lasts as long as one test needs it.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace vantor::tav {

// The file exists from construction, even when empty, and is removed with the object. Copying is
// barred because two owners would remove the same path.
class ScratchFile {
 public:
  explicit ScratchFile(std::string_view contents = {}) { Write(contents); }
  ~ScratchFile() { std::filesystem::remove(path_); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  // Replaces the old contents. The unnamed stream closes within the statement, so the text can be
  // read back at once.
  void Write(std::string_view contents) const {
    std::ofstream(path_, std::ios::binary) << contents;
  }

  // Binary mode keeps line ends as they are stored.
  std::string Contents() const {
    std::ifstream file(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                ("tavel-test-" + std::to_string(std::random_device{}()));
};

}  // namespace vantor::tav
