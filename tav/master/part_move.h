// What dragging a body part to another place does to the figure.
//
// Outside figure mode a move changes the posture alone: a limb swings or reaches, the body shifts
// over its planted feet. In figure mode it can also shift where digits, clavicles and chains are
// rooted, and stretch the links of a limb.
#pragma once

#include "host/geom/interval.h"
#include "host/geom/point3.h"
#include "tav/master/part_links.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// Moves by `offset`, in host axes. With `stretch`, which counts in figure mode only, a limb's
/// joint goes where it is put, and the body's centre of mass moves without the body. False for a
/// link that cannot be moved in the figure's present mode. Leaves the transforms to the caller.
[[nodiscard]] bool MoveFigurePart(FigureRecord& figure, PartLink moved, const Point3& offset,
                                  TimeValue t, bool stretch);

/// Brings `curpos.figureEnd` up to date with the limb's posture.
void UpdateFigureEnd(LimbRecord& limb);

/// Makes the hand's or foot's present place and orientation the target that anchors it.
void AnchorLimbEnd(const FigureRecord& figure, LimbRecord& limb);

}  // namespace vantor::tav
