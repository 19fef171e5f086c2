/*
 * Runs Qt's file dialog for a request and returns the chosen path with the number of its filter.
 * The request's filters become Qt name filters in the same order, so a position in one list is
 * valid in the other. The extension to add follows the filter selected at the time.
 */
#include "host/app/dialogs/file_dialog.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>
#include <string>
#include <utility>

#include "host/app/dialogs/qt_values.h"

namespace vantor::app {
namespace {

/// Without its dot; empty when none is to be added.
std::string ExtensionToAdd(const FileRequest& request, int filter) {
  if (!request.addExtension || filter < 0 || filter >= std::ssize(request.filters)) return {};
  const std::string& pattern = request.filters[filter].pattern;
  // "*.fig" gives "fig", while "*.*" and a pattern that does not start with "*." give nothing.
  return pattern.starts_with("*.") && pattern != "*.*" ? pattern.substr(2) : std::string();
}

/// Qt reads the pattern from the brackets at the end of the label.
QStringList NameFilters(const FileRequest& request) {
  static const QRegularExpression kBrackets(R"(\s*\([^()]*\)$)");
  QStringList filters;
  for (const auto& [label, pattern] : request.filters) {
    // The label "Figure (*.fig)" loses its own brackets first, so the pattern is not shown twice.
    filters.append(ToQt(label).remove(kBrackets) + " (" + ToQt(pattern) + ")");
  }
  return filters;
}

}  // namespace

FileChoice CompleteChoice(const FileRequest& request, std::filesystem::path path, int filter) {
  // With an empty extension to add, a path that has none stays as it is.
  if (!path.has_extension()) path.replace_extension(ExtensionToAdd(request, filter));
  return {std::move(path), filter};
}

std::optional<FileChoice> RunFileDialog(QWidget& owner, const FileRequest& request) {
  const bool saving = request.purpose == FileRequest::Purpose::kSave;
  const QStringList filters = NameFilters(request);
  QFileDialog dialog(&owner, ToQt(request.title), ToQt(request.folder.string()));
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setNameFilters(filters);
  // A filter number outside the list yields an empty string here instead of a failed access.
  dialog.selectNameFilter(filters.value(request.filter));
  // A name with an asterisk is a pattern and not a file that could be preselected.
  if (request.fileName.find('*') == std::string::npos) dialog.selectFile(ToQt(request.fileName));

  // The dialog adds the extension itself, so that it asks about replacing the file really written.
  const auto chosenFilter = [&] { return int(filters.indexOf(dialog.selectedNameFilter())); };
  const auto followFilter = [&] {
    dialog.setDefaultSuffix(ToQt(ExtensionToAdd(request, chosenFilter())));
  };
  // Needed once by hand, since filterSelected reports only later changes by the user.
  followFilter();
  QObject::connect(&dialog, &QFileDialog::filterSelected, followFilter);

  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FileChoice{dialog.selectedFiles().front().toStdString(), chosenFilter()};
}

}  // namespace vantor::app
