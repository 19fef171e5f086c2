/*
 * Picks the mode for the chosen tool from the current level's modes, or from the host's own tools
 * when no level has set any. BaseMode() looks up both afresh, so the tool and the level's modes
 * can be set in either order.
 */
#include "host/app/tools/tool_box.h"

#include <utility>

namespace vantor::app {
namespace {

constexpr std::pair<CommandId, CommandMode * SubObjectModes::*> kSlots[]{
    {CommandId::kMove, &SubObjectModes::move},
    {CommandId::kRotate, &SubObjectModes::rotate},
    {CommandId::kScale, &SubObjectModes::scale},
    {CommandId::kUniformScale, &SubObjectModes::uniformScale},
    {CommandId::kSquash, &SubObjectModes::squash},
    {CommandId::kSelect, &SubObjectModes::select}};

}  // namespace

ToolBox::ToolBox(Workspace& workspace)
    : move_(workspace, CommandId::kMove),
      rotate_(workspace, CommandId::kRotate),
      scale_(workspace, CommandId::kScale),
      uniformScale_(workspace, CommandId::kUniformScale),
      squash_(workspace, CommandId::kSquash),
      select_(workspace, CommandId::kSelect),
      link_(workspace) {}

SubObjectModes ToolBox::StockModes() {
  // Filled by position, so the order has to match the fields of SubObjectModes.
  return {&move_, &rotate_, &scale_, &uniformScale_, &squash_, &select_};
}

void ToolBox::Forget(const CommandMode& mode) {
  if (!levelModes_) return;
  // One mode may fill several slots, so the loop goes on after a match.
  for (const auto& [tool, slot] : kSlots) {
    if ((*levelModes_).*slot == &mode) (*levelModes_).*slot = nullptr;
  }
}

CommandMode& ToolBox::BaseMode() {
  if (!levelModes_ && chosen_ == CommandId::kLink) return link_;
  const SubObjectModes modes = levelModes_.value_or(StockModes());
  // An empty slot falls back to the level's select mode, then to the host's. So does linking at a
  // sub-object level, as it has no slot.
  for (const auto& [tool, slot] : kSlots) {
    if (tool == chosen_ && modes.*slot) return *(modes.*slot);
  }
  return modes.select ? *modes.select : select_;
}

}  // namespace vantor::app
