#include "host/scene/whole_file.h"

#include <fstream>
#include <random>
#include <string>

#include <unistd.h>

namespace vantor {
namespace {

namespace fs = std::filesystem;

bool WriteDirectly(const fs::path& path, std::span<const std::byte> bytes) {
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
  file.close();
  return !file.fail();
}

}  // namespace

std::optional<std::vector<std::byte>> ReadWholeFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;

  std::vector<std::byte> bytes(size);
  std::ifstream file(path, std::ios::binary);
  if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

std::optional<std::string> ReasonNotToReplace(const fs::path& path) {
  std::error_code error;
  const fs::file_status old = fs::status(path, error);
  if (!fs::exists(old)) return std::nullopt;
  if (!fs::is_regular_file(old)) return "It is not a file but a folder, a device or a pipe.";
  // Renaming over a file needs only the folder's permission, so a read-only file is looked at
  // here. Its mode counts for everyone, an administrator too, who may write anything.
  constexpr fs::perms kWritable =
      fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if ((old.permissions() & kWritable) == fs::perms::none || access(path.c_str(), W_OK) != 0)
    return "It is read-only.";
  return std::nullopt;
}

bool WriteWholeFile(const fs::path& path, std::span<const std::byte> bytes) {
  if (ReasonNotToReplace(path)) return false;
  std::error_code error;
  const fs::file_status old = fs::status(path, error);

  // Through a symbolic link, the file that it points to is replaced and not the link.
  const fs::path target = fs::weakly_canonical(path, error);
  if (error) return false;
  const fs::path temporary = target.string() + ".new" + std::to_string(std::random_device{}());
  if (WriteDirectly(temporary, bytes)) {
    if (fs::exists(old)) fs::permissions(temporary, old.permissions(), error);
    fs::rename(temporary, target, error);
    if (!error) return true;
  }
  fs::remove(temporary, error);
  return false;
}

}  // namespace vantor
