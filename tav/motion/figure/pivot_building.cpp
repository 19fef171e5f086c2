/*
 * Rolls the feet through time so that each new pivot can be recorded in its leg's pivot path. Each
 * frame evaluates the leg poses, places the grounded feet with AniFootTarget and then stores the
 * pivot if pivotKept was cleared. The current pivot and that flag live in the leg's end record and
 * carry over from frame to frame, so frames must be visited in ascending order. A first placement
 * with kGroundContact precedes the kRunningPivot passes.
 */
#include "tav/motion/figure/pivot_building.h"

#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/footsteps/footstep_queries.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/limbs/hand_path.h"
#include "tav/motion/limbs/limb_keys.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

void PlaceFoot(FigureRecord& figure, int side, TimeValue time, FootState phase, Placement kind) {
  LimbRecord& leg = figure.leg[side];
  AniFootTarget(leg, figure.steps, time, phase, side, kind, leg.end.pivot, leg.end.pivotKept,
                leg.curpos.figureEnd, leg.contactOffset);
}

/// Stores the pivot in force if it has just changed. A leg that never lands has none.
void RecordNewPivot(FigureRecord& figure, int side, TimeValue time) {
  LimbRecord& leg = figure.leg[side];
  LimbEnd& foot = leg.end;
  // The flag is set again below even when nothing is stored, so one change is inserted at most
  // once.
  if (!foot.pivotKept && !leg.path.Empty() && !figure.steps.score[side].empty()) {
    int footstep = 0;
    SupportCode support{};
    // Only the pivot's step is wanted; the footstep and support results are dropped.
    FootKeyLegAt(figure.steps, time, side, foot.pivot.step, footstep, support);
    foot.pivot.frame = time;
    InsertPivot(foot.pivots, foot.pivot);
  }
  foot.pivotKept = true;
}

}  // namespace

void AniBuildPivotPaths(FigureRecord& figure, TimeValue from, TimeValue to) {
  MarkHorizontalLocks(figure.path, false);
  MarkLegDistLocks(figure.legdistPath);
  RebuildHorizontalPath(figure.path);
  AniFixAllQuatSigns(figure);
  for (LimbRecord& leg : figure.leg) ClearPivotPath(leg.end.pivots);

  AniPlaceFeetAt(figure, from, Placement::kGroundContact);
  // The end is exclusive: with 160 ticks to a frame, [0, 480) visits 0, 160 and 320. The start is
  // placed a second time, now as a running pivot.
  for (TimeValue time = from; time < to; time += TicksPerFrame()) {
    AniPlaceFeetAt(figure, time, Placement::kRunningPivot);
    for (const int side : kSides) RecordNewPivot(figure, side, time);
  }
}

void AniRebuildStepPivots(FigureRecord& figure, int side, int step) {
  TimeValue first = 0, last = 0;
  RemoveStepPivots(figure, figure.leg[side].end.pivots, step, first, last);

  AniPlaceFeetAt(figure, first, Placement::kGroundContact);
  // Here the last time is included, unlike in AniBuildPivotPaths. Both feet are placed, but only
  // the pivots of `side` are recorded.
  for (TimeValue time = first; time <= last; time += TicksPerFrame()) {
    AniPlaceFeetAt(figure, time, Placement::kRunningPivot);
    RecordNewPivot(figure, side, time);
  }
}

void AniPlaceFeetAt(FigureRecord& figure, TimeValue time, Placement kind) {
  for (int side = 0; side < figure.numLegs; ++side) {
    LimbRecord& leg = figure.leg[side];
    // The pose is evaluated for a swinging leg too; only the placing is skipped.
    LimbEvalPoseAt(leg.path, leg.curpos, time);
    const FootState phase = FootLegPhaseAt(figure.steps, side, time);
    if (!IsGrounded(phase)) continue;
    LimbPoseAnglesToEnd(leg);
    PlaceFoot(figure, side, time, phase, kind);
  }
}

void AniPlaceFeetFromKeys(FigureRecord& figure, TimeValue time, Placement kind) {
  for (LimbRecord& leg : figure.Legs()) LimbLoadKeyAt(leg, figure, time);
  // The end orientation below is taken against bodyMatrix, so the body has to be evaluated before
  // the loop.
  AniEvaluateBody(figure, time);
  for (int side = 0; side < figure.numLegs; ++side) {
    const FootState phase = FootLegPhaseAt(figure.steps, side, time);
    if (!IsGrounded(phase)) continue;
    LimbUpdateEndOrientation(figure.leg[side], figure.bodyMatrix);
    PlaceFoot(figure, side, time, phase, kind);
  }
}

}  // namespace vantor::tav
