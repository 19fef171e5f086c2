/*
 * Works out a file's kind from its extension and builds names that carry the extension of a kind.
 * Recognising, completing and proposing names all take their extensions from ExtensionOf, so they
 * stay in step. The work is on the text of the path alone; the disk is not consulted.
 */
#include "tav/panels/file_names.h"

#include <algorithm>
#include <cctype>

namespace vantor::tav {
namespace {

constexpr int kFootstepFilter = 1;

bool IsLetterCase(std::string_view text, int (*inCase)(int)) {
  // The character is taken as unsigned because the cctype functions are undefined for negative
  // values.
  return std::ranges::all_of(text, [inCase](unsigned char c) { return inCase(c) != 0; });
}

/// The extension as lower case letters, if it is written in one case throughout.
std::optional<std::string> OneCase(std::string_view extension) {
  // "FIG" passes and becomes "fig"; "Fig" fails, and so does "mp3", since a digit has neither
  // case.
  if (!IsLetterCase(extension, std::islower) && !IsLetterCase(extension, std::isupper))
    return std::nullopt;
  std::string lower(extension);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

}  // namespace

std::string_view ExtensionOf(FigureFileKind kind) {
  switch (kind) {
    case FigureFileKind::kFigure:
      return "fig";
    case FigureFileKind::kMotion:
      return "tav";
    case FigureFileKind::kFootsteps:
      break;
  }
  return "stp";
}

std::optional<FigureFileKind> KindOfFile(const std::filesystem::path& file, bool figureMode,
                                         int filter) {
  const std::string dotted = file.extension().string();
  // The extension includes its dot, so size 1 is a name that ends in a bare dot, such as "walk.".
  if (dotted.size() <= 1) {
    if (figureMode) return FigureFileKind::kFigure;
    return filter == kFootstepFilter ? FigureFileKind::kFootsteps : FigureFileKind::kMotion;
  }
  const std::optional<std::string> extension = OneCase(std::string_view(dotted).substr(1));
  if (!extension) return std::nullopt;
  using enum FigureFileKind;
  for (const FigureFileKind kind : {kFigure, kMotion, kFootsteps}) {
    // The second test ties the kind to the mode: "walk.tav" is refused in figure mode, and
    // "walk.fig" outside it.
    if (*extension == ExtensionOf(kind) && (kind == kFigure) == figureMode) return kind;
  }
  return std::nullopt;
}

std::filesystem::path WithExtension(std::filesystem::path file, FigureFileKind kind) {
  if (file.extension().string().size() <= 1) file.replace_extension(ExtensionOf(kind));
  return file;
}

std::string TitleOf(const std::filesystem::path& file) { return file.stem().string(); }

std::string ProposedName(std::string_view lastName, FigureFileKind kind) {
  return std::string(lastName) + "." + std::string(ExtensionOf(kind));
}

}  // namespace vantor::tav
