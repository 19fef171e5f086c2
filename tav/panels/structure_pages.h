// The two pages that shape a figure: one while it is being created, one for figure mode.
//
// They have the same controls, and both show the creation settings, which are read from a figure
// when it comes to be edited and seed the next new one.
#pragma once

#include "tav/panels/page_table.h"

namespace vantor::tav {

PageProc StructureRollupProc;
PageProc FigureStructureRollupProc;

}  // namespace vantor::tav
