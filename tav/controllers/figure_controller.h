// What the three controllers of a figure's nodes have in common: a master, which is reference 0.
#pragma once

#include <vector>

#include "host/scene/control.h"

namespace vantor::tav {

class FigureMaster;

class FigureController : public Control {
 public:
  static constexpr int kMasterSlot = 0;

  /// Null only until the host has restored the references of a loaded controller.
  FigureMaster* GetMaster() const { return master_; }

  /// The controller itself, or its master. Asked by nothing in the program: spare_operations.cpp.
  Animatable* GetInterface(InterfaceId id) override;
  void OpenEditPanels(Interface& host, OpenReason reason, Animatable* previous) override;
  void CloseEditPanels(Interface& host, ClosePages pages, Animatable* next) override;
  void CollectFigureNodes(std::vector<Node*>& nodes) const override;

  int NumRefs() const override { return 1; }
  ReferenceTarget* GetReference(int slot) const override;
  void SetReference(int slot, ReferenceTarget* target) override;

 protected:
  /// Whether there is a master with a figure; if not, that is reported as a failed assertion.
  bool HasFigure() const;

  /// Gives `clone` the clone of this controller's master.
  void CloneMasterInto(FigureController& clone, RemapDir& remap) const;

  /// Has the file refused unless, when all is loaded, this controller `IsWhole`.
  void CheckAfterLoad(ILoad& load) const;
  virtual bool IsWhole() const;

  FigureMaster* master_ = nullptr;
};

/// The master of the figure that a node belongs to; null for any other node.
FigureMaster* MasterOf(const Node& node);

}  // namespace vantor::tav
