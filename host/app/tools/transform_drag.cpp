/*
 * Runs one transform as a series of restores and fresh edits inside a single undo hold. The
 * constructor fixes the subjects and opens the hold, each Step() replaces the one before, and
 * Commit() makes the result an undo step. Without Commit() the destructor cancels it all.
 */
#include "host/app/tools/transform_drag.h"

#include "host/app/window/workspace.h"
#include "host/scene/hold.h"

namespace vantor::app {
namespace {

const char* UndoNameOf(CommandId tool) {
  return tool == CommandId::kMove ? "Move" : tool == CommandId::kRotate ? "Rotate" : "Scale";
}

}  // namespace

TransformDrag::TransformDrag(Workspace& workspace, CommandId tool)
    : workspace_(workspace),
      tool_(tool),
      onSubObjects_(workspace.GetSubObjectLevel() != 0),
      subjects_(SubjectsOf(workspace, tool)) {
  theHold.Begin();
  workspace_.Tools().SetDrag(this);
}

TransformDrag::~TransformDrag() {
  workspace_.Tools().SetDrag(nullptr);
  if (!committed_) theHold.Cancel();
  workspace_.RedrawViews(Redraw::kEnd);
}

void TransformDrag::Step(TransformEdit edit) {
  if (subjects_.empty()) return;
  // Back to the state at the press: offsets of 3 and then 5 leave a subject 5 away, not 8.
  theHold.Restore();
  edit.localOrigin = workspace_.GetTransformCenter() == TransformCenter::kPivot;
  if (onSubObjects_) {
    StepSubObjects(edit);
  } else {
    for (const Subject& subject : subjects_) {
      edit.axisMatrix = subject.axes;
      subject.node->ApplyEdit(workspace_.GetTime(), edit);
    }
  }
  workspace_.RedrawViews(Redraw::kInteractive);
}

/// A controller edits all its selected sub-objects in one call, and asks for the axes of each.
void TransformDrag::StepSubObjects(TransformEdit edit) {
  const TimeValue t = workspace_.GetTime();
  Node& node = *subjects_.front().node;
  edit.parentMatrix = node.GetParentTM(t);
  edit.axisMatrix = subjects_.front().axes;
  Control& controller = node.GetController();
  if (edit.command == TransformEdit::Command::kMove) controller.MoveSubObjects(t, edit);
  if (edit.command == TransformEdit::Command::kRotate) controller.RotateSubObjects(t, edit);
  if (edit.command == TransformEdit::Command::kScale) controller.ScaleSubObjects(t, edit);
}

void TransformDrag::Commit() {
  // Tells the destructor to leave the hold alone.
  committed_ = true;
  for (const Subject& subject : subjects_) {
    subject.node->GetController().CommitEdit(workspace_.GetTime());
    // All the sub-objects belong to one node, so its controller is told just once.
    if (onSubObjects_) break;
  }
  // Comes last, so that whatever the controllers change in CommitEdit() joins the same undo step.
  theHold.Accept(UndoNameOf(tool_));
}

}  // namespace vantor::app
