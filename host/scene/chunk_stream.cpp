/*
 * Builds a file's chunks in one byte vector and reads them back within bounds. Both directions
 * keep a stack of open chunks: the writer's holds where contents start, so that lengths can be
 * filled in afterwards, and the reader's holds where they end, which limits what can be read.
 * References come back in two stages: loading only records patches and callbacks, and Finish runs
 * them once there are targets to point at.
 */
#include "host/scene/chunk_stream.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "host/geom/assertion.h"

namespace vantor {

void ISave::BeginChunk(ChunkId id) {
  Write(id);
  Write(std::uint32_t{0});  // The length, known at the end.
  openChunks_.push_back(bytes_.size());
}

void ISave::EndChunk() {
  if (!assert1(!openChunks_.empty())) return;
  const std::size_t start = openChunks_.back();
  openChunks_.pop_back();
  // After a failure the header may not have been stored, so there may be no length field to fill
  // in.
  if (failed_) return;
  const auto length = static_cast<std::uint32_t>(bytes_.size() - start);
  // The length field is the four bytes before the contents. A chunk begun at offset 0 has its
  // contents at 6; with one float the size is 10, and the length 4 goes to offset 2.
  std::memcpy(&bytes_[start - sizeof length], &length, sizeof length);
}

IOResult ISave::Write(const void* bytes, std::size_t size, std::size_t* written) {
  // The subtraction cannot wrap, as no write beyond the capacity is stored, while adding a huge
  // size to the count could.
  failed_ = failed_ || size > capacity_ - bytes_.size();
  if (!failed_) {
    const auto* first = static_cast<const std::byte*>(bytes);
    bytes_.insert(bytes_.end(), first, first + size);
  }
  if (written) *written = failed_ ? 0 : size;
  return Result();
}

IOResult ISave::Write(const Point3& point) {
  Write(point.x);
  Write(point.y);
  return Write(point.z);
}

IOResult ISave::Write(const Matrix3& matrix) {
  for (const Point3& row : matrix.rows) Write(row);
  return Result();
}

IOResult ISave::Write(std::string_view text) {
  Write(static_cast<std::uint32_t>(text.size()));
  return Write(text.data(), text.size());
}

RefId ISave::GetRefID(const ReferenceTarget* target) const {
  return target && idOf_ ? idOf_(target) : kNoRef;
}

IOResult ILoad::OpenChunk() {
  if (Remaining() == 0) return IOResult::kEnd;
  ChunkId id = 0;
  std::uint32_t length = 0;
  if (Read(id, length) != IOResult::kOk || length > Remaining()) return IOResult::kError;
  openChunks_.push_back({id, position_ + length});
  return IOResult::kOk;
}

void ILoad::CloseChunk() {
  if (!assert1(!openChunks_.empty())) return;
  position_ = openChunks_.back().end;
  openChunks_.pop_back();
}

std::size_t ILoad::Remaining() const {
  return (openChunks_.empty() ? bytes_.size() : openChunks_.back().end) - position_;
}

IOResult ILoad::ForEachChunk(const std::function<IOResult(ChunkId)>& read) {
  const std::size_t depth = openChunks_.size();
  IOResult opened = IOResult::kOk;
  while ((opened = OpenChunk()) == IOResult::kOk) {
    const IOResult result = read(CurChunkID());
    while (openChunks_.size() > depth) CloseChunk();  // Also any that a failed reader left open.
    if (result != IOResult::kOk) return IOResult::kError;
  }
  return opened == IOResult::kEnd ? IOResult::kOk : IOResult::kError;
}

IOResult ILoad::ReadBytes(void* bytes, std::size_t size, std::size_t* read) {
  const bool fits = size <= Remaining();
  if (read) *read = fits ? size : 0;
  if (!fits) return IOResult::kError;
  std::ranges::copy(bytes_.subspan(position_, size), static_cast<std::byte*>(bytes));
  position_ += size;
  return IOResult::kOk;
}

bool ILoad::ReadOne(Point3& point) { return Read(point.x, point.y, point.z) == IOResult::kOk; }

bool ILoad::ReadOne(Matrix3& matrix) {
  return Read(matrix[0], matrix[1], matrix[2], matrix[3]) == IOResult::kOk;
}

bool ILoad::ReadOne(std::string& text) {
  std::uint32_t length = 0;
  // Checked before resizing, so that a corrupt length cannot ask for gigabytes.
  if (!ReadOne(length) || length > Remaining()) return false;
  text.resize(length);
  return ReadBytes(text.data(), length) == IOResult::kOk;
}

void ILoad::RegisterPostLoadCallback(std::unique_ptr<PostLoadCallback> callback) {
  // A std::function must be copyable, so the sole owner becomes a shared one.
  AfterLoad([owned = std::shared_ptr(std::move(callback))] { return owned->Proc(); });
}

void ILoad::AfterLoad(std::function<bool()> proc) { callbacks_.push_back(std::move(proc)); }

bool ILoad::Finish(std::span<ReferenceTarget* const> targetsById) {
  const auto fill = [&](const Patch& patch) {
    return patch.id >= 0 && patch.id < std::ssize(targetsById) && patch.fill(targetsById[patch.id]);
  };
  const auto patches = std::exchange(patches_, {});
  const auto callbacks = std::exchange(callbacks_, {});
  // Callbacks run only if every slot was filled. The first refusal ends the work, and both lists
  // are already emptied by then.
  return std::ranges::all_of(patches, fill) &&
         std::ranges::all_of(callbacks, [](const auto& callback) { return callback(); });
}

}  // namespace vantor
