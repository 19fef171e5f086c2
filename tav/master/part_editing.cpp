// A drag of a body part in a viewport, from its first step to its end.

#include <utility>

#include "host/scene/time_settings.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/master/part_move.h"
#include "tav/master/part_rotation.h"
#include "tav/master/part_scale.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

using Command = TransformEdit::Command;

/// In figure mode nothing holds the feet to the ground.
void LiftOffFootsteps(FigureRecord& figure) {
  figure.horizKey.state = FootState::kTrans;
  for (LimbRecord& leg : figure.Legs()) leg.curpos.state = FootState::kTrans;
}

// A scale reaches this only in figure mode, where `setsKeys` is false, so there the part alone
// decides: a whole leg or the pelvis takes the motion scope, a finger or the head the posture
// scope. Outside figure mode the scope depends on whether the host is animating.
UndoScope UndoScopeOf(const FigureRecord& figure, BodyPart part, Command command) {
  const bool resizesStance = command == Command::kScale &&
                             ((IsLegPart(part) && IsWholeLimb(part)) || part == BodyPart::kPelvis);
  const bool setsKeys = Animating() && !figure.mode;
  return resizesStance || setsKeys ? UndoScope::kMotion : UndoScope::kPosture;
}

}  // namespace

// Applies one step of a drag. The figure is evaluated at `t` first, so that the edit lands on the
// posture of that time, and the undo record is put before the part itself changes. The part
// functions leave the transforms alone; they are updated once here, before the limb's end is
// anchored and the nodes are told, since both go by the new posture.
void FigureMaster::SetPartTransform(BodyPart part, int link, TimeValue t,
                                    const TransformEdit& edit) {
  if (!IsTrack(part) || (edit.command == Command::kScale && !InFigureMode())) return;
  EnsureEvaluated(t);
  if (InFigureMode()) LiftOffFootsteps(Figure());
  PutUndoRecord(UndoScopeOf(Figure(), part, edit.command));
  dragging = true;

  // Only a move can be refused. A turn or a scale counts as a change even if the joint ignores its
  // axis or all factors are 1, while `kOther` changes nothing and ends here, with the undo record
  // already put.
  bool changed = edit.command != Command::kOther;
  if (edit.command == Command::kMove) changed = MovePart(part, link, t, edit);
  if (edit.command == Command::kRotate) RotatePart(part, link, t, edit);
  if (edit.command == Command::kScale) ScalePart(part, link, t, edit);
  if (!changed) return;

  Figure().UpdateTransforms();
  LimbRecord* limb = LimbOfPart(Figure(), part);
  // `limb` is null for parts that are not limbs, so the `IsWholeLimb` test has to come before the
  // dereference. An anchored hand or foot takes its new place as its target; otherwise it would
  // still aim at the place it was dragged from.
  if (IsWholeLimb(part) && limb->ikTarget) AnchorLimbEnd(Figure(), *limb);
  NotifyPartNodes(part, link, edit);
}

void FigureMaster::RememberDrag(PartLink dragged, const TransformEdit& edit) {
  if (!applyingDialog) keyFlags[dragged.part][dragged.link] = EditMark::kCurrent;
  drag = edit;
  dragStateSet = true;
}

bool FigureMaster::MovePart(BodyPart part, int link, TimeValue t, const TransformEdit& edit) {
  RememberDrag({part, link}, edit);
  return MoveFigurePart(Figure(), {part, link}, VectorTransform(edit.axisMatrix, edit.point), t,
                        theEditOptions.MoveOption);
}

void FigureMaster::RotatePart(BodyPart part, int link, TimeValue t, const TransformEdit& edit) {
  RememberDrag({part, link}, edit);
  RotateFigurePart(Figure(), {part, link}, edit.rotation, t, theEditOptions.RotationOption);
}

