/*
 * Runs the passes that turn footsteps into a complete motion. The gait is derived first, leftovers
 * of an earlier motion are neutralised, the body and legs are keyed, and the closing passes then
 * settle leg extensions, swings, locks and anchors. Each pass reads what the earlier ones left in
 * the figure, so the order of calls matters.
 */
#include "tav/motion/synthesis/motion_synthesis.h"

#include "tav/motion/editing/key_anchors.h"
#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/figure/pivot_building.h"
#include "tav/motion/footsteps/gait.h"
#include "tav/motion/footsteps/step_synthesis.h"
#include "tav/motion/limbs/end_pose.h"
#include "tav/motion/synthesis/body_dynamics.h"
#include "tav/motion/synthesis/body_height.h"
#include "tav/motion/synthesis/body_keys.h"
#include "tav/motion/synthesis/leg_keys.h"
#include "tav/motion/synthesis/leg_passes.h"
#include "tav/motion/synthesis/trans_keys.h"
#include "tav/motion/synthesis/upper_body.h"

namespace vantor::tav {
namespace {

void DeriveGait(FigureRecord& figure) {
  FootstepSequence& seq = figure.steps;
  // An empty sequence leaves startFrame as it was. Otherwise the start is read before the
  // footsteps are snapped to frames.
  if (!seq.Empty()) figure.startFrame = FootStartFrame(seq);
  FootSnapToFrames(seq);
  FootSetEndFrame(seq, figure);
  FootWrapHeadings(seq);
  // Both lists are emptied before FootComputeGait so that entries of an earlier gait cannot mix
  // with the new ones.
  seq.trans.clear();
  seq.feetKeys.clear();
  FootComputeGait(seq);
}

/// Drops what an earlier motion left that the passes would otherwise read.
void ForgetEarlierMotion(FigureRecord& figure) {
  figure.airPeriods = {};
  for (LimbRecord& leg : figure.Legs()) {
    LimbResetDigitPoses(leg);
    LimbPathCopyDigitPoses(leg.path, leg.curpos);
  }
  for (LegDistKey& key : figure.legdistPath.keys) key.heightFactor = 1;
}

void KeyMotionOnLevelGround(FigureRecord& figure) {
  // Lives until this function returns, so the closing passes in AniFinishGeneratedMotion run
  // outside the scope.
  const StepSynthesisScope synthesis;
  AniBodyKeysFromFootsteps(figure.steps, figure);
  AniLegKeysFromFootKeys(figure.steps, figure, 0, figure.endFrame);
  AniSnapKeysToFrames(figure);

  AutoSmoothHeightFactors(figure);
  AutoHeightPass(figure, 0, figure.endFrame);
  AutoRollToes(figure);  // Before the pivots: the toes are what a lifting foot rolls over.
  AniBuildPivotPaths(figure, figure.startFrame, figure.endFrame);

  AniFixAllQuatSigns(figure);
  AniBuildAirPeriods(figure);
  if (figure.autoLegKeys) AutoRebuildLegKeys(figure);
}

}  // namespace

FigureRecord& AniRecomputeFromFootsteps(FigureRecord& figure) {
  DeriveGait(figure);
  ForgetEarlierMotion(figure);
  KeyMotionOnLevelGround(figure);
  AniFinishGeneratedMotion(figure, /*whole=*/true, 0, figure.endFrame);
  // The passes leave the figure at whatever time they evaluated last; this brings it back to tick
  // 0.
  AniEvaluateFigure(figure, 0, Placement::kStoredPivots);
  figure.steps.keyed.SetAll();
  return figure;
}

void AniFinishGeneratedMotion(FigureRecord& figure, bool whole, TimeValue a, TimeValue b) {
  // Leg states are copied and keys snapped before the swings are handled, since the swing passes
  // find their lift and touch by key state and measure fractions by key time.
  AutoCopyLegStates(figure);
  AniSnapKeysToFrames(figure);
  AutoRemeasureLegDistKeys(figure, a, b, /*ik=*/true);
  if (whole) {
    AutoBuildTransKeys(figure);
    if (figure.hasTail) AutoSwingSecondChain(figure);
  } else {
    AutoRefitTransKeys(figure, a, b);
  }
  AniFixAllQuatSigns(figure);
  for (LimbRecord& leg : figure.Legs()) MarkLimbPathLocks(leg.path);
  AniAnchorKeys(figure);
}

}  // namespace vantor::tav
