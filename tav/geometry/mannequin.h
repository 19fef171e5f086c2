// The sculpted parts of the figure: its head and the long bones of its limbs.
//
// Each is a stack of cross-sections along x, joined by quads. In every one +y is the front.
#pragma once

#include "tav/geometry/shape_builder.h"

namespace vantor::tav {

/// From the chin (x = 0) to the crown (x = 1), with a nose to show where the figure looks.
ShapeBuilder MakeHead();

/// The bones of the left leg and of the right arm; those of the other side are their mirror images.
ShapeBuilder MakeLeftThigh();
ShapeBuilder MakeLeftCalf();
ShapeBuilder MakeRightUpperArm();
ShapeBuilder MakeRightForearm();

}  // namespace vantor::tav
