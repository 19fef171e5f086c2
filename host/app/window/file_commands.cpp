/*
 * Puts the file commands in front of the Document: a function here asks for a path where one is
 * needed, and the Document does the reading or writing. New and Open first ask MayDiscardScene and
 * give up when it says no. AskForFile gives no path when the dialog is cancelled, and its callers
 * then leave the document alone.
 */
#include "host/app/window/file_commands.h"

#include <QMessageBox>
#include <optional>

#include "host/app/window/main_window.h"
#include "host/app/window/scene_commands.h"

namespace vantor::app {
namespace {

using enum FileRequest::Purpose;

const FileFilter kSceneFiles{"Vantor scenes", "*.vantor"};
const FileFilter kMeshFiles{"OBJ meshes", "*.obj"};

// The dialog opens in the folder of the current scene, for meshes too; a scene without a path
// gives an empty folder.
std::optional<std::filesystem::path> AskForFile(MainWindow& window, FileRequest::Purpose purpose,
                                                std::string title, const FileFilter& filter) {
  const auto choice =
      window.Toolkit().ChooseFile({.purpose = purpose,
                                   .title = std::move(title),
                                   .filters = {filter, {"All files", "*"}},
                                   .folder = window.GetDocument().Path().parent_path()});
  if (!choice) return {};
  return choice->path;
}

}  // namespace

bool MayDiscardScene(MainWindow& window) {
  if (!window.GetDocument().IsModified() || window.Toolkit().IsAttended()) return true;
  const auto answer = QMessageBox::question(
      &window, "Vantor", "The scene has changed. Do you want to save it?",
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  // Attempt reports a UserError from saving here, so it does not escape to the command that asked.
  if (answer == QMessageBox::Save) window.Attempt([&] { AskSave(window); });
  // After Save the document itself is asked: if it still counts as modified, say because the file
  // dialog was cancelled, the result is false.
  return answer == QMessageBox::Discard || !window.GetDocument().IsModified();
}

void AskNew(MainWindow& window) {
  if (MayDiscardScene(window)) window.GetDocument().New();
}

void AskOpen(MainWindow& window) {
  if (!MayDiscardScene(window)) return;
  if (const auto file = AskForFile(window, kOpen, "Open Scene", kSceneFiles)) {
    window.GetDocument().Open(*file);
  }
}

void AskSave(MainWindow& window) {
  Document& document = window.GetDocument();
  if (document.Path().empty()) return AskSaveAs(window);
  document.Save(document.Path());
}

void AskSaveAs(MainWindow& window) {
  if (const auto file = AskForFile(window, kSave, "Save Scene", kSceneFiles)) {
    window.GetDocument().Save(*file);
  }
}

void AskImport(MainWindow& window) {
  const auto file = AskForFile(window, kOpen, "Import Mesh", kMeshFiles);
  if (!file) return;
  const Scene& scene = window.Work().GetScene();
  const std::string stem = file->stem().string();
  // For chair.obj the node is called chair, unless the scene has a chair already; then UniqueName
  // finds another name.
  window.GetDocument().Import(*file, scene.FindNode(stem) ? scene.UniqueName(stem) : stem);
  ZoomToScene(window.Work());
}

void AskExport(MainWindow& window) {
  if (const auto file = AskForFile(window, kSave, "Export Mesh", kMeshFiles)) {
    window.GetDocument().Export(window.Work().SelectedNodes(), *file);
  }
}

}  // namespace vantor::app
