// A replay: a text of actions, one a line, each one call of the Driver.
//
// A line that opens a modal dialog does not return until the dialog closes, so the lines after it
// are played from inside it.

#pragma once

#include <filesystem>
#include <string>

#include "host/app/replay/arguments.h"
#include "host/app/replay/driver.h"

namespace vantor::app {

/// Throws UserError, as "NAME:LINE: reason", at the first line that cannot be done.
void PlayReplay(Driver& driver, const std::string& text, const std::string& name,
                const ReplayFolders& folders);

/// Reads relative to the file's folder, and writes relative to the current one.
void PlayReplayFile(Driver& driver, const std::filesystem::path& file);

}  // namespace vantor::app
