// The outline of a footprint, sized from the foot that makes it.
#pragma once

#include <array>

#include "host/geom/point3.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// A closed polygon in the footstep's own frame: x forward from the ankle, y to the left.
using FootprintOutline = std::array<Point3, 15>;

/// The sole stretches from the heel to the joint of the toes, and the front as far as the longest
/// toe. A foot without toes gets a front of a fifth of its length.
FootprintOutline MakeFootprintOutline(const FigureRecord& figure, int side);

}  // namespace vantor::tav
