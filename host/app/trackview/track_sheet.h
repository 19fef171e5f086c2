// The widget under the track view's tool bar: it shows the tracks, and turns the mouse into
// gestures.
#pragma once

#include <QAbstractScrollArea>
#include <functional>
#include <optional>

#include "host/app/trackview/track_editor.h"
#include "host/app/trackview/track_gestures.h"

namespace vantor::app {

class TrackSheet final : public QAbstractScrollArea {
 public:
  /// `onChanged` hears of everything that the mouse does.
  TrackSheet(TrackEditor& editor, std::function<void()> onChanged);

  /// Shows the whole animation range, and follows it until the user zooms or pans.
  void FitRange();
  /// Shows just this span, as if the user had zoomed to it.
  void FitSpan(Interval span);
  /// Brings the layout up to date with the widget and the scene.
  void LayOut();
  /// Scrolls until these pixel rows are in sight.
  void Reveal(const Rect& band);

 private:
  void Finish(bool accepted);
  void Pan(IPoint2 press);
  void OpenPropertiesAt(IPoint2 point);

  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  TrackEditor& editor_;
  std::function<void()> onChanged_;
  std::optional<Gesture> gesture_;
  bool followsRange_ = true;
};

}  // namespace vantor::app
