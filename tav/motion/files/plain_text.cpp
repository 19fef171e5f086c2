/*
 * Opens text streams and moves single values through them, turning the stream's own reads, which
 * return nothing, into calls that tell whether the stream can still be read. One template makes
 * the read and then the check, so the typed readers differ only in the member function they hand
 * to it. Booleans alone have a second spelling, chosen by the global `PlainTextIO`, which must
 * stand the same for reading as it did for writing.
 */
#include "tav/motion/files/plain_text.h"

#include <cstdio>

namespace vantor::tav {
namespace {

template <typename Value>
bool Read(void (MotionStream::*read)(Value&), Value& value, MotionStream& file) {
  (file.*read)(value);
  return file.CanRead();
}

}  // namespace

bool OpenTextInput(MotionStream& file, const std::filesystem::path& path) {
  const bool opened = file.OpenRead(MotionStreamMode::StreamText, path);
  if (!opened) std::printf(" Cannot open file %s for input.\n", path.string().c_str());
  return opened;
}

bool OpenTextOutput(MotionStream& file, const std::filesystem::path& path) {
  const bool opened = file.OpenWrite(MotionStreamMode::StreamText, path);
  if (!opened) std::printf(" Cannot open file %s for output.\n", path.string().c_str());
  return opened;
}

bool FileReadInt(int& value, MotionStream& file) {
  return Read(&MotionStream::ReadInt, value, file);
}

bool FileReadFloat(float& value, MotionStream& file) {
  return Read(&MotionStream::ReadFloat, value, file);
}

bool FileReadVec4(Vec4& value, MotionStream& file) {
  return Read(&MotionStream::ReadVec4, value, file);
}

bool FileReadMat4(Mat4& value, MotionStream& file) {
  return Read(&MotionStream::ReadMat4, value, file);
}

bool FileReadWord(std::string& word, MotionStream& file) {
  return Read(&MotionStream::ReadWord, word, file);
}

bool FileReadBool(bool& value, MotionStream& file) {
  if (!PlainTextIO) return Read(&MotionStream::ReadBool, value, file);
  std::string word;
  // A word other than T, be it F or 1, gives false without failing the read. When no word can be
  // read, `value` keeps what it had.
  if (FileReadWord(word, file)) value = word == "T";
  return file.CanRead();
}

void FileWriteBool(bool value, MotionStream& file) {
  if (!PlainTextIO) return file.WriteBool(value);
  file.WriteWord(value ? "T" : "F");
}

}  // namespace vantor::tav
