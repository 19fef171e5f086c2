// The two pages for footsteps, as the other pages know them.
#pragma once

#include "tav/panels/page_table.h"

namespace vantor::tav {

// The creation page.
inline constexpr int kAppendFootstepsButton = 1079;
inline constexpr int kInsertFootstepsButton = 2048;
inline constexpr int kMultipleFootstepsButton = 2052;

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

/// Both pages have just been given to `master`: no placing button is down, bend and scale are
/// neutral, and the timings and options are shown.
void ResetFootstepPages(FigureMaster& master);

/// Shows anew what an undo or a loaded file may have changed, on those pages that are there.
void RefillFootstepPages(FigureMaster& master);

}  // namespace vantor::tav