void FigureMaster::ScalePart(BodyPart part, int link, TimeValue t, const TransformEdit& edit) {
  // A factor of zero, a negative one or a NaN counts as 1, so (2, 0, -1) scales by (2, 1, 1) and
  // no size collapses or turns inside out.
  const auto usable = [](float factor) { return factor > 0 ? factor : 1; };
  ScalePartBy(part, link, t, {usable(edit.point.x), usable(edit.point.y), usable(edit.point.z)});
}

void FigureMaster::ScalePartBy(BodyPart part, int link, TimeValue t, const Point3& factors) {
  const SizeChange change = ScaleFigurePart(Figure(), {part, link}, factors, t);
  if (!InFigureMode()) return;
  // The flags are or-ed, so a later step that changes no proportions does not cancel what an
  // earlier one asked for.
  refitPending |= change.proportions;
  regeneratePending |= change.feet;
}

// A node that hears of a change passes it down to all below it.
void FigureMaster::NotifyPartNodes(BodyPart part, int link, const TransformEdit& edit) {
  if (nodesPending || !IsTrack(part) || part == BodyPart::kFootsteps) return;
  if (part == BodyPart::kSpine || part == BodyPart::kPelvis || IsBodyTrack(part)) {
    // These parts carry others with them, so all dependents are told and not just one node.
    NotifyDependents({.parts = kPartTransform});
  } else if (IsWholeLimb(part) || (IsDigitPart(part) && edit.command == Command::kMove)) {
    // Outside figure mode, moving a digit makes the whole limb reach, so the news must start at
    // the limb's first link and not at the digit.
    NotifyNode(WholeLimbOf(part), 0, kPartTransform);
  } else {
    NotifyNode(part, link, kPartTransform);
  }
}

// Each flag is cleared as it is read, so a second call does not repeat the work. Keys are set
// before moved keys are checked, and the marks age last.
void FigureMaster::EndPartDrag() {
  if (std::exchange(dragging, false) && Animating()) KeyEditedParts();
  if (std::exchange(thePanelState.KeysMovedPending, false) || !movedTracks_.Empty())
    CheckMovedKeys();
  // Only moves and turns set this flag, so a drag that merely scaled leaves the marks as they
  // were.
  if (!std::exchange(dragStateSet, false)) return;
  for (auto& marks : keyFlags.rows) {
    for (EditMark& mark : marks) {
      // A mark lasts for two drags: if an arm is dragged and then a leg, the arm is `kPrevious`
      // after the first drag and `kNone` after the second, when the leg is `kPrevious`.
      mark = mark == EditMark::kCurrent ? EditMark::kPrevious : EditMark::kNone;
    }
  }
}

void FigureMaster::MarkKeysMoved(BodyPart track) {
  movedTracks_.Add(track);
  thePanelState.KeysMovedPending = true;
}

void FigureMaster::CheckMovedKeys() {
  // The set is emptied before any of the returns below, so a refused edit does not leave its
  // tracks for the next check.
  const PartSet moved = std::exchange(movedTracks_, {});
  // Keys cannot be dragged together with footsteps, so this was a refusal.
  if (moved.Empty() && SelectedSteps(Figure().steps)) {
    return ShowResInformation(StringId::kStepsAndKeysSelected);
  }
  TimeValue first = 0, end = 0;
  FootTimeRange(Figure().steps, first, end);
  for (const BodyPart part : TrackParts()) {
    const TimingGraph* graph = Figure().TrackGraph(part);
    if (!graph || !moved.Has(part)) continue;
    // One track with frames out of order or outside the footsteps' time range undoes the edit for
    // all tracks.
    if (!GraphFramesIncreasing(*graph) || !GraphFramesWithin(*graph, first, end)) {
      RollBackEdit();
      return;
    }
  }
  if (!moved.Has(BodyPart::kHorizontal)) return;
  Figure().RegenerateSteps(kAllSteps, kAllSteps, true);
  RefreshAllIKFollowKeys();
  // The cache is dropped before the dependents are told, so that they do not read a posture from
  // before the steps were regenerated.
  InvalidateEvalCache();
  NotifyDependents();
}

}  // namespace vantor::tav
