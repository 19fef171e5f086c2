/*
 * Turns the mouse messages of a viewport into a new figure. A press places a box at the feet,
 * moves resize it, and the release swaps it for nodes built from the master's new record, as one
 * undo step. Two states steer this: a drag is running while sizeBoxNode_ is set, and built_ tells
 * that the master in hand has its figure. Begin must come first, since it sets the host and the
 * first master that the mouse handling relies on. Once built, the Body node is referenced, and its
 * messages decide when the master is replaced.
 */
#include "tav/creation/create_mode.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "host/geom/assertion.h"
#include "host/scene/hold.h"
#include "host/scene/scene.h"
#include "host/ui/toolkit.h"
#include "host/ui/viewport.h"
#include "tav/panels/panels.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr int kBodySlot = 0;
// A click without a drag still makes a figure, of this height.
constexpr float kLeastHeight = 10;
constexpr float kHeading = -1.5707951f;  ///< Facing the front view.
constexpr std::chrono::milliseconds kPromptTime{2000};

/// The room that a figure of this height takes.
Box3 SizeBox(float height) {
  // The proportions are those of a box 120 wide and 40 deep at height 381. At height 190.5 the
  // scale is 0.5, so x runs from -30 to 30 and y from -10 to 10.
  const float scale = height / 381;
  return {{-60 * scale, -20 * scale, 0}, {60 * scale, 20 * scale, height}};
}

}  // namespace

FigureCreateMode& TheFigureCreateMode() {
  static FigureCreateMode mode;
  return mode;
}

void FigureCreateManager::Begin(Interface& host) {
  // Set before CreateNewMaster, which opens the panels on this host.
  host_ = &host;
  CreateNewMaster();
  host.ShowTimedPrompt(LoadResString(StringId::kCreateFigurePrompt), kPromptTime);
}

void FigureCreateManager::End() {
  RemoveSizeBox();
  // The pages are deleted here because no new master follows. The other callers pass kKeep and
  // call CreateNewMaster next.
  LetGo(ClosePages::kDelete);
}

void FigureCreateManager::CreateNewMaster() {
  master_ = Pin(new FigureMaster);
  master_->OpenEditPanels(*host_, OpenReason::kCreate, nullptr);
}

// A master that was never built has nobody else to keep it, and dies here.
void FigureCreateManager::LetGo(ClosePages pages) {
  if (!master_) return;
  // The reference goes first, so that nothing the Body node sends during the rest can lead back
  // here through OnRefChanged.
  DeleteAllRefsFromMe();
  master_->CloseEditPanels(*host_, pages, nullptr);
  master_->nodesPending = false;
  master_->InvalidateEvalCache();
  master_ = {};
  built_ = false;
}

void FigureCreateManager::SetLinkCount(BodyPart part, int count) {
  if (built_) master_->SetLinkCount(part, count, true);
}

ReferenceTarget* FigureCreateManager::GetReference(int slot) const {
  return assert1(slot == kBodySlot) ? body_ : nullptr;
}

void FigureCreateManager::SetReference(int slot, ReferenceTarget* target) {
  if (assert1(slot == kBodySlot)) body_ = target;
}

// A selection change counts as losing the figure, except the one that Release makes itself under
// selecting_. Deletion of the Body node, as by an undo, always counts.
void FigureCreateManager::OnRefChanged(ReferenceTarget&, const Notification& notification) {
  const bool deselected = notification.message == RefMessage::kSelectionChanged && !selecting_;
  if (!deselected && notification.message != RefMessage::kTargetDeleted) return;
  LetGo(ClosePages::kKeep);
  CreateNewMaster();
}

// True asks for more of the mouse sequence and false ends it.
bool FigureCreateManager::OnMouse(const ViewportMouse& mouse) {
  if (!Resources() || !master_) return false;
  if (mouse.IsPress()) return Press(mouse);
  // No drag is running, so there is nothing to resize or finish, and a point ends the sequence.
  if (!sizeBoxNode_) return mouse.message != MouseMessage::kPoint;
  if (mouse.message == MouseMessage::kMove) DragTo(mouse);
  if (mouse.message == MouseMessage::kPoint) Release();
  if (mouse.message == MouseMessage::kAbort) Abort();
  // Release and Abort have taken the box away by now, so either one ends the sequence, while a
  // move lets it go on.
  return static_cast<bool>(sizeBoxNode_);
}

