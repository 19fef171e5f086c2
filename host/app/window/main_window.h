// The program's one window. It owns everything else, in the order in which it must come and go: the
// toolkit before the plug-ins that load their resources through it, and those before the scene that
// is made of their classes.

#pragma once

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <filesystem>
#include <functional>

#include "host/app/dialogs/qt_toolkit.h"
#include "host/app/user_error.h"
#include "host/app/window/action_set.h"
#include "host/app/window/document.h"
#include "host/app/window/player.h"
#include "host/app/window/workspace.h"
#include "host/scene/class_registry.h"

namespace vantor::app {

class CommandPanel;
class NodeList;
class TimeBar;
class TrackView;

/// Where the modules are: `plugins` beside the program.
std::filesystem::path PluginFolder();

class MainWindow final : public QMainWindow {
 public:
  /// With an empty scene and the host's own classes.
  MainWindow();
  ~MainWindow() override;

  QtToolkit& Toolkit() { return toolkit_; }
  ClassRegistry& Classes() { return classes_; }
  Workspace& Work() { return workspace_; }
  Document& GetDocument() { return document_; }
  Player& GetPlayer() { return player_; }
  ActionSet& Actions() { return actions_; }
  CommandPanel& Panel() { return *panel_; }
  /// Opens the track view if it is closed.
  TrackView& ShowTrackView();
  QDockWidget& TrackDock() { return *trackDock_; }
  QString Prompt() const { return prompt_->text(); }

  /// Runs a command of the user's, and reports it if it cannot be done.
  void Attempt(const std::function<void()>& command);
  /// Takes the place of that report's message box.
  std::function<void(const UserError&)> onError;

 private:
  void LayOut();
  void ShowState();
  void closeEvent(QCloseEvent* event) override;

  QtToolkit toolkit_;
  ClassRegistry classes_;
  Workspace workspace_;
  Document document_;
  Player player_;
  ActionSet actions_;

  QDockWidget* trackDock_;
  TrackView* tracks_;
  CommandPanel* panel_;
  NodeList* nodes_;
  TimeBar* timeBar_;
  QLabel* prompt_;
};

}  // namespace vantor::app
