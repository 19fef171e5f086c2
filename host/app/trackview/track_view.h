// The track view: the scene's animation as a tree of tracks over a time ruler.
//
// The host owns the window, the tools and the undo steps; each controller draws, hit-tests and
// edits its own keys.
#pragma once

#include <QWidget>
#include <memory>

namespace vantor {
class Interface;
}

namespace vantor::app {

class TrackView final : public QWidget {
 public:
  /// A plain widget, for the main window to dock. `host` must outlive it.
  explicit TrackView(Interface& host, QWidget* parent = nullptr);
  ~TrackView() override;

  /// Call after anything that it shows may have changed: nodes, selection, keys, time, the whole
  /// scene. It only asks for a repaint, and it keeps no pointer into the scene.
  void SceneChanged();
};

}  // namespace vantor::app
