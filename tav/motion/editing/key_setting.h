// Putting keys into a figure's tracks.
//
// FigureRecord::SetKey, defined with this, keys the current posture and then derives again whatever
// depends on that key.
#pragma once

#include "host/geom/interval.h"
#include "tav/motion/figure/body_part.h"

namespace vantor::tav {

struct FigureRecord;

/// Inserts a copy of a key of `src` as key `dstIndex` of a track of `dst`, unless `frame` already
/// has a key. `srcTrack` matters for limbs only, whose keys can change sides. Body Vertical and
/// Body Horizontal keys take their height and position from the current posture of `dst`.
void AniPasteKey(FigureRecord& dst, const FigureRecord& src, BodyPart srcTrack, BodyPart dstTrack,
                 int srcIndex, int dstIndex, TimeValue frame);

}  // namespace vantor::tav
