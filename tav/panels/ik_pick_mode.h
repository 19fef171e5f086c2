// Picking the object that a hand or a foot follows.
//
// While the mode lasts, each click in a viewport makes the node under the pointer the follow
// object of the selected limb, or, in empty space, lets go of it. The limb's own hand or foot, and
// anything else that moves with this figure, cannot be followed: that would chase its own tail.
#pragma once

#include "host/ui/command_mode.h"

namespace vantor::tav {

class FigureMaster;

class IKObjectPickMouseProc final : public MouseCallBack {
 public:
  void SetMaster(FigureMaster* master) { master_ = master; }
  bool proc(const ViewportMouse& mouse) override;

 private:
  FigureMaster* master_ = nullptr;
};

class IKObjectPickMode final : public CommandMode {
 public:
  void SetMaster(FigureMaster* master) { proc_.SetMaster(master); }

  CommandClass ModeClass() const override { return CommandClass::kPick; }
  CommandId ModeID() const override { return CommandId{0x10303}; }
  MouseHandling MouseHandler() override { return {proc_, 1}; }
  void Activate() override;
  void Deactivate() override;

 private:
  IKObjectPickMouseProc proc_;
  bool prompted_ = false;
};

/// The plug-in's one pick mode.
IKObjectPickMode& TheIKObjectPickMode();

}  // namespace vantor::tav
