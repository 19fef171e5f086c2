// The file menu: asks which file, and whether unsaved work may go, and hands over to the Document.

#pragma once

namespace vantor::app {

class MainWindow;

void AskNew(MainWindow& window);
void AskOpen(MainWindow& window);
void AskSave(MainWindow& window);
void AskSaveAs(MainWindow& window);
void AskImport(MainWindow& window);
void AskExport(MainWindow& window);

/// Offers to save a changed scene. False if the user would rather keep working on it.
[[nodiscard]] bool MayDiscardScene(MainWindow& window);

}  // namespace vantor::app
