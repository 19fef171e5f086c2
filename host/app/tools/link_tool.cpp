/*
 * Links by dragging: the press settles what is selected, moves draw a line from the start, and the
 * release links the selection to the node under the mouse. Any other ending only hides the line.
 */
#include "host/app/tools/link_tool.h"

#include "host/app/tools/selector.h"
#include "host/app/user_error.h"
#include "host/app/window/scene_commands.h"
#include "host/app/window/workspace.h"

namespace vantor::app {

bool LinkTool::proc(const ViewportMouse& mouse) {
  ViewportWidget& viewport = ViewportWidget::Of(mouse.viewport);
  if (mouse.IsPress()) return Grab(viewport, mouse.pixel);
  if (mouse.message == MouseMessage::kMove) {
    viewport.ShowBand(ViewportWidget::Band::kLine, start_, mouse.pixel);
    return true;
  }
  viewport.HideBand();
  if (mouse.message == MouseMessage::kPoint) Drop(viewport, mouse.pixel);
  return true;
}

bool LinkTool::Grab(ViewportWidget& viewport, ViewPoint pixel) {
  start_ = pixel;
  const HitRegion region = MakeHitRegion(pixel);
  // A press on a selected node keeps the whole selection, so that several nodes can be linked in
  // one drag.
  if (!FindHits(workspace_, viewport, region, PickFlag::kSelectedOnly).empty()) return true;
  const std::vector<HitRecord> hits = FindHits(workspace_, viewport, region);
  if (hits.empty() || workspace_.SelectionLocked()) return false;
  SelectHits(workspace_, {hits.front()}, SelectAction::kReplace);
  return true;
}

void LinkTool::Drop(ViewportWidget& viewport, ViewPoint pixel) {
  // A release this close to the start is a click and links nothing.
  if (Distance(start_, pixel) <= kHitTolerance) return;
  // Selected nodes are passed over, so the selection is not offered one of its own nodes as a
  // parent.
  const auto hits = FindHits(workspace_, viewport, MakeHitRegion(pixel), PickFlag::kUnselectedOnly);
  if (hits.empty()) return;
  try {
    LinkSelection(workspace_, *hits.front().node);
    workspace_.ShowHint("Linked to " + hits.front().node->Name());
  } catch (const UserError& error) {
    // A refused link ends as a hint, and the error does not leave the mouse handling.
    workspace_.ShowHint(error.what());
  }
}

}  // namespace vantor::app
