// One move, turn or scale of the selection, from the press to the release.
//
// Each step takes the one before back and sends the whole change since the press, so nothing
// accumulates, and a controller may keep the last edit as the meaning of the drag.

#pragma once

#include <vector>

#include "host/app/tools/selection_axes.h"
#include "host/scene/transform_edit.h"

namespace vantor::app {

class TransformDrag {
 public:
  /// Opens the undo hold.
  TransformDrag(Workspace& workspace, CommandId tool);
  /// Takes everything back, unless it was committed.
  ~TransformDrag();
  TransformDrag(const TransformDrag&) = delete;
  TransformDrag& operator=(const TransformDrag&) = delete;

  /// As they stood at the press.
  const std::vector<Subject>& Subjects() const { return subjects_; }

  /// `edit` gets each subject's axes.
  void Step(TransformEdit edit);
  void Commit();

 private:
  void StepSubObjects(TransformEdit edit);

  Workspace& workspace_;
  CommandId tool_;
  bool onSubObjects_;
  std::vector<Subject> subjects_;
  bool committed_ = false;
};

}  // namespace vantor::app
