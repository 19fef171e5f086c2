// The link tool: a drag from a node to another makes the selection that one's children.

#pragma once

#include "host/ui/command_mode.h"

namespace vantor::app {

class ViewportWidget;
class Workspace;

class LinkTool final : public CommandMode, public MouseCallBack {
 public:
  explicit LinkTool(Workspace& workspace) : workspace_(workspace) {}

  CommandClass ModeClass() const override { return CommandClass::kHierarchy; }
  CommandId ModeID() const override { return CommandId::kLink; }
  MouseHandling MouseHandler() override { return {*this, 2}; }
  bool proc(const ViewportMouse& mouse) override;

 private:
  bool Grab(ViewportWidget& viewport, ViewPoint pixel);
  void Drop(ViewportWidget& viewport, ViewPoint pixel);

  Workspace& workspace_;
  ViewPoint start_;
};

}  // namespace vantor::app
