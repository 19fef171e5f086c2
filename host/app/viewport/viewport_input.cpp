// The mouse in a viewport.

#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <string>

#include "host/app/dialogs/qt_values.h"
#include "host/app/viewport/view_name.h"
#include "host/app/viewport/viewport_widget.h"
#include "host/app/window/workspace.h"

namespace vantor::app {
namespace {

constexpr float kZoomPerNotch = 1.2f;
constexpr float kWheelNotch = 120;

ViewPoint PixelOf(const QSinglePointEvent& event) {
  return {static_cast<float>(event.position().x()), static_cast<float>(event.position().y())};
}

}  // namespace

MouseState ViewportWidget::StateOf(const QMouseEvent& event) {
  return {this, PixelOf(event), KeysOf(event.modifiers())};
}

// The mode hears a press before the viewport becomes the active one, for a mode may refuse a
// press that only changed which viewport is active. The person is then told why nothing
// happened. A right click in another viewport only activates it, and does not end the mode.
void ViewportWidget::mousePressEvent(QMouseEvent* event) {
  lastPixel_ = PixelOf(*event);
  const bool wasActive = &workspace_.ActiveViewport() == this;
  if (event->button() == Qt::LeftButton) {
    const int changes = workspace_.ViewportChanges();
    const bool refused = workspace_.Mouse().Press(workspace_.GetCommandMode(), StateOf(*event));
    if (refused && workspace_.ViewportChanges() != changes && !ConstructionPlaneEdgeOn()) {
      workspace_.ShowHint("The " + std::string(NameOf(view_)) +
                          " view is active now: press in it again");
    }
  } else if (event->button() == Qt::RightButton && !workspace_.Mouse().Abort() && wasActive) {
    rightClickAt_ = lastPixel_;
  }
  workspace_.ActivateViewport(*this);
}

void ViewportWidget::mouseMoveEvent(QMouseEvent* event) {
  const ViewPoint pixel = PixelOf(*event);
  const ViewPoint step = pixel - std::exchange(lastPixel_, pixel);
  if (event->buttons() == Qt::MiddleButton || event->buttons() == Qt::RightButton) {
    if (rightClickAt_ && Distance(*rightClickAt_, pixel) <= kHitTolerance) return;
    rightClickAt_.reset();
    NavigateBy(*event, step);
  } else if (event->buttons() == Qt::NoButton || workspace_.Mouse().IsUnderWay()) {
    workspace_.Mouse().Move(workspace_.GetCommandMode(), StateOf(*event));
  }
}

void ViewportWidget::NavigateBy(const QMouseEvent& event, ViewPoint pixels) {
  const bool orbits = event.buttons() == Qt::RightButton
                          ? !(event.modifiers() & Qt::ShiftModifier)
                          : bool(event.modifiers() & Qt::AltModifier);
  if (orbits && camera_.IsPerspective()) {
    Navigate().Orbit(pixels);
  } else {
    Navigate().Pan(pixels);
  }
}

void ViewportWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    workspace_.Mouse().Release(StateOf(*event));
  } else if (event->button() == Qt::RightButton && std::exchange(rightClickAt_, {})) {
    workspace_.EndCommandMode();
  }
}

void ViewportWidget::wheelEvent(QWheelEvent* event) {
  if (workspace_.Mouse().IsUnderWay()) return;
  Navigate().Zoom(std::pow(kZoomPerNotch, event->angleDelta().y() / kWheelNotch), PixelOf(*event));
}

}  // namespace vantor::app
