/*
 * Seals a scene's chunks in a file behind a signature and a checksum, and opens such a file again.
 * Saving builds everything in memory before it writes. Loading verifies the seal before any chunk
 * is parsed, so a damaged file leaves the scene untouched. An empty `FileError` means success.
 */
#include "host/scene/scene_file.h"

#include <cstdint>
#include <string_view>

#include "host/scene/whole_file.h"

namespace vantor {
namespace {

constexpr std::string_view kSignature = "VANTOR01";

/// FNV-1a. A changed bit in a coordinate is still a coordinate, so only a checksum can tell.
std::uint32_t Checksum(std::span<const std::byte> bytes) {
  constexpr std::uint32_t kOffsetBasis = 2166136261;
  constexpr std::uint32_t kPrime = 16777619;
  std::uint32_t hash = kOffsetBasis;
  // The product wraps modulo 2^32, as unsigned arithmetic does. Empty input gives the offset
  // basis.
  for (const std::byte byte : bytes) hash = (hash ^ std::to_integer<std::uint32_t>(byte)) * kPrime;
  return hash;
}

FileError ReadSealed(Scene& scene, const ClassRegistry& classes, std::span<const std::byte> bytes) {
  ILoad header(bytes);
  std::string signature(kSignature.size(), ' ');
  if (header.ReadBytes(signature.data(), signature.size()) != IOResult::kOk ||
      signature != kSignature) {
    return "It is not a scene file of this program.";
  }
  std::uint32_t checksum = 0;
  const bool read = header.Read(checksum) == IOResult::kOk;
  // Whatever the header reads left over is chunk data, the same bytes that `SaveScene` summed.
  const auto chunks = bytes.last(header.Remaining());
  if (!read || checksum != Checksum(chunks)) return "It is damaged or incomplete.";
  return ReadSceneChunks(scene, classes, chunks);
}

}  // namespace

FileError SaveScene(Scene& scene, const std::filesystem::path& path) {
  if (const auto reason = ReasonNotToReplace(path))
    return "Cannot save " + path.string() + ". " + *reason;
  // The chunks get a stream of their own because their checksum is written ahead of them, and a
  // scene that cannot be stored never reaches `WriteWholeFile`.
  ISave chunks;
  if (WriteSceneChunks(scene, chunks) != IOResult::kOk) {
    return "Cannot save " + path.string() + ". Something in the scene could not be stored.";
  }
  ISave file;
  file.Write(kSignature.data(), kSignature.size());
  file.Write(Checksum(chunks.Bytes()));
  file.Write(chunks.Bytes().data(), chunks.Bytes().size());
  if (file.Result() == IOResult::kOk && WriteWholeFile(path, file.Bytes())) return std::nullopt;
  return "Cannot save " + path.string() + ". Check that the folder can be written and has room.";
}

FileError LoadScene(Scene& scene, const ClassRegistry& classes, const std::filesystem::path& path) {
  const auto bytes = ReadWholeFile(path);
  const FileError error = bytes ? ReadSealed(scene, classes, *bytes) : "It cannot be read.";
  return error ? FileError("Cannot open " + path.string() + ". " + *error) : std::nullopt;
}

}  // namespace vantor
