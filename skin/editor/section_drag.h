// Moving whole sections along a link in the profile view.
//
// The ends of a group stay where they are, and a moving section never comes closer than 0.01 to
// its neighbour. Sections are visited from the side they move towards, so that one held up by its
// neighbour holds up those behind it too.

#pragma once

#include <vector>

#include "host/geom/bit_array.h"
#include "skin/deform/muscles/muscle_section.h"
#include "skin/deform/sections/cross_section.h"

namespace vantor::carnelle {

inline constexpr float kLeastSectionGap = 0.01f;

/// Moves the selected sections of one group by `du`; the ends never.
void MoveGroupSections(std::vector<CrossSection>& group, const BitArray& selected, float du);

/// Moves the selected muscle sections by `du`, within 0 to 1.
void MoveMuscleSections(std::vector<MuscleSection>& sections, const BitArray& selected, float du);

}  // namespace vantor::carnelle
