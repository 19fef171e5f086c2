// The editor's own settings file: where its window was left and the angle it looked from.
//
// A text file of one section line and three "key=values" lines. The words come from the string
// table, so reading and writing take them as arguments. Numbers are read and written the same way
// in every locale.

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantor::carnelle {

inline constexpr char kEditorSettingsFile[] = "CARNELLE.INI";

/// The section line and the three keys. A key is followed at once by "=" and its first value.
struct SettingsWords {
  std::string section;
  std::string position;  ///< 8 characters.
  std::string size;      ///< 4 characters.
  std::string angle;     ///< 12 characters.

  /// The words as the editor takes them from the string table: each cut to the 15 characters
  /// that a word has room for, so a longer section line is read and written cut short.
  static SettingsWords Cut(std::string_view section, std::string_view position,
                           std::string_view size, std::string_view angle);
};

struct EditorSettings {
  bool valid = false;  ///< Whether the last key read gave its values.
  int x = 0;           ///< Of the window's frame, on the screen.
  int y = 0;
  int width = 100;
  int height = 30;
  float angle = 90.0f;  ///< Degrees, 0 to 360.

  /// Defaults, and `valid` false, when the file is missing or its section line is.
  static EditorSettings Read(const std::filesystem::path& file, const SettingsWords& words);

  /// Replaces the file; false when it cannot be written, which leaves the old one.
  [[nodiscard]] bool Write(const std::filesystem::path& file, const SettingsWords& words) const;
};

}  // namespace vantor::carnelle
