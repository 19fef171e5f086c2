// The streams through which objects write themselves into a scene file and read themselves back.
//
// A chunk is a 16-bit id, a 32-bit length and that many bytes, which are either values or further
// chunks. Values are fixed-width and little-endian. A reader cannot leave its chunk, and closing a
// chunk skips what was not read, so an object may ignore the chunks that it does not know.

#pragma once

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/geom/matrix3.h"

namespace vantor {

class ReferenceTarget;

static_assert(std::endian::native == std::endian::little, "Values are stored as memory holds them");

using ChunkId = std::uint16_t;

enum class IOResult {
  kOk = 0,
  kEnd = 1,  ///< No more chunks at this level.
  kError = 2,
};

/// Names a reference target within one scene file.
using RefId = std::int32_t;
inline constexpr RefId kNoRef = -1;

/// Numbers are stored at their own width. `bool` has none that can be relied on.
template <typename T>
concept StoredNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Collects chunks in memory. After one write has failed all do, so a caller may write a whole
/// record and return `Result()`.
class ISave {
 public:
  /// Writing more than `capacity` bytes fails.
  explicit ISave(std::size_t capacity = std::numeric_limits<std::uint32_t>::max())
      : capacity_(capacity) {}

  void BeginChunk(ChunkId id);
  void EndChunk();

  /// `written`, if given, receives the number of bytes that were stored.
  IOResult Write(const void* bytes, std::size_t size, std::size_t* written = nullptr);
  /// A float that is not finite fails, as no load would take it.
  IOResult Write(StoredNumber auto value) {
    if constexpr (std::is_floating_point_v<decltype(value)>)
      failed_ = failed_ || !std::isfinite(value);
    return Write(&value, sizeof value);
  }
  IOResult Write(const Point3& point);
  IOResult Write(const Matrix3& matrix);
  /// A 32-bit length, then the characters.
  IOResult Write(std::string_view text);

  /// One chunk that holds these values.
  IOResult WriteChunk(ChunkId id, const auto&... values) {
    BeginChunk(id);
    (Write(values), ...);
    EndChunk();
    return Result();
  }

  /// The id under which `target` is saved; `kNoRef` for null or a target that is not in the file.
  RefId GetRefID(const ReferenceTarget* target) const;
  void SetRefIDs(std::function<RefId(const ReferenceTarget*)> idOf) { idOf_ = std::move(idOf); }

  [[nodiscard]] IOResult Result() const { return failed_ ? IOResult::kError : IOResult::kOk; }
  const std::vector<std::byte>& Bytes() const { return bytes_; }

 private:
  std::size_t capacity_;
  std::vector<std::byte> bytes_;
  std::vector<std::size_t> openChunks_;  ///< Where the contents of each begin.
  std::function<RefId(const ReferenceTarget*)> idOf_;
  bool failed_ = false;
};

/// A chunk that lasts as long as the scope.
class ScopedChunk {
 public:
  ScopedChunk(ISave& save, ChunkId id) : save_(save) { save.BeginChunk(id); }
  ~ScopedChunk() { save_.EndChunk(); }
  ScopedChunk(const ScopedChunk&) = delete;
  ScopedChunk& operator=(const ScopedChunk&) = delete;

 private:
  ISave& save_;
};

/// Work that must wait until every object of the file is loaded and connected.
class PostLoadCallback {
 public:
  virtual ~PostLoadCallback() = default;
  /// False refuses the file: the objects do not fit together.
  [[nodiscard]] virtual bool Proc() = 0;
};

/// Reads chunks from memory that outlives it.
class ILoad {
 public:
  explicit ILoad(std::span<const std::byte> bytes) : bytes_(bytes) {}

  /// Enters the next chunk of this level. An error if it overruns the chunk around it.
  [[nodiscard]] IOResult OpenChunk();
  void CloseChunk();
  ChunkId CurChunkID() const { return openChunks_.empty() ? 0 : openChunks_.back().id; }

  /// Bytes left in the open chunk. Check a count against it before allocating.
  std::size_t Remaining() const;

  /// Calls `read(id)` inside each remaining chunk of this level, until one does not give `kOk`.
  [[nodiscard]] IOResult ForEachChunk(const std::function<IOResult(ChunkId)>& read);

  /// An error, with nothing read, if the chunk holds less. `read` receives the number of bytes.
  [[nodiscard]] IOResult ReadBytes(void* bytes, std::size_t size, std::size_t* read = nullptr);

  /// Reads values in the order given, as `ISave::Write` wrote them. A float that is not finite is
  /// an error.
  [[nodiscard]] IOResult Read(auto&... values) {
    return (ReadOne(values) && ...) ? IOResult::kOk : IOResult::kError;
  }

  /// Fills `slot` with the target saved as `id` once all are loaded, or with null for `kNoRef`. An
  /// id that names nothing, or another type, refuses the file. The slot must stay where it is.
  template <typename Target>
  void RecordBackpatch(RefId id, Target*& slot) {
    slot = nullptr;
    if (id == kNoRef) return;
    patches_.push_back({id, [&slot](ReferenceTarget* target) {
                          return (slot = dynamic_cast<Target*>(target)) != nullptr;
                        }});
  }

  /// Callbacks run in the order of registering.
  void RegisterPostLoadCallback(std::unique_ptr<PostLoadCallback> callback);
  void AfterLoad(std::function<bool()> proc);

  /// For the reader of the whole file: patches the slots, then runs and drops the callbacks.
  [[nodiscard]] bool Finish(std::span<ReferenceTarget* const> targetsById);

 private:
  struct OpenedChunk {
    ChunkId id;
    std::size_t end;
  };
  struct Patch {
    RefId id;
    std::function<bool(ReferenceTarget*)> fill;
  };

  bool ReadOne(StoredNumber auto& value) {
    auto read = value;
    if (ReadBytes(&read, sizeof read) != IOResult::kOk || !std::isfinite(read)) return false;
    value = read;
    return true;
  }
  bool ReadOne(Point3& point);
  bool ReadOne(Matrix3& matrix);
  bool ReadOne(std::string& text);

  std::span<const std::byte> bytes_;
  std::size_t position_ = 0;
  std::vector<OpenedChunk> openChunks_;
  std::vector<Patch> patches_;
  std::vector<std::function<bool()>> callbacks_;
};

}  // namespace vantor
