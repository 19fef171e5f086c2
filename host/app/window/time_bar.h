// Below the viewports: the animation range, a ruler of frames with the time on it, and the buttons
// that step and play. The ruler marks the keys of the node that was selected first.

#pragma once

#include <QSpinBox>
#include <QWidget>
#include <functional>

#include "host/geom/interval.h"

namespace vantor::app {

class ActionSet;
class Workspace;

/// Frames that a person may type, either side of 0.
inline constexpr int kMostFrames = 100000;

class TimeBar final : public QWidget {
 public:
  TimeBar(Workspace& workspace, const ActionSet& actions);

  void ShowState();

 private:
  QSpinBox* FrameField(const char* tip, const std::function<void(TimeValue)>& set);

  Workspace& workspace_;
  QSpinBox *first_, *last_, *now_;
  QWidget* ruler_;
};

}  // namespace vantor::app
