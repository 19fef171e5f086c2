// The dialog in which a person chooses a file.
#pragma once

#include <QWidget>
#include <filesystem>
#include <optional>

#include "host/ui/toolkit.h"

namespace vantor::app {

/// What choosing `path` under filter number `filter` comes to: the extension is added if the
/// request asks for that.
FileChoice CompleteChoice(const FileRequest& request, std::filesystem::path path, int filter);

/// Nothing when it is cancelled.
std::optional<FileChoice> RunFileDialog(QWidget& owner, const FileRequest& request);

}  // namespace vantor::app
