/*
 * Turns ints and floats into one of three encodings and back. A file is held whole in `bytes_`:
 * opening for reading loads it and `position_` walks through it, while writing appends to it until
 * `CloseWrite` hands it to the disk. A scene goes straight to the host through `load_` or `save_`.
 * Values are read through `NextToken` or `NextBytes`, which fail at the end of the data, and
 * `Require` records failures in the one status that is tested at the end.
 */
#include "tav/motion/files/motion_stream.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "host/geom/scene_number.h"
#include "host/scene/whole_file.h"

namespace vantor::tav {
namespace {

constexpr std::string_view kWhitespace = " \t\n\v\f\r";
// Also the size of the buffer in `PutFloat`, where the longest float takes 47 characters: a sign,
// 39 digits, the point and 6 decimals.
constexpr std::size_t kLongestToken = 100;
constexpr std::size_t kIdSize = 2;
constexpr std::size_t kValueSize = 4;
constexpr int kDecimals = 6;

constexpr std::pair<MotionChunkId, std::string_view> kKeywords[] = {
    {MotionChunkId::STEPS, "STEPS"},
    {MotionChunkId::SCORE, "SCORE"},
    {MotionChunkId::SCALE, "SCALE"},
    {MotionChunkId::END, "END"},
    {MotionChunkId::KEYFF, "KEYFF"}};

/// The number that the whole of `token` spells, in any locale.
template <typename Number>
std::optional<Number> Parse(std::string_view token) {
  // `from_chars` takes a minus but refuses a plus.
  if (token.starts_with('+')) token.remove_prefix(1);
  Number number{};
  const char* end = token.data() + token.size();
  const auto [stop, error] = std::from_chars(token.data(), end, number);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return number;
}

}  // namespace

// --- Opening and closing ---

void MotionStream::Restart(MotionStreamMode mode) {
  *this = {};
  mode_ = mode;
}

bool MotionStream::OpenRead(MotionStreamMode mode, const std::filesystem::path& path) {
  Restart(mode);
  const auto file = ReadWholeFile(path);
  if (file) bytes_.append(reinterpret_cast<const char*>(file->data()), file->size());
  return Require(file.has_value());
}

bool MotionStream::OpenWrite(MotionStreamMode mode, const std::filesystem::path& path) {
  Restart(mode);
  target_ = path;
  std::error_code error;
  // A bare file name has no parent path, so it is made absolute before its folder is looked up.
  // Nothing on disk changes yet.
  return Require(is_directory(absolute(path, error).parent_path(), error));
}

void MotionStream::OpenRead(ILoad& scene, std::size_t* transferred) {
  Restart(MotionStreamMode::StreamScene);
  load_ = &scene;
  transferred_ = transferred;
}

void MotionStream::OpenWrite(ISave& scene, std::size_t* transferred) {
  Restart(MotionStreamMode::StreamScene);
  save_ = &scene;
  transferred_ = transferred;
}

void MotionStream::CloseRead() {
  const MotionStreamStatus outcome = status_;
  // This sets the status back to `StreamOk`, hence the copy taken before and put back after.
  Restart(mode_);
  status_ = outcome;
}

bool MotionStream::CloseWrite() {
  if (status_ == MotionStreamStatus::StreamOk) {
    Require(save_ ? save_->Result() == IOResult::kOk
                  : WriteWholeFile(target_, std::as_bytes(std::span(bytes_))));
  }
  CloseRead();
  return status_ == MotionStreamStatus::StreamOk;
}

bool MotionStream::Require(bool condition) {
  if (!condition) Fail();
  // False after an earlier failure too, even if `condition` holds, so one test covers both this
  // value and all before it.
  return CanRead();
}

// --- The encodings ---

bool MotionStream::AtEnd() {
  // Trailing whitespace counts as the end. With nothing else left the search gives `npos`, which
  // `min` turns into the size.
  if (IsText())
    position_ = std::min(bytes_.find_first_not_of(kWhitespace, position_), bytes_.size());
  return position_ == bytes_.size();
}

std::size_t MotionStream::MostValuesLeft() const {
  const std::size_t left = load_ ? load_->Remaining() : bytes_.size() - position_;
  // A text value needs at least a separator and a digit, so 10 bytes left hold at most 5 values,
  // or 2 in the other encodings.
  return left / (IsText() ? sizeof " 0" - 1 : kValueSize);
}

std::string_view MotionStream::NextToken() {
  if (!Require(!AtEnd())) return {};
  // Takes one character more than allowed, to tell a token that is too long from one of exactly
  // 100. The view points into `bytes_` and lasts only until that changes.
  std::string_view token = std::string_view(bytes_).substr(position_, kLongestToken + 1);
  token = token.substr(0, token.find_first_of(kWhitespace));
  position_ += token.size();
  return Require(token.size() <= kLongestToken) ? token : std::string_view{};
}

std::optional<std::uint32_t> MotionStream::NextBytes(std::size_t count) {
  if (!Require(count <= (load_ ? load_->Remaining() : bytes_.size() - position_)))
    return std::nullopt;
  std::array<char, kValueSize> bytes{};  // Low byte first, as the host requires of the machine.
  if (load_) {
    if (!Require(load_->ReadBytes(bytes.data(), count, transferred_) == IOResult::kOk))
      return std::nullopt;
  } else {
    position_ += bytes_.copy(bytes.data(), count, position_);
  }
  // Bytes that were not asked for are still zero, so the two bytes 34 12 of an id give hexadecimal
  // 1234.
  return std::bit_cast<std::uint32_t>(bytes);
}

void MotionStream::PutBytes(std::uint32_t bits, std::size_t count) {
  const auto bytes = std::bit_cast<std::array<char, kValueSize>>(bits);
  if (save_) {
    Require(save_->Write(bytes.data(), count, transferred_) == IOResult::kOk);
  } else {
    bytes_.append(bytes.data(), count);
  }
}

void MotionStream::PutFloat(float value, char separator) {
  // A refused number is still put out, but the failed status keeps `CloseWrite` from replacing the
  // file.
  Require(IsSceneNumber(value));
  if (!IsText()) return PutBytes(std::bit_cast<std::uint32_t>(value), kValueSize);
  char text[kLongestToken];
  bytes_.append(
      text, std::to_chars(text, std::end(text), value, std::chars_format::fixed, kDecimals).ptr);
  bytes_ += separator;
}

// --- Chunks ---

bool MotionStream::ParseChunkId(std::string_view token, MotionChunkId& id) {
  for (const auto& [keywordId, keyword] : kKeywords) {
    if (token != keyword) continue;
    id = keywordId;
    return true;
  }
  const double number = Parse<double>(token).value_or(0);
  // Converting a double outside the range of int is undefined. NaN fails this test too and gives
  // 0. The enum then keeps 16 bits, so 65537 becomes 1.
  const bool fits = std::abs(number) <= std::numeric_limits<int>::max();
  id = static_cast<MotionChunkId>(fits ? static_cast<int>(number) : 0);
  return false;
}

std::optional<std::string_view> MotionStream::ChunkKeyword(MotionChunkId id) {
  for (const auto& [keywordId, keyword] : kKeywords) {
    if (id == keywordId) return keyword;
  }
  return std::nullopt;
}

MotionChunkId MotionStream::ReadChunkId() {
  MotionChunkId id = MotionChunkId::kNone;
  if (!CanRead()) return id;
  if (load_) {
    status_ = static_cast<MotionStreamStatus>(load_->OpenChunk());
    if (CanRead()) id = MotionChunkId{load_->CurChunkID()};
  } else if (AtEnd()) {
    status_ = MotionStreamStatus::StreamEnd;
  } else if (IsText()) {
    ParseChunkId(NextToken(), id);
  } else {
    id = static_cast<MotionChunkId>(NextBytes(kIdSize).value_or(0));
  }
  return id;
}

void MotionStream::BeginChunk(MotionChunkId id) {
  const auto number = static_cast<ChunkId>(id);
  if (save_) {
    save_->BeginChunk(number);
  } else if (IsText()) {
    // An id without a keyword goes out as a decimal number, which `ParseChunkId` reads back. The
    // temporary string lives until `WriteWord` has copied it.
    WriteWord(ChunkKeyword(id).value_or(std::to_string(number)));
  } else {
    PutBytes(number, kIdSize);
  }
}

void MotionStream::EndChunk() {
  // Text and binary files mark neither the length nor the end of a chunk, so a reader must consume
  // each one exactly.
  if (save_) save_->EndChunk();
}

// --- Reading values ---

void MotionStream::ReadInt(int& value) {
  const std::optional<int> number =
      IsText() ? Parse<int>(NextToken()) : std::optional<int>(NextBytes(kValueSize));
  if (Require(number.has_value())) value = *number;
}

void MotionStream::ReadFloat(float& value) {
  const std::optional<double> number =
      IsText() ? Parse<double>(NextToken())
               : std::bit_cast<float>(NextBytes(kValueSize).value_or(0));
  // The range is checked on the double, before narrowing. The 0 used for missing bytes is not
  // stored, as the status has already failed.
  if (Require(number && IsSceneNumber(*number))) value = static_cast<float>(*number);
}

void MotionStream::ReadBool(bool& value) {
  int number = value;
  ReadInt(number);
  value = number != 0;
}

void MotionStream::ReadVec4(Vec4& value) {
  for (int i = 0; i < 4; ++i) ReadFloat(value[i]);
}

void MotionStream::ReadMat4(Mat4& value) {
  for (Vec4& row : value.rows) ReadVec4(row);
}

void MotionStream::ReadIntWithin(int& value, int lowest, int highest) {
  int number = 0;
  ReadInt(number);
  if (Require(lowest <= number && number <= highest)) value = number;
}

int MotionStream::ReadCount(int valuesEach) {
  int count = 0;
  ReadIntWithin(count, 0, std::numeric_limits<int>::max());
  // Dividing avoids the overflow that multiplying the count could bring. With 40 binary bytes left
  // and 5 values each, 10 / 5 allows 2 records.
  return Require(std::cmp_less_equal(count, MostValuesLeft() / std::max(valuesEach, 1))) ? count
                                                                                         : 0;
}

void MotionStream::Skip(int count) {
  for (int i = 0; i < count; ++i) {
    Require(IsText() ? Parse<double>(NextToken()).has_value() : NextBytes(kValueSize).has_value());
  }
}

void MotionStream::ReadWord(std::string& word) {
  if (!IsText()) return;
  const std::string_view token = NextToken();
  if (CanRead()) word = token;
}

// --- Writing values ---

void MotionStream::WriteInt(int value) {
  if (IsText()) return WriteWord(std::to_string(value));
  PutBytes(static_cast<std::uint32_t>(value), kValueSize);
}

void MotionStream::WriteFloat(float value) { PutFloat(value, '\n'); }

void MotionStream::WriteVec4(const Vec4& value) {
  for (int i = 0; i < 3; ++i) PutFloat(value[i], ' ');
  WriteFloat(value.w);
}

void MotionStream::WriteMat4(const Mat4& value) {
  for (const Vec4& row : value.rows) WriteVec4(row);
}

// `word` must not be empty or hold whitespace, because `ReadWord` takes back exactly one token.
void MotionStream::WriteWord(std::string_view word) {
  if (IsText()) bytes_.append(word) += '\n';
}

}  // namespace vantor::tav
