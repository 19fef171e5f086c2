#include "skin/editor/editor_settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <locale>
#include <optional>
#include <span>
#include <sstream>
#include <string_view>
#include <system_error>

#include "host/scene/whole_file.h"
#include "skin/deform/math/angles.h"

namespace vantor::carnelle {
namespace {

constexpr int kAngleDecimals = 6;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

/// Reads the file as a C stream would with "%s" and "%d".
class Tokens {
 public:
  explicit Tokens(std::string text) : text_(std::move(text)) {}

  std::optional<std::string_view> Next() {
    SkipBlanks();
    if (at_ == text_.size()) return {};
    const std::size_t start = at_;
    while (at_ < text_.size() && !IsBlank(text_[at_])) ++at_;
    return std::string_view(text_).substr(start, at_ - start);
  }

  /// The digits at the front of the next token, which are taken from it.
  std::optional<int> NextInteger() {
    SkipBlanks();
    const std::string_view rest = std::string_view(text_).substr(at_);
    std::size_t used = 0;
    const std::optional<int> value = LeadingInteger(rest, used);
    at_ += used;
    return value;
  }

  /// An optional sign and digits; an int that overflows is clamped, as it must not wrap.
  static std::optional<int> LeadingInteger(std::string_view text, std::size_t& used) {
    std::size_t digits = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    const std::size_t first = digits;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9') ++digits;
    if (digits == first) {
      used = 0;
      return {};
    }
    used = digits;
    long long value = 0;
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    const auto [end, error] = std::from_chars(begin, text.data() + digits, value);
    if (error == std::errc::result_out_of_range || value > std::numeric_limits<int>::max() ||
        value < std::numeric_limits<int>::min()) {
      return text[0] == '-' ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    }
    return static_cast<int>(value);
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
  }

  std::string text_;
  std::size_t at_ = 0;
};

/// What follows "key=" in one token.
std::string_view AfterKey(std::string_view token, const std::string& key) {
  // The key and its equals sign are one field of up to one more character than the key.
  const std::size_t field = std::min(token.size(), key.size() + 1);
  return token.substr(field);
}

std::optional<float> LeadingFloat(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end == text.data()) return {};
  return value;
}

bool StartsWithKey(std::string_view token, const std::string& key) {
  return !key.empty() && token.substr(0, key.size()) == key;
}

/// Into 0 to 360; a value that is not a number counts as not read.
std::optional<float> WrappedAngle(std::optional<float> degrees) {
  if (!degrees || !std::isfinite(*degrees)) return {};
  float wrapped = std::fmod(*degrees, kFullTurn);
  if (wrapped < 0.0f) wrapped += kFullTurn;
  return wrapped < kFullTurn ? wrapped : 0.0f;
}

/// A window's `length` from `start`: none when negative, and short enough that the far edge is a
/// screen coordinate too.
int WithinReach(int start, int length) {
  const long long end = std::min<long long>(static_cast<long long>(start) + std::max(length, 0),
                                            std::numeric_limits<int>::max());
  return static_cast<int>(end - start);
}

}  // namespace

SettingsWords SettingsWords::Cut(std::string_view section, std::string_view position,
                                 std::string_view size, std::string_view angle) {
  constexpr std::size_t kMostWordLength = 15;
  const auto cut = [](std::string_view word) {
    return std::string(word.substr(0, kMostWordLength));
  };
  return {cut(section), cut(position), cut(size), cut(angle)};
}

EditorSettings EditorSettings::Read(const std::filesystem::path& file, const SettingsWords& words) {
  EditorSettings settings;
  std::ifstream in(file, std::ios::binary);
  if (!in) return settings;
  Tokens tokens(std::string(std::istreambuf_iterator<char>(in), {}));
  while (const auto token = tokens.Next()) {
    if (*token == words.section) break;
  }
  while (const auto token = tokens.Next()) {
    std::size_t used = 0;
    if (StartsWithKey(*token, words.position)) {
      if (const auto x = Tokens::LeadingInteger(AfterKey(*token, words.position), used))
        settings.x = *x;
      const auto y = tokens.NextInteger();
      if (y) settings.y = *y;
      settings.valid = y.has_value();
    } else if (StartsWithKey(*token, words.size)) {
      if (const auto width = Tokens::LeadingInteger(AfterKey(*token, words.size), used))
        settings.width = *width;
      const auto height = tokens.NextInteger();
      if (height) settings.height = *height;
      settings.valid = height.has_value();
    } else if (StartsWithKey(*token, words.angle)) {
      const auto angle = WrappedAngle(LeadingFloat(AfterKey(*token, words.angle)));
      if (angle) settings.angle = *angle;
      settings.valid = angle.has_value();
    }
  }
  settings.width = WithinReach(settings.x, settings.width);
  settings.height = WithinReach(settings.y, settings.height);
  return settings;
}

bool EditorSettings::Write(const std::filesystem::path& file, const SettingsWords& words) const {
  char angleText[64];
  const auto [end, error] = std::to_chars(angleText, angleText + sizeof angleText, angle,
                                          std::chars_format::fixed, kAngleDecimals);
  if (error != std::errc()) return false;
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text << words.section << '\n'
       << words.position << '=' << x << ' ' << y << '\n'
       << words.size << '=' << width << ' ' << height << '\n'
       << words.angle << '=' << std::string_view(angleText, end - angleText) << '\n';
  // As every save: not over a read-only file, and the old one whole if the write fails.
  return WriteWholeFile(file, std::as_bytes(std::span(text.view())));
}

}  // namespace vantor::carnelle
