// The four viewports side by side, or the active one alone.

#pragma once

#include <QWidget>
#include <array>
#include <span>

#include "host/app/viewport/viewport_widget.h"

namespace vantor::app {

class ViewportGrid final : public QWidget {
 public:
  explicit ViewportGrid(Workspace& workspace);

  std::span<ViewportWidget* const> All() const { return viewports_; }
  ViewportWidget& Of(View view) const { return *viewports_[static_cast<int>(view)]; }
  ViewportWidget& Active() const { return Of(active_); }
  /// True if another was active.
  bool Activate(View view);

  bool IsMaximized() const { return maximized_; }
  void SetMaximized(bool maximized);

  /// Fits the box into every view that does not look through a camera.
  void Fit(const Box3& box);
  void InvalidateAll();
  /// Puts every view back where it starts.
  void Home();

 private:
  void Arrange();
  void resizeEvent(QResizeEvent*) override { Arrange(); }

  std::array<ViewportWidget*, kViews.size()> viewports_;
  View active_ = View::kPerspective;
  bool maximized_ = false;
};

}  // namespace vantor::app
