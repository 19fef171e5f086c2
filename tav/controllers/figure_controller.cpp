/*
 * Holds the one reference that a figure's controllers share and passes the host's panel and node
 * requests on to that master. Requests that need a figure go through `HasFigure`, while `IsWhole`
 * asks the same question without an assertion. `CheckAfterLoad` puts off that question until the
 * references are back, and `MasterOf` finds the master from a node.
 */
#include "tav/controllers/figure_controller.h"

#include <functional>
#include <memory>
#include <utility>

#include "host/geom/assertion.h"
#include "host/scene/remap.h"
#include "tav/master/figure_master.h"

namespace vantor::tav {
namespace {

class LoadCheck final : public PostLoadCallback {
 public:
  explicit LoadCheck(std::function<bool()> passes) : passes_(std::move(passes)) {}
  bool Proc() override { return passes_(); }

 private:
  std::function<bool()> passes_;
};

}  // namespace

void FigureController::OpenEditPanels(Interface& host, OpenReason reason, Animatable* previous) {
  if (HasFigure()) master_->OpenEditPanels(host, reason, previous);
}

void FigureController::CloseEditPanels(Interface& host, ClosePages pages, Animatable* next) {
  if (HasFigure()) master_->CloseEditPanels(host, pages, next);
}

void FigureController::CollectFigureNodes(std::vector<Node*>& nodes) const {
  // Tests only the pointer, so a master without a figure record is still asked, and no assertion
  // is raised.
  if (master_) master_->CollectFigureNodes(nodes);
}

ReferenceTarget* FigureController::GetReference(int slot) const {
  return slot == kMasterSlot ? master_ : nullptr;
}

void FigureController::SetReference(int slot, ReferenceTarget* target) {
  // A null target, or one of another class, leaves `master_` null.
  if (slot == kMasterSlot) master_ = dynamic_cast<FigureMaster*>(target);
}

bool FigureController::HasFigure() const { return assert1(master_ && master_->HasFigureRecord()); }

void FigureController::CloneMasterInto(FigureController& clone, RemapDir& remap) const {
  clone.ReplaceReference(kMasterSlot, remap.CloneRef(master_));
}

void FigureController::CheckAfterLoad(ILoad& load) const {
  // The test can't run during `Load`, when `master_` may not be restored yet. `IsWhole` is
  // virtual, so a derived class's extra conditions count too.
  load.RegisterPostLoadCallback(std::make_unique<LoadCheck>([this] { return IsWhole(); }));
}

bool FigureController::IsWhole() const { return master_ && master_->HasFigureRecord(); }

FigureMaster* MasterOf(const Node& node) {
  const auto* controller = dynamic_cast<const FigureController*>(&node.GetController());
  return controller ? controller->GetMaster() : nullptr;
}

}  // namespace vantor::tav
