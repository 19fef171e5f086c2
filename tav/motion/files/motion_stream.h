// One stream of numbered chunks in three encodings: a text file, a binary file, or the host's
// scene.
//
// A record has one reader and one writer, which serve all three. Neither returns a result: the
// first failure sticks to the stream, every later read leaves its destination alone, and the load
// or save looks at the status once, at the end. What is read is not trusted: counts come through
// `ReadCount`, indices through `ReadIntWithin`, and a float beyond what any figure holds (NaN and
// the infinities too) is an error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "host/scene/chunk_stream.h"
#include "tav/motion/files/chunk_id.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

enum class MotionStreamMode { StreamText = 1, StreamBinary, StreamScene };

/// The same three values as the host's `IOResult`.
enum class MotionStreamStatus { StreamOk, StreamEnd, StreamError };

class MotionStream {
 public:
  /// Open a text or binary file; false, with the status `StreamError`, if that cannot be done.
  [[nodiscard]] bool OpenRead(MotionStreamMode mode, const std::filesystem::path& path);
  [[nodiscard]] bool OpenWrite(MotionStreamMode mode, const std::filesystem::path& path);

  /// Read or write within the host's open chunk. The host leaves the size of each transfer in
  /// `transferred`, if that is given.
  void OpenRead(ILoad& scene, std::size_t* transferred = nullptr);
  void OpenWrite(ISave& scene, std::size_t* transferred = nullptr);

  /// The status outlives the close.
  void CloseRead();

  /// Whether everything was written. Only then does the new file take the old one's place.
  [[nodiscard]] bool CloseWrite();

  MotionStreamStatus GetStatus() const { return status_; }
  IOResult GetHostResult() const { return static_cast<IOResult>(status_); }
  bool CanRead() const { return status_ == MotionStreamStatus::StreamOk; }

  /// Fails the load: for a reader that finds the data inconsistent.
  void Fail() { status_ = MotionStreamStatus::StreamError; }

  /// Fails the load unless `condition` holds. Returns whether reading can go on.
  bool Require(bool condition);

  /// `kNone` at the end of the data (`StreamEnd`), and on failure.
  MotionChunkId ReadChunkId();
  void BeginChunk(MotionChunkId id);
  void EndChunk();

  /// Data that ends where a value should be is a `StreamError`.
  void ReadInt(int& value);
  void ReadFloat(float& value);
  void ReadBool(bool& value);  ///< An int; anything but 0 is true.
  void ReadVec4(Vec4& value);
  void ReadMat4(Mat4& value);

  /// An int that must lie in [lowest, highest]; another fails the load and is not stored.
  void ReadIntWithin(int& value, int lowest, int highest);

  /// The number of records to follow, each of at least `valuesEach` ints and floats. A count that
  /// is negative, or that the rest of the data is too short for, fails the load. 0 on any failure.
  [[nodiscard]] int ReadCount(int valuesEach);

  /// Reads and drops `count` numbers of either kind.
  void Skip(int count);

  void WriteInt(int value);
  void WriteFloat(float value);  ///< Fails for a number that no load would accept.
  void WriteBool(bool value) { WriteInt(value ? 1 : 0); }
  void WriteVec4(const Vec4& value);
  void WriteMat4(const Mat4& value);

  /// Words are labels for a human reader: in the other two modes these do nothing.
  void ReadWord(std::string& word);
  void WriteWord(std::string_view word);

  /// The id that a text token stands for: a keyword, or a decimal number cut to 16 bits, or else
  /// `kNone`. Returns whether it was a keyword.
  static bool ParseChunkId(std::string_view token, MotionChunkId& id);

  /// The word that text files have for `id`, if they have one.
  static std::optional<std::string_view> ChunkKeyword(MotionChunkId id);

  // How the C library's scans and reads report, told as a status: -1 or 1 from a scan; 1 item, or
  // fewer with or without the data at its end, from a read. Nothing here asks them, since this
  // stream holds a value that the end of the data cuts short to be an error, not an end.
  static MotionStreamStatus ScanResultStatus(int scanned);
  MotionStreamStatus ReadResultStatus(int itemsRead) const;

 private:
  void Restart(MotionStreamMode mode);
  bool IsText() const { return mode_ == MotionStreamMode::StreamText; }
  bool AtEnd();
  std::size_t MostValuesLeft() const;
  std::string_view NextToken();
  std::optional<std::uint32_t> NextBytes(std::size_t count);
  void PutBytes(std::uint32_t bits, std::size_t count);
  void PutFloat(float value, char separator);

  MotionStreamMode mode_ = MotionStreamMode::StreamText;
  MotionStreamStatus status_ = MotionStreamStatus::StreamOk;
  std::string bytes_;  ///< The whole file, as read or as it will be written.
  std::size_t position_ = 0;
  std::filesystem::path target_;
  ILoad* load_ = nullptr;
  ISave* save_ = nullptr;
  std::size_t* transferred_ = nullptr;
};

/// A chunk, open for writing while this lives.
class MotionChunk {
 public:
  MotionChunk(MotionStream& stream, MotionChunkId id) : stream_(stream) { stream.BeginChunk(id); }
  ~MotionChunk() { stream_.EndChunk(); }
  MotionChunk(const MotionChunk&) = delete;
  MotionChunk& operator=(const MotionChunk&) = delete;

 private:
  MotionStream& stream_;
};

}  // namespace vantor::tav
