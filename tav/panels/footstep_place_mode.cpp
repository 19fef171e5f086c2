/*
 * Runs the mouse mode that places footsteps. StartPlacingFootsteps points the single mode at a
 * master and pushes it onto the host, which then activates it and sends it mouse messages. A press
 * finds the position if needed, checks the placement and inserts the footstep; moves shift it, and
 * the release accepts the undo step. The foot, the insert position and the start-at-current-time
 * flag live in theFootstepEditState, and both the check and the insertion work out the start frame
 * from them, so nothing may change them in between.
 */
#include "tav/panels/footstep_place_mode.h"

#include <utility>

#include "host/geom/assertion.h"
#include "host/scene/hold.h"
#include "host/ui/toolkit.h"
#include "host/ui/viewport.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/motion/editing/step_slot.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/panels/footstep_pages.h"
#include "tav/panels/footstep_series.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr int kLeftFootCursor = 171;
constexpr int kRightFootCursor = 172;

StringId PromptFor(int leg) {
  return leg == kLeft ? StringId::kPlaceLeftFootPrompt : StringId::kPlaceRightFootPrompt;
}

// Without resources the cursor stays as it is.
void ShowFootCursor(Interface& host) {
  if (!Resources()) return;
  const bool left = theFootstepEditState.NextStepLeg == kLeft;
  host.SetCursor(Resources()->GetCursor(left ? kLeftFootCursor : kRightFootCursor));
}

/// A point of the host's world as a point of the figure's.
Vec4 FigurePoint(const Point3& point) { return {point.x, point.z, -point.y}; }

// Read from the settings at each use, so a changed gait or time counts from the next click.
GaitTiming CurrentTiming() { return theGaitSettings.GaitTimings[theGaitSettings.CurrentGaitType]; }

/// When the next footstep would start; -1 when there is none before it to follow.
TimeValue NextStepStart(FootstepSequence& steps, bool adjustOther) {
  // Only the first click of a mode started at the current frame takes the host's time; later ones
  // follow the footstep before them. CheckPlacement passes false for adjustOther, as it only asks,
  // and PlaceFootstep passes true inside its hold.
  const FootstepEditState& placing = theFootstepEditState;
  if (placing.insertAtCurrentTime) return Host().GetTime();
  const GaitTiming timing = CurrentTiming();
  return FootNewStepStart(steps, placing.StepInsertPosition, placing.NextStepLeg,
                          theGaitSettings.CurrentGaitType, timing.transition, timing.footstep,
                          timing.transition, adjustOther, false);
}

}  // namespace

FootstepPlaceMode& TheFootstepPlaceMode() {
  // The host is handed a reference to this object when the mode is pushed, so it has to live on
  // between uses.
  static FootstepPlaceMode mode;
  return mode;
}

bool PlacingClickInProgress() { return TheFootstepPlaceMode().Placing(); }

void StartPlacingFootsteps(FigureMaster& master, PlaceVariant variant) {
  if (!assert1(PanelsOpen())) return;
  FootstepEditState& placing = theFootstepEditState;
  placing.insertAtCurrentTime = variant == PlaceVariant::kFromCurrentTime;
  // Appending fixes the position now. For the current frame it is looked up at the press, since
  // the time may still change until then.
  if (variant == PlaceVariant::kAppend) placing.StepInsertPosition = master.Figure().steps.Count();
  // Master and variant are set before the push because Activate reads both.
  master.PreparePlaceMode();
  TheFootstepPlaceMode().Start(variant);
  thePanelState.PanelInterface->PushCommandMode(TheFootstepPlaceMode());
}

void FootstepPlaceMode::SetMaster(FigureMaster* master, Interface* host) {
  master_ = master;
  proc_.SetMaster(master, host);
}

