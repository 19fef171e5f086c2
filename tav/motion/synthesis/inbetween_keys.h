// The leg keys that lie between those of the foot keys: in the swing, and just after a touch-down.

#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

struct FigureRecord;

/// Keys the middle of each swing whose middle lies in [a, b], and a long walking swing once more,
/// three frames before it lands. A swing that ends a freeform span gets neither.
void AutoInsertTransKeys(FigureRecord& figure, TimeValue a, TimeValue b);

/// Keys the foot flat shortly after each forward touch-down, where the key that follows lies in
/// [a, b] and leaves room for it.
void AutoInsertFlatFootKeys(FigureRecord& figure, TimeValue a, TimeValue b);

}  // namespace vantor::tav
