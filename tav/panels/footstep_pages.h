// The two pages for footsteps, as the other pages know them.
#pragma once

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_editing.h"
#include "tav/panels/page_table.h"
#include "tav/resources/string_ids.h"

namespace vantor::tav {

// The creation page.
inline constexpr int kAppendFootstepsButton = 1079;
inline constexpr int kInsertFootstepsButton = 2048;
inline constexpr int kMultipleFootstepsButton = 2052;
inline constexpr int kFootstepTimeSpinner = 1074;
inline constexpr int kTransitionTimeSpinner = 1081;
inline constexpr int kFootstepTimeLabel = 1087;
inline constexpr int kTransitionTimeLabel = 1088;

// The operations page.
inline constexpr int kKeyFootstepsButton = 1073;
inline constexpr int kUnkeyFootstepsButton = 2049;
inline constexpr int kDeleteFootstepsButton = 2039;
inline constexpr int kCopyFootstepsButton = 2030;
inline constexpr int kPasteFootstepsButton = 2053;
inline constexpr int kBendSpinner = 1086;
inline constexpr int kStrideScaleSpinner = 1074;

PageProc FootstepCreationRollupProc;
PageProc FootstepOperationsRollupProc;

/// The limits of a gait's two times, in frames.
inline constexpr int kShortestFootstepFrames = 2;
inline constexpr int kLongestStepFrames = 10000;

/// What a gait calls its footstep time and its transition time.
StringId FootstepTimeLabel(GaitType gait);
StringId TransitionTimeLabel(GaitType gait);
/// A jump needs a frame in the air; a walk may have no double support, and a run no flight.
TimeValue ShortestTransition(GaitType gait);

/// Whether every footstep has its motion.
bool AllFootstepsKeyed(const FootstepSequence& steps);

/// The clip's footsteps were made for this figure: its footprints, height, legs, hips and gravity.
void TakeProportions(FootstepSequence& clip, const FigureRecord& figure);

/// Both pages have just been given to `master`: no placing button is down, bend and scale are
/// neutral, and the timings and options are shown.
void ResetFootstepPages(FigureMaster& master);

/// Shows anew what an undo or a loaded file may have changed, on those pages that are there.
void RefillFootstepPages(FigureMaster& master);

}  // namespace vantor::tav