void FootstepPlaceMode::Activate() {
  if (!FindPage(PageId::kFootstepCreation) || !master_) return;
  CheckButton(
      PageId::kFootstepCreation,
      variant_ == PlaceVariant::kFromCurrentTime ? kInsertFootstepsButton : kAppendFootstepsButton,
      true);
  // The last argument says whether the prompt is pushed. Right after Start it is false and the
  // shown prompt is replaced; when the mode is activated again it is true, because Deactivate has
  // removed the earlier one.
  SetPromptById(PromptFor(theFootstepEditState.NextStepLeg), thePanelState.PanelInterface,
                !justStarted_);
  justStarted_ = false;
  master_->UpdateFootstepCreateButtons();
  master_->UpdateFootstepOpButtons();
}

// Lifts both placing buttons whichever variant was running, and removes the one prompt that the
// mode keeps.
void FootstepPlaceMode::Deactivate() {
  if (!FindPage(PageId::kFootstepCreation)) return;
  CheckButton(PageId::kFootstepCreation, kInsertFootstepsButton, false);
  CheckButton(PageId::kFootstepCreation, kAppendFootstepsButton, false);
  if (Interface* host = thePanelState.PanelInterface) host->PopPrompt();
  if (master_) master_->UpdateFootstepCreateButtons();
}

// dragging_ is true exactly while a hold opened here is still open. Each way out of a click
// therefore clears it and closes the hold in one go, and a release after a refused press does
// nothing.
bool FootstepPlaceMouseProc::proc(const ViewportMouse& mouse) {
  if (!assert1(master_ && host_)) return false;
  switch (mouse.message) {
    case MouseMessage::kAbort:
      if (std::exchange(dragging_, false)) theHold.Cancel();
      host_->RedrawViews();
      return false;
    case MouseMessage::kPoint:
      if (mouse.point == 0) {
        // Seen edge-on, the construction plane gives no usable point under the pointer.
        if (mouse.viewport.ConstructionPlaneEdgeOn()) return false;
        FootstepEditState& placing = theFootstepEditState;
        if (placing.insertAtCurrentTime) master_->FindStepInsertPosition();
        const PlacementCheck check = master_->CheckPlacement();
        if (check != PlacementCheck::kFits) {
          // The reason is stored, not shown here, and the mode ends. No hold has been opened yet,
          // so there is none to cancel.
          placing.PendingPlaceWarning = check;
          host_->EndCommandMode();
          return false;
        }
        theHold.Begin();
        {
          const WaitCursor waiting;
          master_->PlaceFootstep(mouse.viewport.PointAt(mouse.pixel));
        }
        dragging_ = true;
        // Cleared only after the placing, which still reads it for the start frame. The next
        // clicks then go on from this footstep.
        placing.insertAtCurrentTime = false;
      } else if (std::exchange(dragging_, false)) {
        AcceptUndoById(StringId::kUndoCreateFootsteps);
      }
      return true;
    case MouseMessage::kMove:
      if (dragging_) master_->MoveLastFootstep(mouse.viewport.PointAt(mouse.pixel));
      return true;
    case MouseMessage::kReset:
      if (std::exchange(dragging_, false)) theHold.Cancel();
      return true;
    case MouseMessage::kFreeMove:
      ShowFootCursor(*host_);
      return true;
  }
  return true;
}

void FigureMaster::PreparePlaceMode() {
  TheFootstepPlaceMode().SetMaster(this, thePanelState.PanelInterface);
  FootstepSequence& steps = Figure().steps;
  ClearStepSelection(steps);
  FootstepEditState& placing = theFootstepEditState;
  // The feet alternate from the last footstep: after a left one comes a right one. With no
  // footsteps the remembered foot is switched instead.
  placing.NextStepLeg =
      steps.Empty() ? OtherSide(placing.NextStepLeg) : OtherSide(steps[steps.Count() - 1].leg);
  NotifyNode(BodyPart::kFootsteps);
}

void FigureMaster::FindStepInsertPosition() {
  theFootstepEditState.StepInsertPosition = StepInsertPositionAt(Figure().steps, Host().GetTime());
}

