/*
 * Decides what the mouse does in the viewports while the modifier is edited. The pick mode
 * attaches the skin to a clicked node and then hands over to the host's select mode. The other
 * modes leave the selecting to the host's processor and steer it through the modifier's `modeBits`
 * and `hitLevel`, which a toolbar mode sets on activation and takes back on deactivation.
 */
#include "skin/modifier/command_modes.h"

#include <array>

#include "host/ui/interface.h"
#include "host/ui/toolkit.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/panels.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {
namespace {

constexpr int kPickableCursor = 106;
constexpr int kOwnObjectCursor = 129;

/// Points are given to a link as one kind.
Flags<ModeBit> FirstKindOf(Flags<ModeBit> filter) {
  // The order of kPointKinds decides: the first kind that is set wins, and none gives an empty
  // set.
  for (const ModeBit kind : kPointKinds) {
    if (filter.Has(kind)) return kind;
  }
  return {};
}

}  // namespace

void NodePickMode::Activate() {
  ShowPickButton(true);
  EditInterface->PushPrompt(LoadResString(StringId::kPickRootPrompt));
}

void NodePickMode::Deactivate() { ShowPickButton(false); }

bool NodePickMode::proc(const ViewportMouse& mouse) {
  if (mouse.message != MouseMessage::kFreeMove && !mouse.IsPress()) return true;
  Interface& host = *EditInterface;
  Node* node = host.PickNode(mouse.viewport, mouse.pixel);
  // The skin's own objects get a cursor of their own, and a press on them does nothing.
  const bool pickable = node && !skin_.Modifies(*node);
  if (mouse.message == MouseMessage::kFreeMove) {
    host.SetCursor(node ? Resources()->GetCursor(pickable ? kPickableCursor : kOwnObjectCursor)
                        : Cursor{});
    return true;
  }
  if (!pickable) return true;
  const WaitCursor waiting;
  skin_.AttachToNode(*node, host.GetTime());
  host.SetStockMode(CommandId::kSelect);
  host.RedrawViews(Redraw::kEnd);
  return false;
}

MouseHandling PanelToolMode::MouseHandler() {
  return {EditInterface->GenModSelectionProcessor(), 2};
}

void PanelToolMode::Activate() { EditInterface->SetToolButton(CommandId::kSelect, true); }

void PanelToolMode::Deactivate() { EditInterface->SetToolButton(CommandId::kSelect, false); }

void PanelToolMode::Flag(TimeValue t) {
  skin_.NotifyDependents({Instant(t), kPartTopology, RefMessage::kForegroundChanged});
}

void ToolbarMode::Activate() {
  // Read before `modeBits` is overwritten, since the filter is taken from those bits.
  const Flags<ModeBit> filter = skin_.PointFilter();
  skin_.modeBits = tool_ == ModeBit::kTransformMode ? FirstKindOf(filter) : filter;
  skin_.modeBits.Set(tool_);
  skin_.hitLevel = tool_ == ModeBit::kPointMode ? SkinLevel::kPoints : SkinLevel::kLinks;
  skin_.ClearLinkSelection();
  ShowModeBits(skin_);
  skin_.NotifyAndRedraw();
}

void ToolbarMode::Deactivate() {
  // Drops the tool's bit but keeps the point kinds. After the transform tool at most one kind is
  // left, because activation dropped the others.
  skin_.modeBits = skin_.PointFilter();
  skin_.hitLevel = SkinLevel::kPoints;
  ShowModeBits(skin_);
  skin_.NotifyAndRedraw();
}

// The current one goes last, or each of those below it would be activated in turn.
void SkinModes::Remove() {
  const std::array<CommandMode*, 5> all{&pick, &select, &points, &links, &transform};
  for (CommandMode* mode : all) {
    if (mode != &EditInterface->GetCommandMode()) EditInterface->RemoveCommandMode(*mode);
  }
  // By now only the current mode should remain; the call is repeated for the others as well.
  for (CommandMode* mode : all) EditInterface->RemoveCommandMode(*mode);
}

}  // namespace vantor::carnelle
