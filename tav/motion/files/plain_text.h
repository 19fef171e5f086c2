// Fields one by one, for records kept in plain text files with no chunks around them.
//
// A plain text file is a text stream like any other, but for its spelling of yes and no. The
// figure's own files do not come this way. A read returns whether it succeeded.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tav/motion/files/motion_stream.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// While set, `FileReadBool` and `FileWriteBool` use the words T and F in place of 1 and 0.
inline bool PlainTextIO = false;
inline void SetPlainTextIO(bool plain) { PlainTextIO = plain; }

/// These report a file that cannot be opened on standard output.
[[nodiscard]] bool OpenTextInput(MotionStream& file, const std::filesystem::path& path);
[[nodiscard]] bool OpenTextOutput(MotionStream& file, const std::filesystem::path& path);

bool FileReadInt(int& value, MotionStream& file);
bool FileReadFloat(float& value, MotionStream& file);
bool FileReadVec4(Vec4& value, MotionStream& file);
bool FileReadMat4(Mat4& value, MotionStream& file);
bool FileReadWord(std::string& word, MotionStream& file);
bool FileReadBool(bool& value, MotionStream& file);

inline void FileWriteInt(int value, MotionStream& file) { file.WriteInt(value); }
inline void FileWriteFloat(float value, MotionStream& file) { file.WriteFloat(value); }
inline void FileWriteVec4(const Vec4& value, MotionStream& file) { file.WriteVec4(value); }
inline void FileWriteMat4(const Mat4& value, MotionStream& file) { file.WriteMat4(value); }
inline void FileWriteWord(std::string_view word, MotionStream& file) { file.WriteWord(word); }
void FileWriteBool(bool value, MotionStream& file);

}  // namespace vantor::tav
