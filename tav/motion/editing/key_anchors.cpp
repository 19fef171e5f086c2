/*
 * Runs one operation over the timing graphs of all tracks, so that anchoring and retiming cover
 * the same set. The legs go by their scores, the others by the gait's transitions. Keys have to be
 * anchored before the footsteps change, as retiming works from those anchors.
 */
#include "tav/motion/editing/key_anchors.h"

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/footsteps/key_anchoring.h"

namespace vantor::tav {
namespace {

// Every track but the legs', which keep time with their own contacts.
void ForTracksTimedByGait(FigureRecord& figure,
                          void (&apply)(const FootstepSequence&, TimingGraph&)) {
  for (TimingGraph* graph :
       {&figure.path.graph, &figure.rotPath.graph, &figure.legdistPath.graph,
        &figure.pelvisPath.graph, &figure.spine.path.graph, &figure.headPath.graph}) {
    apply(figure.steps, *graph);
  }
  // Only the arms and tail that the figure has are visited.
  for (LimbRecord& arm : figure.Arms()) apply(figure.steps, arm.path.graph);
  if (figure.hasTail) apply(figure.steps, figure.tail.path.graph);
}

}  // namespace

void AniAnchorKeys(FigureRecord& figure) {
  ForTracksTimedByGait(figure, AnchorKeysToTransitions);
  AnchorLegKeysToScores(figure.steps, figure);
}

void AniRetimeKeys(FigureRecord& figure) {
  ForTracksTimedByGait(figure, RetimeKeysFromTransitions);
  RetimeLegKeysFromScores(figure.steps, figure);
}

}  // namespace vantor::tav
