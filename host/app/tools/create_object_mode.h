// Creates objects of a class that has no mode of its own, one with each press. The drag that
// follows sizes a dummy and aims a camera; any other object gets it through its creation procedure.

#pragma once

#include "host/scene/node.h"
#include "host/scene/plugin.h"
#include "host/ui/command_mode.h"
#include "host/ui/interface.h"

namespace vantor::app {

class CreateObjectMode final : public CommandMode, public MouseCallBack {
 public:
  explicit CreateObjectMode(Interface& host) : host_(host) {}

  void SetClass(ClassDesc& descriptor) { descriptor_ = &descriptor; }

  CommandClass ModeClass() const override { return CommandClass::kCreate; }
  CommandId ModeID() const override { return CommandId::kCreateObject; }
  MouseHandling MouseHandler() override { return {*this, 2}; }
  void Activate() override;
  bool proc(const ViewportMouse& mouse) override;

 private:
  bool Place(const ViewportMouse& mouse);
  void Shape(Point3 reach);
  void Finish(bool keep);

  Interface& host_;
  ClassDesc* descriptor_ = nullptr;
  Pin<Node> node_;
  Point3 origin_;
};

}  // namespace vantor::app
