// The page that moves the selection about a figure: to its footsteps, its Body node, or its other
// side.
#pragma once

#include "tav/panels/page_table.h"

namespace vantor::tav {

inline constexpr int kEditFootstepsButton = 2027;
inline constexpr int kSelectBodyButton = 2058;
inline constexpr int kAddMirrorButton = 2031;
inline constexpr int kSelectMirrorButton = 1079;

PageProc SelectionRollupProc;

void FillSelectionRollup(PageKind kind);

}  // namespace vantor::tav
