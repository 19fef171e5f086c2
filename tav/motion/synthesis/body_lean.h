// Leaning the body over its support.

#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

struct FigureRecord;

/// Leans each Body Turning key of the ticks [a, b] along the line from its support to the hip, the
/// more the faster the body moves, and smooths the result.
void AutoLeanBodyKeys(FigureRecord& figure, TimeValue a, TimeValue b);

}  // namespace vantor::tav
