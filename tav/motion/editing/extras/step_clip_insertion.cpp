/*
 * Builds `result` from a base motion and a clip: footsteps and end frame first, then the keys, and
 * last the air periods and step index.
 */
#include "tav/motion/editing/extras/step_clip_insertion.h"

#include "tav/motion/editing/motion_splice.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/footsteps/footstep_spans.h"
#include "tav/motion/synthesis/body_dynamics.h"

namespace vantor::tav {

void AniInsertStepClip(const FigureRecord& clip, const FigureRecord& base, FigureRecord& result,
                       int n, TimeValue time) {
  FootInsertSpan(clip.steps, base.steps, result.steps, n, time);
  FootSetEndFrame(result.steps, result);
  AniMergeStepTracks(base, clip, result);
  // Runs after the step tracks, whose merge may narrow the `spliceRange` that this one reads.
  AniMergeFreeTracks(base, clip, result);
  AniBuildAirPeriods(result);
  FootRebuildStepIndex(result.steps);
}

}  // namespace vantor::tav
