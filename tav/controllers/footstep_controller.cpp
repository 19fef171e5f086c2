/*
 * Connects the footsteps controller to the host: cloning, storage, edit panels and sub-object
 * mode. The transform is the master's answer for the footsteps part, and the footsteps themselves
 * live in the master's figure record. `host_` is set from opening the panels until closing them,
 * and sub-object mode relies on it to register the delete callback. `Steps` and `EditedSequence`
 * give the other methods of the class their data.
 */
#include "tav/controllers/footstep_controller.h"

#include "host/ui/dialog.h"
#include "tav/master/figure_master.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr ChunkId kMasterChunk = 0x210;

}  // namespace

FootstepTrackController::FootstepTrackController(FigureMaster& master) {
  MakeRefByID(kMasterSlot, master);
}

// The footstep track's dialog works on this controller.
FootstepTrackController::~FootstepTrackController() {
  // `host_` is still set only if the panels were never closed; the host must then not keep a
  // callback to a destroyed object.
  if (host_) host_->UnregisterDeleteCallback(*this);
  if (master_ && master_->footstepTrackDialog) master_->footstepTrackDialog->Close();
}

std::string FootstepTrackController::ClassNameText() const {
  return LoadResString(StringId::kFootsteps);
}

ReferenceTarget* FootstepTrackController::Clone(RemapDir& remap) {
  auto* clone = new FootstepTrackController;
  clone->trackOptions.labelMode = StepLabels::kDurations;
  clone->editedSteps_ = editedSteps_;
  // The open panels and the pending edit flags are not carried over, since they belong to what the
  // user is doing with this controller.
  CloneMasterInto(*clone, remap);
  return clone;
}

IOResult FootstepTrackController::Save(ISave& save) {
  return save.WriteChunk(kMasterChunk, save.GetRefID(master_));
}

// The chunk repeats reference 0, which the host restores.
IOResult FootstepTrackController::Load(ILoad& load) {
  CheckAfterLoad(load);
  RefId master = kNoRef;
  // The ID is read only to get past its chunk and is then dropped. Chunks with other IDs count as
  // success.
  return load.ForEachChunk(
      [&](ChunkId id) { return id == kMasterChunk ? load.Read(master) : IOResult::kOk; });
}

void FootstepTrackController::ComputeValue(TimeValue t, Matrix3& tm, Interval& valid,
                                           ValueMethod method) {
  // Without a figure, `tm` and `valid` stay as the caller passed them.
  if (HasFigure()) master_->GetPartTransform(t, tm, valid, method, BodyPart::kFootsteps, 0);
}

void FootstepTrackController::OpenEditPanels(Interface& host, OpenReason reason,
                                             Animatable* previous) {
  host_ = &host;
  host.RegisterSubObjectLevels({LoadResString(StringId::kFootsteps)});
  FigureController::OpenEditPanels(host, reason, previous);
}

void FootstepTrackController::CloseEditPanels(Interface& host, ClosePages pages, Animatable* next) {
  // `Steps` goes through the master, so the figure is tested first.
  if (HasFigure()) ClearStepSelection(Steps());
  host.UnregisterDeleteCallback(*this);
  host_ = nullptr;
  FigureController::CloseEditPanels(host, pages, next);
}

void FootstepTrackController::ActivateSubSelection(bool on, SubObjectModes& modes) {
  if (on && host_) {
    modes = host_->StockSubObjectModes();
    // Registered only while sub-objects are being edited, so that a delete then goes to the
    // footsteps.
    host_->RegisterDeleteCallback(*this);
  } else if (host_) {
    host_->UnregisterDeleteCallback(*this);
  }
  NotifyDependents();
}

void FootstepTrackController::DeleteSelection() { master_->DeleteSelectedFootsteps(); }

// Needs a master with a figure; the caller has to make sure of that.
FootstepSequence& FootstepTrackController::Steps() const { return master_->Figure().steps; }

// An index found in one sequence means nothing in the other, so it must not be kept beyond the
// start or end of a paste.
FootstepSequence& FootstepTrackController::EditedSequence() const {
  return master_->footstepPaste ? StepPasteFigure.steps : Steps();
}

}  // namespace vantor::tav
