// The shape and colour that a new node of a figure is given.
//
// The left side is blue and the right green, so that the two can be told apart from any angle.
#pragma once

#include <optional>

#include "host/geom/color.h"
#include "tav/geometry/body_part_shape.h"
#include "tav/master/part_links.h"
#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {

/// For a part with a track.
BodyPartShape ShapeOf(const FigureRecord& figure, PartLink node);

/// Nothing for a part that keeps the host's colour.
std::optional<Color> WireColorOf(PartLink node);

}  // namespace vantor::tav
