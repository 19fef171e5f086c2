// What scaling a body part does to the figure's dimensions.
//
// The three factors are along the node's own axes, x first. Whatever is rooted on the part keeps
// its place on it: fingers on the palm, shoulders on the spine, the spine on the pelvis.
#pragma once

#include "host/geom/interval.h"
#include "host/geom/point3.h"
#include "tav/master/part_links.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// What a change of size means for a motion that was made for the figure as it was.
struct SizeChange {
  bool proportions = false;  ///< The motion must be refitted.
  bool feet = false;         ///< The feet meet the ground differently.
};

/// Leaves the transforms to the caller.
SizeChange ScaleFigurePart(FigureRecord& figure, PartLink scaled, const Point3& factors,
                           TimeValue t);

/// Moves the ankle along the foot so that the heel has `ratio` of its length. The toes stay at its
/// front.
void SetHeelShare(LimbEnd& foot, float ratio);

}  // namespace vantor::tav
