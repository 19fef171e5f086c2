// The track view: the scene's animation as a tree of tracks over a time ruler.
//
// The host owns the window, the tools and the undo steps; each controller draws, hit-tests and
// edits its own keys.
#pragma once

#include <QAction>
#include <QToolBar>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

#include "host/app/trackview/track_editor.h"

namespace vantor::app {

class SpinnerWidget;
class TrackSheet;

class TrackView final : public QWidget {
 public:
  /// A plain widget, for the main window to dock. `host` must outlive it.
  explicit TrackView(Interface& host, QWidget* parent = nullptr);

  /// Call after anything that it shows may have changed: nodes, selection, keys, time, the whole
  /// scene. It only asks for a repaint, and it keeps no pointer into the scene.
  void SceneChanged();

  TrackEditor& Editor() { return editor_; }
  TrackSheet& Sheet() { return *sheet_; }
  SpinnerWidget& KeyTimeField() { return *keyTime_; }
  /// Enables the commands that can be done now, and shows the selected keys' time.
  void UpdateToolBar();

  QSize sizeHint() const override;

 private:
  void AddTools();
  void AddKeyCommands();
  void AddTrackCommands();
  void AddKeyTimeField();
  QAction& AddCommand(const char* name, const char* tip, std::function<bool()> possible,
                      std::function<void()> run);

  void showEvent(QShowEvent* event) override;

  TrackEditor editor_;
  QToolBar* toolBar_;
  TrackSheet* sheet_;
  SpinnerWidget* keyTime_ = nullptr;
  std::vector<std::pair<QAction*, std::function<bool()>>> commands_;
  bool updatePending_ = false;
};

}  // namespace vantor::app
