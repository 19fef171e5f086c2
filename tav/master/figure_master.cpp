/*
 * Manages the life of the object shared by all nodes of a figure: its construction, cloning and
 * destruction, and the making of its record. CreateFigureRecord first sees to the one-time
 * defaults, then builds a record from the shared creation settings and drops the cached
 * evaluation. The counts can be asked for before a record exists, but FinishedCopy needs one, so
 * Clone checks first. Changes reach the scene through the notifying methods, which go to one
 * node's controller or to the master's own dependents.
 */
#include "tav/master/figure_master.h"

#include <utility>

#include "host/scene/remap.h"
#include "host/scene/time_settings.h"
#include "host/ui/dialog.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/master/undo_record.h"
#include "tav/motion/editing/regeneration.h"
#include "tav/motion/figure/construction.h"
#include "tav/panels/panels.h"
#include "tav/resources/strings.h"

namespace vantor::tav {

FigureMaster::FigureMaster() : ticksPerFrame(GetTicksPerFrame()) {
  thePanelState.KeysMovedPending = false;
  theFootstepEditState.PasteBoundsPending = false;
}

FigureMaster::~FigureMaster() {
  if (trackParamsDialog) trackParamsDialog->Close();
  if (footstepTrackDialog) footstepTrackDialog->Close();
  // The shared state holds a bare pointer to the swapped master. It is cleared only if it names
  // this one, so the death of another figure does not disturb a swap.
  if (IsMotionSwapped()) theFootstepEditState.MotionSwapped = nullptr;
  ForgetMaster(*this);
}

std::string FigureMaster::ClassNameText() const { return LoadResString(StringId::kProductName); }

// The followed nodes are entered by the cloned controllers, as they make their references.
ReferenceTarget* FigureMaster::Clone(RemapDir& remap) {
  // The new master starts with its evaluation cache invalid, so its first request poses the copied
  // record afresh.
  auto* clone = new FigureMaster;
  for (const BodyPart part : AllParts()) {
    for (const PartLink at : nodes.Filled(part))
      remap.PatchPointer(clone->nodes.Slot(at), nodes[at]);
  }
  if (figureRecord) clone->figureRecord = FinishedCopy();
  clone->showFootsteps = showFootsteps;
  clone->footstepDisplay = footstepDisplay;
  clone->footstepRange = footstepRange;
  // Matches FinishedCopy, which has already completed the pose of a figure still in creation.
  clone->nodesPending = false;
  return clone;
}

std::unique_ptr<FigureRecord> FigureMaster::FinishedCopy() const {
  // Position and heading are placeholders here. The link and digit counts give the copy the
  // source's structure before the contents are copied over.
  auto copy = std::make_unique<FigureRecord>(
      0.f, 0.f, 0.f, AniFigureHeight(Figure()), 0.f, NumLinks(BodyPart::kNeck),
      NumLinks(BodyPart::kSpine), NumLinks(BodyPart::kTail), NumLinks(BodyPart::kRightArm) > 0,
      NumLinks(BodyPart::kRightLeg), NumFingers(kLeft), NumToes(kLeft), true);
  CopyWholeFigure(*copy, Figure());
  // Finishes the copy alone; the source stays in its creation state.
  if (nodesPending) FinishCreatedPose(*copy);
  return copy;
}

void FigureMaster::InitFirstUseDefaults() {
  static bool done = false;
  // The exchange reads the flag and sets it in one step, so a later figure does not reset gait
  // timings that have been changed since.
  if (std::exchange(done, true)) return;
  theGaitSettings.ResetTimings();
  AniInitScratchFigures();
}

void FigureMaster::CreateFigureRecord(const Point3& position, float height, float heading) {
  InitFirstUseDefaults();
  const CreationSettings& structure = theCreationSettings;
  // Assigning destroys any earlier record, so references into it must not be kept across this
  // call.
  figureRecord = std::make_unique<FigureRecord>(
      position.x, position.y, position.z, height, heading, structure.neckLinks,
      structure.spineLinks, structure.tailLinks, structure.arms, structure.legLinks,
      structure.fingers, structure.toes, true);
  // Otherwise EnsureEvaluated could find evalTime equal to the requested time and leave the new
  // record unposed.
  InvalidateEvalCache();
}

int FigureMaster::NumLinks(BodyPart part) const {
  return figureRecord ? Figure().NumLinks(part) : 0;
}
int FigureMaster::NumDigits(BodyPart part) const {
  return figureRecord ? Figure().NumDigits(part) : 0;
}
int FigureMaster::NumFingers(int side) const {
  return figureRecord ? Figure().NumFingers(side) : 0;
}
int FigureMaster::NumToes(int side) const { return figureRecord ? Figure().NumToes(side) : 0; }

void FigureMaster::SetNumFingers(int side, int count, int links) {
  if (!figureRecord) return;
  Figure().SetNumFingers(side, count, links);
  NotifyDependents();
}

FootstepTrackController* FigureMaster::FootstepController() const {
  const Node* node = FootstepsNode();
  // The cast yields null if the node carries another kind of controller, so callers must check the
  // result even when the node exists.
  return node ? dynamic_cast<FootstepTrackController*>(&node->GetController()) : nullptr;
}

void FigureMaster::CollectFigureNodes(std::vector<Node*>& list) const {
  for (const PartLink at : nodes.Filled()) list.push_back(nodes[at]);
}

void FigureMaster::NotifyNode(BodyPart part, int link, PartMask parts) const {
  if (const Node* node = NodeOf(part, link))
    node->GetController().NotifyDependents({.parts = parts});
}

void FigureMaster::NotifyAndRedraw(Redraw kind) {
  // Dependents are told before the redraw, so that the views are not drawn from what they held
  // before the change.
  NotifyDependents();
  Host().RedrawViews(kind);
}

}  // namespace vantor::tav
