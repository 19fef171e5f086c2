/*
 * Plays a text line by line: each line is split into words, matched to an action by its first
 * word, read in full and then called on the driver. Playing also lends its PlayLine to the driver
 * as moreActions, so a line that is still running can have the next ones played. Both ways read
 * from one stream, so no line is played twice.
 */
#include "host/app/replay/replay.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "host/app/files/text_file.h"
#include "host/app/replay/actions.h"

namespace vantor::app {
namespace {

/// Already says where it happened, as it passes out through the lines that opened dialogs.
class LineError : public UserError {
 public:
  using UserError::UserError;
};

DriverCall ReadCall(Arguments& words) {
  const std::string name = words.Word();
  const auto action = std::ranges::find(ReplayActions(), name, &ReplayAction::name);
  if (action == ReplayActions().end()) throw UserError("unknown action: " + name);
  try {
    DriverCall call = action->read(words);
    // Leftover words are refused before the call is returned, so a malformed line does nothing at
    // all.
    if (!words.AtEnd()) throw UserError("there are too many words");
    return call;
  } catch (const UserError& error) {
    const std::string usage =
        action->usage.empty() ? name : name + ' ' + std::string(action->usage);
    throw UserError(std::string(error.what()) + " (" + usage + ")");
  }
}

class Playing {
 public:
  Playing(Driver& driver, const std::string& text, const std::string& name,
          const ReplayFolders& folders)
      : driver_(driver), lines_(text), name_(name), folders_(folders) {
    driver_.moreActions = [this] { return PlayLine(); };
  }
  // The callback holds a pointer to this object, so it must not outlive it, even when an error
  // ends the replay.
  ~Playing() { driver_.moreActions = nullptr; }

  /// False at the end.
  bool PlayLine() {
    std::string line;
    if (!std::getline(lines_, line)) return false;
    // Kept in a local, because lines played from inside this one advance linesRead_ before an
    // error here is reported.
    const int number = ++linesRead_;
    try {
      Arguments words(line, folders_);
      // A blank line counts towards the numbering but calls nothing.
      if (!words.AtEnd()) ReadCall(words)(driver_);
    } catch (const LineError&) {
      // This handler has to come first: LineError is a UserError too, and the next one would put a
      // second position in front of the inner line's.
      throw;
    } catch (const UserError& error) {
      throw LineError(name_ + ':' + std::to_string(number) + ": " + error.what());
    }
    return true;
  }

 private:
  Driver& driver_;
  std::istringstream lines_;
  const std::string& name_;
  const ReplayFolders& folders_;
  int linesRead_ = 0;
};

}  // namespace

void PlayReplay(Driver& driver, const std::string& text, const std::string& name,
                const ReplayFolders& folders) {
  Playing playing(driver, text, name, folders);
  while (playing.PlayLine()) {
  }
}

void PlayReplayFile(Driver& driver, const std::filesystem::path& file) {
  PlayReplay(driver, ReadTextFile(file), file.string(), {.reading = file.parent_path()});
}

}  // namespace vantor::app