// Answers whether a footstep would fit, before anything is changed. The tests run in order and the
// first that fails gives the reason.
PlacementCheck FigureMaster::CheckPlacement() {
  FootstepSequence& steps = Figure().steps;
  const FootstepEditState& placing = theFootstepEditState;
  const GaitType gait = theGaitSettings.CurrentGaitType;
  // Appending needs a footstep to follow; starting at the current frame works on an empty sequence
  // too.
  if (steps.Empty() && !placing.insertAtCurrentTime) return PlacementCheck::kNothingToFollow;
  if (int first = 0, last = 0; FootUnkeyedRange(steps, first, last)) {
    // With footsteps 4 to 6 unkeyed, positions 3 to 7 are accepted.
    if (placing.StepInsertPosition < first - 1 || placing.StepInsertPosition > last + 1)
      return PlacementCheck::kAwayFromUnkeyedSteps;
  }
  if (placing.insertAtCurrentTime && Host().GetTime() < 0) return PlacementCheck::kBeforeFrameZero;
  const GaitTiming timing = CurrentTiming();
  // A walking footstep overlaps the one before and the one after by a transition each, so it must
  // last at least twice that. With a transition of 8, 15 frames are refused and 16 pass.
  if (gait == GaitType::kWalk && timing.footstep < 2 * timing.transition)
    return PlacementCheck::kDoubleSupportTooLong;
  if (gait != GaitType::kWalk && gait != GaitType::kRun && gait != GaitType::kJump)
    return PlacementCheck::kOverlaps;
  const TimeValue start = NextStepStart(steps, false);
  // NextStepStart gives -1 when there is nothing to follow, which is ruled out first. The last
  // frame is included: a start at 30 with 15 frames asks for 30 to 44.
  const bool fits = start >= 0 && AniStepSlotFree(Figure(), start, start + timing.footstep - 1,
                                                  placing.StepInsertPosition, placing.NextStepLeg);
  return fits ? PlacementCheck::kFits : PlacementCheck::kOverlaps;
}

// Needs an open hold, and puts its undo record before NextStepStart, which may adjust other
// footsteps here.
void FigureMaster::PlaceFootstep(const Point3& point) {
  PutUndoRecord(UndoScope::kPlacing);
  FootstepSequence& steps = Figure().steps;
  FootstepEditState& placing = theFootstepEditState;
  const int position = placing.StepInsertPosition;
  // The new footstep points the way the previous one does, or the way the figure's root does when
  // it comes first.
  const float heading = position > 0 ? steps[position - 1].dir : RootHeading(Figure());
  const TimeValue start = NextStepStart(steps, true);
  FootInsertStep(steps, position, placing.NextStepLeg, start, CurrentTiming().footstep,
                 FigurePoint(point), heading);
  // The position now lies just after the new footstep. MoveLastFootstep relies on this and finds
  // the footstep at one less.
  ++placing.StepInsertPosition;
  FootUpdateStepMatrices(steps);
  FootSetEndFrame(steps, Figure());
  SwitchNextLeg(true);
  ShowNewFootsteps(*this);
}

void FigureMaster::MoveLastFootstep(const Point3& point) {
  FootstepSequence& steps = Figure().steps;
  const int step = theFootstepEditState.StepInsertPosition - 1;
  if (step < 0 || step >= steps.Count()) return;
  // Only the place changes; timing and heading stay. FigurePoint turns the host's (1, 2, 3) into
  // (1, 3, -2), so height ends up in y and the ground in x and z.
  steps[step].loc = FigurePoint(point);
  FootUpdateStepMatrix(steps, step);
  NotifyNode(BodyPart::kFootsteps);
  Host().RedrawViews();
}

// The prompt is replaced, not pushed, while a mode shows one: the prompts of many clicks would
// otherwise pile up under the one that the end of the mode removes.
void FigureMaster::SwitchNextLeg(bool replacePrompt) {
  int& leg = theFootstepEditState.NextStepLeg;
  leg = OtherSide(leg);
  // The foot switches in any case, but prompt and cursor belong to this mode and are left alone
  // while another is current.
  if (&Host().GetCommandMode() != &TheFootstepPlaceMode()) return;
  SetPromptById(PromptFor(leg), thePanelState.PanelInterface, !replacePrompt);
  ShowFootCursor(Host());
}

}  // namespace vantor::tav
