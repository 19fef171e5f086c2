// What the mouse does in the viewports while a skin modifier is edited.

#pragma once

#include "host/ui/command_mode.h"
#include "skin/modifier/skin_settings.h"

namespace vantor::carnelle {

class SkinMod;

inline constexpr CommandId kNodePickMode{0x100FA};
inline constexpr CommandId kLinkToolMode{0x100FB};
inline constexpr CommandId kTransformToolMode{0x100FC};
inline constexpr CommandId kPointToolMode{0x100FD};

/// A click on any node but one of the skin's own attaches the skin to it.
class NodePickMode final : public CommandMode, private MouseCallBack {
 public:
  explicit NodePickMode(SkinMod& skin) : skin_(skin) {}

  CommandClass ModeClass() const override { return CommandClass::kModify; }
  CommandId ModeID() const override { return kNodePickMode; }
  MouseHandling MouseHandler() override { return {*this, 1}; }
  bool NeedsChange(CommandMode&) override { return false; }
  void Activate() override;
  void Deactivate() override;

 private:
  bool proc(const ViewportMouse& mouse) override;

  SkinMod& skin_;
};

/// Selects links or points, as the modifier's `hitLevel` says.
class PanelToolMode : public CommandMode, private ForegroundCallback {
 public:
  explicit PanelToolMode(SkinMod& skin) : skin_(skin) {}

  CommandClass ModeClass() const override { return CommandClass::kSelect; }
  CommandId ModeID() const override { return CommandId::kSelectSubObjects; }
  MouseHandling MouseHandler() override;
  ForegroundCallback* ChangeHandler() override { return this; }
  void Activate() override;
  void Deactivate() override;

 protected:
  SkinMod& skin_;

 private:
  void Flag(TimeValue t) override;
};

/// One of the vertex page's three tools: a selection whose meaning is given by a bit of `modeBits`.
class ToolbarMode final : public PanelToolMode {
 public:
  ToolbarMode(SkinMod& skin, CommandId id, ModeBit tool)
      : PanelToolMode(skin), id_(id), tool_(tool) {}

  CommandClass ModeClass() const override { return CommandClass::kModify; }
  CommandId ModeID() const override { return id_; }
  void Activate() override;
  void Deactivate() override;

 private:
  CommandId id_;
  ModeBit tool_;
};

struct SkinModes {
  explicit SkinModes(SkinMod& skin)
      : pick(skin),
        select(skin),
        points(skin, kPointToolMode, ModeBit::kPointMode),
        links(skin, kLinkToolMode, ModeBit::kLinkMode),
        transform(skin, kTransformToolMode, ModeBit::kTransformMode) {}

  /// Takes them all out of the host's stack.
  void Remove();

  NodePickMode pick;
  PanelToolMode select;
  ToolbarMode points;
  ToolbarMode links;
  ToolbarMode transform;
};

}  // namespace vantor::carnelle
