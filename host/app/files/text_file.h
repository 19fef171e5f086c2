// Text files and the numbers in them, the same in every locale.

#pragma once

#include <charconv>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantor::app {

/// Both throw UserError. A failed write leaves an old file whole.
std::string ReadTextFile(const std::filesystem::path& file);
void WriteTextFile(const std::filesystem::path& file, std::string_view text);

/// The shortest text that reads back as the same float.
std::string ExactText(float value);

/// None unless the whole word is one finite number of this type.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view word) {
  if (word.starts_with('+')) word.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value)) return {};
  return value;
}

}  // namespace vantor::app
