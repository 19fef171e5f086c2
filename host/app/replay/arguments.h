// The words of a replay's line, read one after another. Every reader throws UserError if its word
// is missing or is not what it should be.

#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/app/user_error.h"
#include "host/app/viewport/view_name.h"
#include "host/geom/point3.h"
#include "host/ui/command_mode.h"

namespace vantor::app {

/// Where a replay's relative paths start.
struct ReplayFolders {
  std::filesystem::path reading;
  std::filesystem::path writing;
};

class Arguments {
 public:
  /// Words are parted by blanks, except between double quotes, and `#` starts a comment.
  Arguments(std::string_view line, ReplayFolders folders);

  bool AtEnd() const { return next_ == words_.size(); }
  std::size_t Remaining() const { return words_.size() - next_; }
  const ReplayFolders& Folders() const { return folders_; }

  /// Whether a number comes next.
  bool AtNumber() const;
  /// Reads the last word of the line ahead of its turn, if it is this one.
  bool TakeLast(std::string_view word);

  std::string Word();
  std::vector<std::string> Rest();
  float Number();
  int Integer();
  Point3 Point();
  View ViewName();
  /// "on" or "off".
  bool Switch();
  /// Any of "shift", "ctrl" and "alt", to the end of the line.
  ModifierKeys HeldKeys();
  std::filesystem::path PathToRead() { return folders_.reading / Word(); }
  std::filesystem::path PathToWrite() { return folders_.writing / Word(); }

  template <typename Value>
  Value OneOf(std::initializer_list<std::pair<std::string_view, Value>> choices) {
    const std::string word = Word();
    std::string names;
    for (const auto& [name, value] : choices) {
      if (name == word) return value;
      names += (names.empty() ? "" : ", ") + std::string(name);
    }
    throw UserError('"' + word + "\" is not one of " + names);
  }

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
  ReplayFolders folders_;
};

}  // namespace vantor::app
