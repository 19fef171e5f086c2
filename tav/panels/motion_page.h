// A figure's main page: playback, files, figure mode, the copied motion, and gravity.
#pragma once

#include "host/geom/interval.h"
#include "tav/panels/page_table.h"

namespace vantor::tav {

struct FigureRecord;

inline constexpr int kPlayButton = 2055;
inline constexpr int kSwapMotionButton = 1081;
inline constexpr int kFigureModeButton = 1079;
inline constexpr int kMoveOptionButton = 2057;

/// The page's timer, which steps a playback that does not keep to the clock.
inline constexpr int kPlaybackTimer = 2056;

PageProc MotionRollupProc;

/// The buttons' checks and images, and the gravity.
void FillMotionRollup(FigureMaster& master);

/// Notes the figure's proportions in its footsteps, by which files and copies of them are fitted
/// to other figures.
void RecordProportionsInSteps(FigureRecord& figure);

/// Whether each foot is planted, lifting, in the air or touching down.
void ShowLegStates(FigureMaster& master, TimeValue t);

}  // namespace vantor::tav
