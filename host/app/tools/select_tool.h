// The select, move, rotate and scale tools.
//
// All of them select: a click takes the nearest thing, and a drag from empty space all that a
// rectangle touches (with Shift: encloses). Ctrl adds and Alt removes. With a transform tool, a
// drag that starts on something transforms the selection.

#pragma once

#include <optional>

#include "host/app/tools/transform_drag.h"
#include "host/ui/command_mode.h"

namespace vantor::app {

class ViewportWidget;

class SelectTool final : public CommandMode, public MouseCallBack {
 public:
  SelectTool(Workspace& workspace, CommandId id) : workspace_(workspace), id_(id) {}

  CommandClass ModeClass() const override;
  CommandId ModeID() const override { return id_; }
  MouseHandling MouseHandler() override { return {*this, 2}; }
  bool proc(const ViewportMouse& mouse) override;

 private:
  bool Transforms() const { return id_ != CommandId::kSelect; }
  void Press(ViewportWidget& viewport, const ViewportMouse& mouse);
  void Move(ViewportWidget& viewport, ViewPoint pixel);
  void Release(ViewportWidget& viewport, const ViewportMouse& mouse);
  void Click(ViewportWidget& viewport, ModifierKeys keys);
  void Finish(ViewportWidget& viewport);
  bool Hits(ViewportWidget& viewport, ViewPoint pixel, PickFlags flags);

  Workspace& workspace_;
  CommandId id_;
  ViewPoint start_;
  bool grabbed_ = false;  // The press was on the selection, with a transform tool.
  bool moved_ = false;
  std::optional<TransformDrag> drag_;
};

}  // namespace vantor::app
