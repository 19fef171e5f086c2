// The host's own tools, and which mode stands for the chosen one at the current level.

#pragma once

#include <array>
#include <optional>

#include "host/app/tools/link_tool.h"
#include "host/app/tools/select_tool.h"

namespace vantor::app {

class ToolBox {
 public:
  explicit ToolBox(Workspace& workspace);

  /// The tools find out for themselves at which level they work, so these serve for every level.
  SubObjectModes StockModes();
  MouseCallBack& SelectionProcessor() { return select_; }

  void Choose(CommandId tool) { chosen_ = tool; }
  /// The stand-ins of a sub-object level; none at the object level.
  void SetLevelModes(std::optional<SubObjectModes> modes) { levelModes_ = modes; }
  void Forget(const CommandMode& mode);
  /// What belongs at the bottom of the mode stack.
  CommandMode& BaseMode();

  /// The drag that is under way, or null.
  const TransformDrag* Drag() const { return drag_; }
  void SetDrag(const TransformDrag* drag) { drag_ = drag; }

 private:
  SelectTool move_, rotate_, scale_, uniformScale_, squash_, select_;
  LinkTool link_;
  CommandId chosen_ = CommandId::kSelect;
  std::optional<SubObjectModes> levelModes_;
  const TransformDrag* drag_ = nullptr;
};

}  // namespace vantor::app
