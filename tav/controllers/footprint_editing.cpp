// Selecting, moving and turning footprints, and having the motion follow an edit of the footsteps.

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/ui/toolkit.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/master/figure_master.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/footsteps/freeform_spans.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

/// The footstep of the same foot on which `dragged` lies, to within a third of a footprint.
std::optional<int> StepUnder(const Footstep& dragged, const FootstepSequence& steps) {
  // The limit holds for each axis on its own, so the reach is a cube and not a ball. With a
  // footprint size of 30, offsets of 9 along x and y still count, though the distance is about
  // 12.7; an offset of exactly 10 does not.
  const float reach = steps.footprintSize / 3;
  const auto distanceTo = [&](int step) { return Vec4Distance(steps[step].loc, dragged.loc); };
  std::optional<int> nearest;
  for (int step = 0; step < steps.Count(); ++step) {
    const Vec4 d = steps[step].loc - dragged.loc;
    const bool close = std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}) < reach;
    if (!close || steps[step].leg != dragged.leg) continue;
    // Strictly nearer, so of two footsteps at the same distance the one with the lower index wins.
    if (!nearest || distanceTo(step) < distanceTo(*nearest)) nearest = step;
  }
  return nearest;
}

bool KeysAreInOrder(const FigureRecord& figure) {
  return std::ranges::all_of(
      kKeyedParts, [&](BodyPart part) { return GraphFramesIncreasing(*figure.TrackGraph(part)); });
}

}  // namespace

void FootstepTrackController::ChangeSelection(
    const std::function<void(FootstepSequence&)>& change) {
  if (!HasFigure()) return;
  // The paste ends first, since the change is always made to the figure's own footsteps. The undo
  // record has to come before `change` to hold the old selection.
  master_->EndFootstepPaste();
  master_->PutUndoRecord(UndoScope::kKeySelection);
  change(Steps());
  master_->UpdateFootstepOpButtons();
  NotifyDependents();
}

void FootstepTrackController::SelectSubObjects(std::span<const HitRecord> hits, bool select,
                                               bool all) {
  // Unless all hits are wanted only the first counts. `first(1)` requires a span that isn't empty,
  // hence the second test.
  if (!all && !hits.empty()) hits = hits.first(1);
  ChangeSelection([&](FootstepSequence& steps) {
    for (const HitRecord& hit : hits) SelectStep(steps, hit.index, select);
  });
}

void FootstepTrackController::ClearSubSelection() { ChangeSelection(ClearStepSelection); }

void FootstepTrackController::SubObjectTMs(SubObjectAxes& axes) {
  const FootstepSequence& steps = EditedSequence();
  // Works on the same sequence as `TransformSelection`, so during a paste the axes belong to the
  // pasted footsteps and `step` counts within those.
  for (int step = 0; step < steps.Count(); ++step) {
    if (steps.Selected(step)) axes.AddTransform(steps[step].placement, step);
  }
}

void FootstepTrackController::SubObjectCenters(SubObjectAxes& axes) {
  const FootstepSequence& steps = EditedSequence();
  Point3 sum;
  for (int step = 0; step < steps.Count(); ++step) {
    const Point3 origin = steps[step].placement.Translation();
    sum += origin;
    if (!axes.oneCommonCenter && steps.Selected(step)) axes.AddCenter(origin, step);
  }
  if (axes.oneCommonCenter && !steps.Empty())
    axes.AddCenter(sum / static_cast<float>(steps.Count()), 0);
}

void FootstepTrackController::TransformSelection(const std::function<Matrix3(int step)>& inWorld) {
  if (!HasFigure()) return;
  // Recorded before the first placement changes, so that undo returns to the state before the
  // move.
  master_->PutUndoRecord(UndoScope::kMotion);
  FootstepSequence& steps = EditedSequence();
  for (int step = 0; step < steps.Count(); ++step) {
    if (!steps.Selected(step)) continue;
    // Points are multiplied from the left, so the world transform on the right acts after the
    // placement.
    steps[step].placement = steps[step].placement * inWorld(step);
    // Has to run before `StepUnder` below, which compares `loc` and not `placement`.
    FootStepFromMatrix(steps, step);
  }
  if (master_->footstepPaste && !steps.Empty()) {
    // The first pasted footstep alone decides the target. It is looked up again at every move, so
    // dragging it away from a footprint empties the target.
    theFootstepEditState.PasteTargetStep = StepUnder(steps[0], Steps());
  }
  // Only noted here; `CommitEdit` reads the flag and has the motion follow.
  moved_ = true;
  NotifyDependents();
}

