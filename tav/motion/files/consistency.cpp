/*
 * Checks that separately loaded keys, times, footsteps and contacts agree, and empties the motion
 * when a caller finds that they do not. After a failed load, ReadFamilies asks MotionIsConsistent
 * and calls DiscardMotion if the answer is false.
 */
#include "tav/motion/files/consistency.h"

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/footsteps/footstep_sequence.h"

namespace vantor::tav {
namespace {

bool AreTimed(const auto&... lists) { return ((lists.Count() == lists.graph.Count()) && ...); }

// The link must hold both ways: the contact at position 2 names a step of this leg whose own
// contact is 2.
bool IsIndexed(const FootstepSequence& steps, int leg) {
  for (int index = 0; const FootstepInterval& contact : steps.score[leg]) {
    const Footstep& step = steps[contact.locindex];
    if (step.leg != leg || step.contact != index++) return false;
  }
  return true;
}

}  // namespace

bool TracksAreTimed(const FigureRecord& figure) {
  return AreTimed(figure.path, figure.rotPath, figure.legdistPath, figure.pelvisPath,
                  figure.headPath, figure.spine.path, figure.tail.path, figure.arm[kRight].path,
                  figure.arm[kLeft].path, figure.leg[kRight].path, figure.leg[kLeft].path);
}

bool FootstepsAreReady(const FigureRecord& figure) {
  const FootstepSequence& steps = figure.steps;
  // IsIndexed looks up locindex without a range check of its own, so FootScoresConsistent has to
  // pass first.
  return FootScoresConsistent(steps) && IsIndexed(steps, kRight) && IsIndexed(steps, kLeft) &&
         (steps.Empty() || FootAnyUnkeyed(steps) || !steps.trans.empty());
}

bool MotionIsConsistent(const FigureRecord& figure) {
  // A path of fewer than two keys needs no arc samples.
  const bool measured = figure.path.Count() < 2 || !figure.path.arcSamples.empty();
  return TracksAreTimed(figure) && FootstepsAreReady(figure) && measured;
}

void DiscardMotion(FigureRecord& figure) {
  AniCreateTrackGraphs(figure);
  for (LimbRecord& leg : figure.leg) leg.end.pivots.clear();
  figure.airPeriods = {};
  figure.steps = {};
}

}  // namespace vantor::tav
