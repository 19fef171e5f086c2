// A small plug-in for the scene's tests, built as a real module.
//
// A rope is shaped like a figure: one master that points at its nodes, shared by their controllers.
// The lift modifier is shaped like a skin: it references a node and keeps data on each object.

#pragma once

#include "host/scene/class_id.h"

namespace vantor::rope {

/// Stands at x = the place of its node among the master's nodes. Its reference 0 is the master, and
/// its reference 1 a node that it may watch.
inline constexpr Class_ID kKnotId{0x7001, 0};

/// Takes the nodes of its knots when they are first asked for the figure's nodes.
inline constexpr Class_ID kMasterId{0x7002, 0};

/// Raises each point by the height of the node in reference 0. It also adds the number of its
/// evaluations to the first point's x, and the number of input changes to its y.
inline constexpr Class_ID kLiftId{0x7003, 0};

}  // namespace vantor::rope
