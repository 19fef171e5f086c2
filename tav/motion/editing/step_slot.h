// Whether there is room in time for another footstep.
#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

struct FigureRecord;

/// Whether a contact of `leg` over [start, end] can go before footstep `n`, or at the end when `n`
/// is the step count: it must keep the footsteps in order and clear the leg's other contacts.
[[nodiscard]] bool AniStepSlotFree(const FigureRecord& figure, TimeValue start, TimeValue end,
                                   int n, int leg);

}  // namespace vantor::tav
