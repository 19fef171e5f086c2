// Laying a whole series of footsteps: where each goes, on which foot, and when.
//
// The series goes on from a base footstep, the last one or the one before the insertion point,
// along its heading. Each footstep advances a stride and rises by the rise; with alternation each
// goes to the other foot, a stride width to that side. A figure without footsteps first gets a
// standing pair under its body, which counts as the first two footsteps of the series.
#pragma once

#include "host/geom/interval.h"
#include "tav/master/editing_state.h"
#include "tav/master/settings.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

class FigureMaster;

/// What the series is laid for, besides its own settings.
struct SeriesSetting {
  GaitType gait = GaitType::kWalk;
  TimeValue now = 0;  ///< The host's time.
  TimeValue frame = 0;
  /// The gait's two timings, at the start and, for an interpolated series, at the end.
  GaitTiming* timing = nullptr;
  GaitTiming endTiming;
  FootstepEditState* placing = nullptr;  ///< Its leg and insertion point move on.
};

/// Where the figure's body stands on the ground, in figure axes, and which way it faces.
Vec4 RootOnGround(const FigureRecord& figure);
float RootHeading(const FigureRecord& figure);

/// The index of the first footstep in sequence order that starts after `now`, or the step count.
int StepInsertPositionAt(const FootstepSequence& steps, TimeValue now);

/// Lays the series into the figure's footsteps. With `check` each footstep is first tested for
/// room in time, and the number (from 1) of the first that has none is returned; 0 when all fit.
/// The new footsteps are selected; their placement matrices are the caller's to rebuild.
int LaySeries(FigureRecord& figure, GaitParams& series, const SeriesSetting& setting, bool check);

/// After footsteps were added: the footprints are drawn, the time range holds them, and the
/// pages' buttons follow.
void ShowNewFootsteps(FigureMaster& master);

}  // namespace vantor::tav
