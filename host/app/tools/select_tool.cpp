/*
 * Turns a press, its moves and its release into a click, a rectangle selection or a transform of
 * the selection. Press() decides through grabbed_ whether the gesture transforms or selects, and
 * Move() sets moved_ once it is a drag and no longer a click. Release, abort and a mode that ends
 * during an edit all go through Finish(), which takes back a drag that was not committed.
 */
#include "host/app/tools/select_tool.h"

#include "host/app/tools/selector.h"
#include "host/app/tools/transformers.h"
#include "host/app/window/workspace.h"

namespace vantor::app {
namespace {

/// A hand that clicks moves the mouse by less than this many pixels.
constexpr float kLeastDrag = 2;

// Alt wins over Ctrl when both are held.
SelectAction ActionOf(ModifierKeys keys) {
  return keys.alt ? SelectAction::kRemove : keys.ctrl ? SelectAction::kAdd : SelectAction::kReplace;
}

}  // namespace

CommandClass SelectTool::ModeClass() const {
  switch (id_) {
    case CommandId::kMove:
      return CommandClass::kMove;
    case CommandId::kRotate:
      return CommandClass::kRotate;
    case CommandId::kScale:
      return CommandClass::kScale;
    case CommandId::kUniformScale:
      return CommandClass::kUniformScale;
    case CommandId::kSquash:
      return CommandClass::kSquash;
    default:
      return CommandClass::kSelect;
  }
}

bool SelectTool::proc(const ViewportMouse& mouse) {
  ViewportWidget& viewport = ViewportWidget::Of(mouse.viewport);
  if (mouse.IsPress()) {
    Press(viewport, mouse);
  } else if (mouse.message == MouseMessage::kMove) {
    Move(viewport, mouse.pixel);
    // Ending the sequence from inside this call only ends it, with no abort message to rely on, so
    // the open drag has to be dropped here.
    if (!workspace_.Mouse().IsUnderWay())
      Finish(viewport);  // The edit made a plug-in end the mode.
  } else if (mouse.message == MouseMessage::kPoint) {
    Release(viewport, mouse);
  } else if (mouse.message == MouseMessage::kAbort) {
    Finish(viewport);
  } else if (mouse.message == MouseMessage::kFreeMove) {
    const Qt::CursorShape over = Transforms() ? Qt::SizeAllCursor : Qt::CrossCursor;
    viewport.setCursor(Hits(viewport, mouse.pixel, PickFlag::kFirstHit) ? over : Qt::ArrowCursor);
  }
  return true;
}

bool SelectTool::Hits(ViewportWidget& viewport, ViewPoint pixel, PickFlags flags) {
  return !FindHits(workspace_, viewport, MakeHitRegion(pixel), flags).empty();
}

void SelectTool::Press(ViewportWidget& viewport, const ViewportMouse& mouse) {
  workspace_.ActivateViewport(viewport);
  start_ = mouse.pixel;
  moved_ = grabbed_ = false;
  // With Ctrl or Alt, grabbed_ stays false even on a selected thing, so the gesture changes the
  // selection and transforms nothing.
  if (!Transforms() || ActionOf(mouse.keys) != SelectAction::kReplace) return;
  // What is selected can be grabbed through whatever lies in front of it.
  grabbed_ = workspace_.SelectionLocked() || Hits(viewport, start_, PickFlag::kSelectedOnly);
  if (!grabbed_ && Hits(viewport, start_, PickFlag::kFirstHit)) {
    grabbed_ = true;
    // Empty keys make this a replacing click, so a drag that follows finds the new selection when
    // it collects its subjects.
    Click(viewport, {});
  }
}

void SelectTool::Move(ViewportWidget& viewport, ViewPoint pixel) {
  // Stays true once set: a drag brought back to its start is still a drag, not a click.
  moved_ |= Distance(start_, pixel) >= kLeastDrag;
  if (!moved_) return;
  if (!grabbed_) return viewport.ShowBand(ViewportWidget::Band::kRectangle, start_, pixel);

  const auto constraint = workspace_.Settings().UsableConstraint(id_);
  if (!constraint) return workspace_.ShowHint("The selection cannot be changed on these axes");
  // Made only now, so that a mere click opens no undo hold for a transform.
  if (!drag_) drag_.emplace(workspace_, id_);
  if (drag_->Subjects().empty()) return;
  const Matrix3& axes = drag_->Subjects().front().axes;
  // Measured all the way from the press, since Step() first takes back the step before.
  drag_->Step(EditOfDrag(id_, *constraint, axes, {viewport.Camera(), start_, pixel}));
}

void SelectTool::Release(ViewportWidget& viewport, const ViewportMouse& mouse) {
  // Has to come before Finish(), whose reset would otherwise cancel the drag. Both come before the
  // selecting below, which opens a hold of its own.
  if (drag_) drag_->Commit();
  Finish(viewport);
  if (grabbed_ || workspace_.SelectionLocked()) return;
  if (!moved_) return Click(viewport, mouse.keys);
  const HitRegion region = MakeHitRegion(start_, mouse.pixel, !mouse.keys.shift);
  SelectHits(workspace_, FindHits(workspace_, viewport, region), ActionOf(mouse.keys));
}

void SelectTool::Click(ViewportWidget& viewport, ModifierKeys keys) {
  const HitRegion region = MakeHitRegion(start_);
  std::vector<HitRecord> hits = FindHits(workspace_, viewport, region);
  if (hits.size() > 1) hits.resize(1);
  const std::vector<HitRecord> selected =
      FindHits(workspace_, viewport, region, PickFlag::kSelectedOnly);
  // Ctrl deselects only if the nearest hit is itself selected; a selected thing behind it does not
  // count here.
  const bool onSelected = !selected.empty() && !hits.empty() && selected[0].node == hits[0].node &&
                          selected[0].index == hits[0].index;

  SelectAction action = ActionOf(keys);
  if (onSelected && action == SelectAction::kAdd) action = SelectAction::kRemove;
  // A controller takes any new selection as the end of what it was doing with the old one.
  const bool onControllerPart =
      workspace_.GetSubObjectLevel() != 0 && workspace_.Edit().ControlledNode();
  if (!selected.empty() && onControllerPart && action == SelectAction::kReplace) return;
  SelectHits(workspace_, hits, action);
}

void SelectTool::Finish(ViewportWidget& viewport) {
  drag_.reset();
  viewport.HideBand();
}

}  // namespace vantor::app
