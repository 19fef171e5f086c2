// Pasting a posture from one figure to another, a link at a time.
#pragma once

#include "host/geom/interval.h"
#include "tav/motion/figure/body_part.h"

namespace vantor::tav {

struct FigureRecord;

/// Copies the current pose of one link of `part`, and in figure mode its sizes too. `component` is
/// the link's number; for fingers and toes, 3 × digit + link. With `opposite`, a left part goes to
/// the right side and a right part to the left. Sets no key.
void AniPastePosture(FigureRecord& dst, const FigureRecord& src, BodyPart part, int component,
                     bool opposite, TimeValue time);

}  // namespace vantor::tav