void FootstepTrackController::MoveSubObjects(TimeValue, const TransformEdit& edit) {
  TransformSelection(
      [&](int) { return TranslationMatrix(VectorTransform(edit.axisMatrix, edit.point)); });
}

void FootstepTrackController::RotateSubObjects(TimeValue, const TransformEdit& edit) {
  const bool eachOnItsOwn = Host().GetReferenceCoordinates() == ReferenceCoordinates::kPerSubObject;
  TransformSelection([&](int step) {
    Node* node = master_->FootstepsNode();
    // Without a footsteps node there is no axis to ask for per footstep, and all turn about the
    // common one.
    const Matrix3 axes =
        eachOnItsOwn && node ? Host().GetTransformAxis(*node, step) : edit.axisMatrix;
    // Goes into the axes' frame, turns there and comes back. With axes at (10, 0, 0), a footstep
    // at that point goes to the origin, is turned in place and returns to (10, 0, 0).
    return Inverse(axes) * edit.rotation.MakeMatrix() * axes;
  });
}

void FootstepTrackController::CommitEdit(TimeValue t) {
  // Both flags are cleared before any return, so an edit that is given up can't leak into the next
  // commit.
  const bool moved = std::exchange(moved_, false);
  const bool retimed = std::exchange(timingEdited_, false);
  if (!HasFigure()) return;
  // A paste over a target takes precedence. After that a retiming outranks a move, and a move
  // during a paste without a target leaves the motion alone.
  if (master_->footstepPaste && theFootstepEditState.PasteTargetStep) {
    master_->DropPastedFootsteps();
  } else if (moved && !retimed) {
    if (!master_->footstepPaste) CommitMove(t);
  } else if (retimed) {
    CommitRetiming(t);
  }
}

void FootstepTrackController::CommitMove(TimeValue t) {
  const std::optional<StepRange> selected = SelectedSteps(Steps());
  const std::optional<StepRange> keyed =
      selected ? KeyedStepsWithin(Steps(), *selected) : std::nullopt;
  // Footsteps without keys have no motion yet, so moving only those leaves nothing to regenerate.
  if (!keyed) return;
  const WaitCursor waiting;
  // The motion has to be rebuilt before the evaluation at `t`, or the dependents would be told of
  // the old pose.
  master_->Figure().RegenerateSteps(keyed->first, keyed->last, true);
  master_->RefreshAllIKFollowKeys();
  master_->EvaluateAt(t);
  master_->NotifyDependents();
}

void FootstepTrackController::CommitRetiming(TimeValue t) {
  if (!master_->NoKeysWithFootsteps()) return ShowResInformation(StringId::kStepsAndKeysSelected);
  // Snapping comes first, so that the check judges the times on whole frames that will be kept.
  FootSnapToFrames(Steps());
  if (!FootCheckScores(Steps())) {
    master_->RollBackEdit();
    return;
  }
  FootUpdateFreeformSpans(Steps());
  // `editedSteps_` is empty when `MarkRetimed` was given no steps; the motion is then not updated,
  // but the checks and refreshes still run.
  if (const auto keyed = editedSteps_ ? KeyedStepsWithin(Steps(), *editedSteps_) : std::nullopt) {
    const WaitCursor waiting;
    master_->Figure().UpdateEditedSteps(keyed->first, keyed->last);
  }
  // Tested only now, because the update above can itself shift keys. The rollback then takes back
  // footsteps and motion together.
  if (!KeysAreInOrder(master_->Figure())) {
    master_->RollBackEdit();
    return ShowResWarning(StringId::kRetimingDisordersKeys);
  }
  master_->UpdateFootstepRange();
  master_->EvaluateAt(t);
  master_->NotifyDependents();
  master_->UpdateSetKeyButton();
  master_->UpdateDeleteKeyButton();
  master_->ExtendAnimRange();
}

}  // namespace vantor::tav
