// Which file the motion page opens or saves, from its name and the mode of the figure.
//
// In figure mode a figure's build goes to and from figure files; otherwise its motion goes to and
// from motion or footstep files. An extension counts in lower or in upper case, not mixed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantor::tav {

enum class FigureFileKind { kFigure, kMotion, kFootsteps };

/// What the file dialogs remember while the plug-in is loaded.
struct FileDialogState {
  /// The name last chosen, without its extension; "*" proposes none.
  std::string LastFileName = "*";
  std::filesystem::path folder;  ///< Empty until a file is chosen.
  /// The filter of the motion files' dialog, counted from 0: motion or footstep files.
  int motionFilter = 0;
};

inline FileDialogState theFileDialogState;

/// The kind that a file's extension names, for a figure in figure mode or not. Nothing for an
/// extension of another kind; a name without one gets `filter`'s kind.
std::optional<FigureFileKind> KindOfFile(const std::filesystem::path& file, bool figureMode,
                                         int filter);

/// "fig", "tav" or "stp".
std::string_view ExtensionOf(FigureFileKind kind);

/// The file with the extension of its kind, if it has none.
std::filesystem::path WithExtension(std::filesystem::path file, FigureFileKind kind);

/// The name without the extension that it may have.
std::string TitleOf(const std::filesystem::path& file);

/// The name that a dialog proposes for files of this kind: the last one with this extension.
std::string ProposedName(std::string_view lastName, FigureFileKind kind);

}  // namespace vantor::tav
