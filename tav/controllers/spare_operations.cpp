// What a figure's controllers answer to the host's questions that nothing in the program asks:
// their interfaces and display names, whether their tracks animate, the time of one key, the
// selection of the keys in a span, the current key, and a copy of another footsteps controller's
// settings.
//
// The stand-in host finds a node's master through `MasterOf`, and its track view asks only for
// what it draws and edits.

#include "tav/controllers/body_controller.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/controllers/slave_controller.h"
#include "tav/master/figure_master.h"

namespace vantor::tav {

Animatable* FigureController::GetInterface(InterfaceId id) {
  if (id == InterfaceId::kControl) return this;
  return id == InterfaceId::kMaster ? master_ : nullptr;
}

std::string SlaveTrackController::ClassDisplayName() const {
  return master_ ? master_->MakePartName(part_, link_) : std::string();
}

bool SlaveTrackController::IsAnimated() const { return !SecondaryTrack(); }

TimeValue SlaveTrackController::KeyTime(int index) const {
  return index >= 0 && index < KeyCount() ? Graph()->Frame(index) : 0;
}

bool SlaveTrackController::IsKeyAt(TimeValue t) const {
  return KeyIndexAtTime(t) >= 0 && !master_->InFigureMode();
}

int SlaveTrackController::CollectKeySelection(BitArray& selection, Interval span) {
  const TimingGraph* graph = Graph();
  if (!graph) return 0;
  const int before = GraphCountBefore(*graph, span.start);
  const auto keys = KeysWithin(*graph, span);
  selection.SetSize(static_cast<int>(keys.size()));
  for (const int key : keys) selection.Set(key - before, graph->Marks(key).selected);
  if (part_ == BodyPart::kTail) master_->EnableChainKeySpinners();
  return before;
}

int SlaveTrackController::GetCurrentKey() const { return currentKey_; }

std::string BodyTrackController::ClassDisplayName() const { return "Body"; }

void BodyTrackController::SetCurrentKey(int index) {
  Slave(BodyPart::kTurning).SetCurrentKey(index);
}

int BodyTrackController::GetCurrentKey() const { return Slave(BodyPart::kTurning).GetCurrentKey(); }

std::string FootstepTrackController::ClassDisplayName() const {
  return master_ ? master_->MakePartName(BodyPart::kFootsteps, 0) : std::string();
}

void FootstepTrackController::CopyFrom(Control& other) {
  const auto* source = dynamic_cast<const FootstepTrackController*>(&other);
  if (!source) return;
  ReplaceReference(kMasterSlot, source->master_);
  trackOptions.spanMode = source->trackOptions.spanMode;
  moved_ = timingEdited_ = false;
}

bool FootstepTrackController::IsAnimated() const { return true; }

int FootstepTrackController::GetCurrentKey() const { return currentKey_; }

}  // namespace vantor::tav
