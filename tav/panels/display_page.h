// The page that says which of a figure's nodes are drawn, and how.
#pragma once

#include "tav/panels/page_table.h"

namespace vantor::tav {

PageProc DisplayToolbarProc;

void FillDisplayToolbar(FigureMaster& master);

}  // namespace vantor::tav
