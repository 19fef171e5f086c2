/*
 * Lays out the viewports in two rows, or just the active one when maximized, and passes fitting,
 * redrawing and resetting on to them. Arrange reads the active view and the maximized flag, so
 * Activate and SetMaximized store these before they call it.
 */
#include "host/app/viewport/viewport_grid.h"

#include <utility>

namespace vantor::app {
namespace {

constexpr int kGap = 2;

}  // namespace

ViewportGrid::ViewportGrid(Workspace& workspace) {
  setMinimumSize(320, 240);
  for (const View view : kViews) {
    viewports_[static_cast<int>(view)] = new ViewportWidget(workspace, view);
    // Qt deletes a child along with its parent, so the viewports need no delete here.
    Of(view).setParent(this);
  }
}

bool ViewportGrid::Activate(View view) {
  if (std::exchange(active_, view) == view) return false;
  Arrange();
  return true;
}

void ViewportGrid::SetMaximized(bool maximized) {
  maximized_ = maximized;
  Arrange();
  InvalidateAll();
}

void ViewportGrid::Arrange() {
  const QSize quarter((width() - kGap) / 2, (height() - kGap) / 2);
  for (ViewportWidget* viewport : viewports_) {
    const int place = static_cast<int>(viewport->Which());
    // The order of View fills the rows. At 802 pixels wide a quarter is 400, and the second column
    // starts at 402.
    const QPoint corner(place % 2 * (quarter.width() + kGap),
                        place / 2 * (quarter.height() + kGap));
    const bool alone = maximized_ && viewport == &Active();
    viewport->setGeometry(alone ? rect() : QRect(corner, quarter));
    viewport->setVisible(alone || !maximized_);
    viewport->update();
  }
}

void ViewportGrid::Fit(const Box3& box) {
  for (ViewportWidget* viewport : viewports_) {
    // A view through a camera node is left as that camera has it.
    if (!viewport->CameraNode()) viewport->Navigate().Fit(box);
  }
}

void ViewportGrid::InvalidateAll() {
  for (ViewportWidget* viewport : viewports_) viewport->Invalidate();
}

void ViewportGrid::Home() {
  for (ViewportWidget* viewport : viewports_) {
    ViewCamera home(viewport->Which());
    // A new camera starts at 1 by 1 pixels, so it needs the old one's size before it takes its
    // place.
    home.Resize(viewport->Camera().Size());
    viewport->Navigate() = home;
  }
}

}  // namespace vantor::app