bool FigureCreateManager::Press(const ViewportMouse& mouse) {
  // A press that activates the viewport does nothing more. A construction plane seen edge on gives
  // no usable point for the feet.
  if (host_->ActivateViewport(mouse.viewport) || mouse.viewport.ConstructionPlaneEdgeOn())
    return false;
  // The last figure stays in the scene, but its master is let go so that this press starts with an
  // unbuilt one.
  if (built_) {
    LetGo(ClosePages::kKeep);
    CreateNewMaster();
  }
  firstPixel_ = mouse.pixel;
  feet_ = mouse.viewport.PointAt(mouse.pixel);
  sizeBox_ = Pin(new DummyObject);
  sizeBoxNode_ = Pin(&host_->GetScene().CreateNode(*sizeBox_));
  sizeBoxNode_->SetNodeTM(host_->GetTime(), TranslationMatrix(feet_));
  // Gives the box its first size, before the mouse has moved.
  DragTo(mouse);
  return true;
}

void FigureCreateManager::DragTo(const ViewportMouse& mouse) {
  const float dragged = mouse.viewport.DragLength(feet_, {0, 0, 1}, firstPixel_, mouse.pixel);
  // Dragging down works like dragging up: a snapped length of -50 gives height 50, and one of 4
  // gives 10.
  height_ = std::max(std::abs(mouse.viewport.SnapLength(dragged)), kLeastHeight);
  ShowCreationHeight(height_);
  sizeBox_->SetBox(SizeBox(height_));
  host_->RedrawViews();
}

void FigureCreateManager::Release() {
  // Done before the hold opens, so that the box does not become part of the undo step.
  RemoveSizeBox();
  {
    const WaitCursor waiting;
    const ScopedHold hold(LoadResString(StringId::kUndoCreateFigure));
    BuildFigure(height_, kHeading);
    // Without this flag, OnRefChanged would take the selection below for a loss of the figure and
    // let the new master go at once.
    selecting_ = true;
    host_->SelectNode(*master_->BodyNode());
    selecting_ = false;
  }
  host_->RedrawViews();
}

// The master in hand has no figure yet, and serves for the next press as well as a new one would.
void FigureCreateManager::Abort() {
  RemoveSizeBox();
  host_->RedrawViews();
}

void FigureCreateManager::RemoveSizeBox() {
  // End may call this with no drag running, so the node is tested. Clearing it is also what tells
  // OnMouse that the drag is over.
  if (sizeBoxNode_) sizeBoxNode_->GetScene().RemoveNode(*sizeBoxNode_, host_->GetTime());
  sizeBoxNode_ = {};
  sizeBox_ = {};
}

void FigureCreateManager::BuildFigure(float height, float heading) {
  using enum BodyPart;
  // The record comes before the nodes, whose counts, shapes and parents are read from it.
  master_->CreateFigureRecord(feet_, height, heading);
  // Without arms there are no hands for fingers to hang from.
  if (master_->NumLinks(kRightArm) == 0) {
    for (const int side : kSides) master_->SetNumFingers(side, 0, kMaxDigitLinks);
  }
  // The Body node comes first, since the others are named after it.
  for (const BodyPart part :
       {kBodyNodePart,    kPelvis,         kSpine,        kLeftLeg,     kRightLeg,
        kLeftArm,         kRightArm,       kHead,         kNeck,        kTail,
        kLeftFingers,     kRightFingers,   kLeftToes,     kRightToes,   kFootsteps,
        kRightFingerEnds, kLeftFingerEnds, kRightToeEnds, kLeftToeEnds, kTailEnd,
        kHeadEnd}) {
    // A tail without links has nothing for an end marker to hang from.
    if (part != kTailEnd || master_->NumLinks(kTail) > 0)
      CreatePartNodes(part, NodeCount(master_->Figure(), part));
  }
  // This is also the order of the children under each node.
  for (const BodyPart part :
       {kLeftFingers, kLeftFingerEnds, kRightFingers, kRightFingerEnds, kLeftToes,
        kLeftToeEnds, kRightToes,      kRightToeEnds, kTailEnd,         kNeck,
        kHead,        kHeadEnd,        kLeftArm,      kRightArm,        kLeftLeg,
        kRightLeg,    kSpine,          kTail,         kFootsteps,       kPelvis}) {
    // Chains were joined up as they were made. This hangs the first link of each from its parent,
    // which had to wait until the nodes of other parts existed.
    master_->AttachPart(part);
  }
  master_->FootstepsNode()->Freeze(true);
  built_ = true;
  ShowFigureName(*master_);
  // From here on the Body node's messages reach OnRefChanged.
  MakeRefByID(kBodySlot, *master_->BodyNode());
  master_->NotifyDependents();
}

}  // namespace vantor::tav
