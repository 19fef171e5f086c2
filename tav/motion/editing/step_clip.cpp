/*
 * Cuts a run of footsteps and its keys out of a figure into clip time, and splices such a clip in
 * at a chosen footstep. Copying extracts footsteps and tracks first, then evaluates a scratch copy
 * at both ends and keys the posture where the cut left none. Pasting tries the footsteps out in
 * `WorkFigure`, and replaces the figure's own once they fit. It then moves the clip's route to
 * where the body was and regenerates the whole motion. Since both directions overwrite
 * `WorkFigure`, it cannot serve as source or clip.
 */
#include "tav/motion/editing/step_clip.h"

#include <algorithm>
#include <array>

#include "tav/motion/editing/figure_copy.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/figure/scratch_figures.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/footsteps/footstep_spans.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/synthesis/body_dynamics.h"

namespace vantor::tav {
namespace {

using LegTimes = std::array<TimeValue, kSideCount>;

// Takes the tracks that share one time range. The legs are left to the caller, because the cut
// differs from leg to leg.
void ExtractTracks(const FigureRecord& source, FigureRecord& clip, TimeValue t0, TimeValue t1) {
  AniClearTracks(clip);  // The figure copied before may have had more tracks.
  ExtractHorizontalPathRange(source.path, clip.path, t0, t1);
  ExtractBodyRotPathRange(source.rotPath, clip.rotPath, t0, t1);
  ExtractLegDistPathRange(source.legdistPath, clip.legdistPath, t0, t1);
  ExtractFloatPathRange(source.pelvisPath, clip.pelvisPath, t0, t1);
  ExtractHeadPathRange(source.headPath, clip.headPath, t0, t1);
  ExtractChainPathRange(source.spine.path, clip.spine.path, t0, t1);
  if (source.hasTail) ExtractChainPathRange(source.tail.path, clip.tail.path, t0, t1);
  for (int side = 0; side < source.numArms; ++side) {
    ExtractArmPathRange(source.arm[side].path, clip.arm[side].path, t0, t1);
  }
}

// The pivots of footsteps first..last, the first of which comes `delay` ticks into the clip.
void ExtractPivots(const FigureRecord& source, FigureRecord& clip, int side, int first, int last,
                   TimeValue delay) {
  const LegScore& score = source.steps.score[side];
  PivotPath& pivots = clip.leg[side].end.pivots;
  // Turns footstep numbers into the leg's own contact numbers. If the leg has 2 contacts before
  // footstep 5 and 4 before footstep 9, footsteps 5 to 8 give contacts 2 and 3. A leg with no
  // contact in the run gives an empty range.
  ExtractPivotSpan(source.leg[side].end.pivots, pivots, LegScoreStepsBefore(score, first),
                   LegScoreStepsBefore(score, last + 1) - 1);
  // The extracted frames count from the leg's first touch-down, so they are moved on to count from
  // the clip's start.
  for (Pivot& pivot : pivots) pivot.frame += delay;
}

// Keys the figure's current posture, legs apart, in each track of the clip with no key at `frame`.
void KeyPosture(const FigureRecord& figure, FigureRecord& clip, TimeValue frame) {
  InsertKeyInOrder(clip.path, figure.horizKey, frame);
  InsertKeyInOrder(clip.rotPath, figure.rotKey, frame);
  InsertKeyInOrder(clip.legdistPath, figure.legdistKey, frame);
  InsertKeyInOrder(clip.pelvisPath, figure.pelvisAngle, frame);
  InsertKeyInOrder(clip.headPath, figure.headKey, frame);
  InsertKeyInOrder(clip.spine.path, figure.spine.values, frame);
  if (clip.hasTail) InsertKeyInOrder(clip.tail.path, figure.tail.values, frame);
  for (int side = 0; side < figure.numArms; ++side) {
    InsertKeyInOrder(clip.arm[side].path, figure.arm[side].curpos, frame);
  }
}

// A leg that first touches down later in the clip starts it in the air.
void StartLegInSwing(LimbRecord& leg, FigureRecord& clip, int side) {
  LimbPath& path = clip.leg[side].path;
  // Nothing is needed if the leg has no keys, if its first key is not a touch-down, or if there is
  // already a key at 0.
  if (path.Empty() || path.keys[0].state != FootState::kTouch || GraphHasFrame(path.graph, 0))
    return;
  // Marks this leg as moving in the body's vertical keys up to its first touch-down, so that they
  // agree with the leg key added below. The last key is left out: with 5 keys, 0 to 3 are looked
  // at.
  for (int i = 0; i < clip.legdistPath.Count() - 1; ++i) {
    FootState& state = clip.legdistPath.keys[i].state[side];
    if (state == FootState::kTouch) break;
    state = FootState::kTrans;
  }
  // The state is set before the resets and the insertion, so the new key at 0 is stored as a swing
  // key. This changes the evaluated figure's current leg as well.
  leg.curpos.state = FootState::kTrans;
  LimbResetPose(leg);
  LimbResetEndOrientation(leg);
  InsertLimbKey(path, leg.curpos, 0, 0);
}

// Leaves the figure posed at `time`. The position is returned by value, so a later evaluation does
// not alter it.
Vec4 BodyPositionAt(FigureRecord& figure, TimeValue time) {
  AniEvaluateBody(figure, time);
  return figure.bodyMatrix.Origin();
}

void SpliceTracks(const FigureRecord& clip, FigureRecord& figure, TimeValue time,
                  const Vec4& offset, const LegTimes& firstTouches) {
  // The route is the one track here that is moved by the offset; the others are spliced with their
  // values as they are.
  SpliceHorizontalPathAt(clip.path, figure.path, time, offset);
  SpliceBodyRotPathAt(clip.rotPath, figure.rotPath, time);
  SpliceLegDistPathAt(clip.legdistPath, figure.legdistPath, time);
  SpliceFloatPathAt(clip.pelvisPath, figure.pelvisPath, time);
  SpliceHeadPathAt(clip.headPath, figure.headPath, time);
  SpliceChainPathAt(clip.spine.path, figure.spine.path, time);
  if (figure.hasTail) SpliceChainPathAt(clip.tail.path, figure.tail.path, time);
  // A leg's keys join at its own first touch-down, which can come later than `time`.
  for (const int side : kSides) {
    SpliceLimbPathAt(clip.leg[side].path, figure.leg[side].path, time, firstTouches[side]);
    SpliceArmPathAt(clip.arm[side].path, figure.arm[side].path, time);
  }
}

}  // namespace

void AniCopyStepClip(FigureRecord& source, FigureRecord& clip, int first, int last) {
  if (first < 0 || first > last || last >= source.steps.Count()) return;
  LegTimes firstTouches{}, spanEnds{};
  // Also fills the touch-down and end times for both legs, which the leg and pivot extraction
  // below depends on.
  FootExtractSpan(source.steps, clip.steps, first, last, firstTouches, spanEnds);
  const TimeValue t0 = source.steps.Contact(first).time;
  const TimeValue t1 = source.steps.Contact(last).End();
  ExtractTracks(source, clip, t0, t1);
  for (int side = 0; side < source.numLegs; ++side) {
    ExtractLimbPathRange(source.leg[side].path, clip.leg[side].path, t0, firstTouches[side],
                         spanEnds[side]);
    // If the run starts at 1000 and this leg first lands at 1400, its pivots are delayed by 400.
    ExtractPivots(source, clip, side, first, last, firstTouches[side] - t0);
  }

  // The end keys come from a copy, so that the source keeps its current posture.
  AniCopyFigure(WorkFigure, source);
  AniCopyTracks(WorkFigure, source);
  AniAddClipEndKeys(WorkFigure, clip, t0, t1);
  // The end keys may have added points to the route, so it is rebuilt after they are in.
  RebuildHorizontalPath(clip.path);
  FootRebuildStepIndex(clip.steps);
  FootRebuildStepIndex(source.steps);
}

void AniAddClipEndKeys(FigureRecord& figure, FigureRecord& clip, TimeValue t0, TimeValue t1) {
  AniEvaluateFigure(figure, t0, Placement::kGroundContact);
  KeyPosture(figure, clip, 0);
  // Must run while the figure still holds its posture at `t0`; the evaluation at `t1` replaces it.
  for (int side = 0; side < figure.numLegs; ++side) StartLegInSwing(figure.leg[side], clip, side);
  AniEvaluateFigure(figure, t1, Placement::kGroundContact);
  // Clip time starts at 0: a cut from 300 to 1500 puts its end keys at 0 and 1200.
  KeyPosture(figure, clip, t1 - t0);
}

bool AniPasteStepClip(FigureRecord& clip, FigureRecord& figure, int n) {
  LegTimes firstTouches{};
  AniCopyFigure(WorkFigure, figure);
  // The merged footsteps go to `WorkFigure`, so a refusal leaves the figure's own as they were.
  if (!FootPasteSpan(clip.steps, figure.steps, n, WorkFigure.steps, firstTouches)) return false;

  // Time and offset are read before the footsteps and tracks are replaced, since both describe the
  // motion that is about to go.
  const TimeValue time = figure.steps.Contact(n).time;
  // If the body stands at x = 10 here and the clip starts at x = 3, the clip's route is moved by
  // 7. The time is held to the end frame, so the body is not evaluated past the end of the motion.
  const Vec4 offset =
      BodyPositionAt(figure, std::min(time, figure.endFrame)) - BodyPositionAt(clip, 0);
  FootCopy(figure.steps, WorkFigure.steps);
  FootSetEndFrame(figure.steps, figure);
  SpliceTracks(clip, figure, time, offset, firstTouches);
  AniBuildAirPeriods(figure);  // The old ones index Body Vertical keys that are gone.

  FootComputeGait(figure.steps);
  FootUpdateStepMatrices(figure.steps);
  // Pasted footsteps have their keys by now, and `RegenerateSteps` does nothing while one counts
  // as unkeyed.
  figure.steps.keyed.SetAll();
  figure.RegenerateSteps(0, figure.steps.Count() - 1, /*wholePivots=*/true);
  AniEvaluateFigure(figure, time, Placement::kStoredPivots);
  return true;
}

}  // namespace vantor::tav
