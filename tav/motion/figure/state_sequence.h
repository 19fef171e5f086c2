// A debugging aid: checks that keys follow the cycle touch, plant, lift, transit.

#pragma once

#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// Prints a line on standard output for each body or leg key that breaks the cycle.
void AniPrintStateSequence(const FigureRecord& figure);

}  // namespace vantor::tav
