// The page for posing and keying body parts.
#pragma once

#include "tav/panels/page_table.h"

namespace vantor::tav {

inline constexpr int kSetKeyButton = 2023;
inline constexpr int kDeleteKeyButton = 2024;
inline constexpr int kPastePostureButton = 2026;
inline constexpr int kPasteOppositeButton = 2038;
inline constexpr int kPickFollowButton = 1072;

PageProc KeyframingRollupProc;

/// The switches, and whether there is a posture to paste.
void FillKeyframingRollup(const FigureMaster& master);

}  // namespace vantor::tav
