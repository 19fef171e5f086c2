// What turning a body part does to the figure.
//
// A part turns about one of its node's own axes at a time: x along the link, z the hinge of a knee
// or elbow. Each joint takes the axes that it has a freedom for, and ignores the others.
#pragma once

#include "host/geom/interval.h"
#include "host/geom/quat.h"
#include "tav/master/part_links.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// Turns by `rotation`, given in the node's own axes; the last of its x, y and z that is not zero
/// names the axis. With `wholeChain`, the turn of one link of a spine, tail or neck is spread over
/// all of them. Leaves the transforms to the caller.
void RotateFigurePart(FigureRecord& figure, PartLink turned, const Quat& rotation, TimeValue t,
                      bool wholeChain);

}  // namespace vantor::tav
