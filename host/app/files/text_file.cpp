/*
 * Reads and writes whole files, turning a failure into a UserError that names the file, and
 * formats floats independently of the locale.
 */
#include "host/app/files/text_file.h"

#include <array>
#include <span>

#include "host/app/user_error.h"
#include "host/scene/whole_file.h"

namespace vantor::app {

std::string ReadTextFile(const std::filesystem::path& file) {
  const auto bytes = ReadWholeFile(file);
  if (!bytes) throw UserError("cannot read " + file.string());
  std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  // Left in, the mark would become part of the file's first word.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  return std::string(text);
}

void WriteTextFile(const std::filesystem::path& file, std::string_view text) {
  if (!WriteWholeFile(file, std::as_bytes(std::span(text)))) {
    throw UserError("cannot write " + file.string());
  }
}

std::string ExactText(float value) {
  // Ample for the shortest form of any float, so the conversion's error code is not examined.
  std::array<char, 32> text;
  // Adding zero turns -0 into 0.
  return {text.data(), std::to_chars(text.begin(), text.end(), value + 0.0f).ptr};
}

}  // namespace vantor::app
