// How far a drag of the mouse moves, turns or scales.

#pragma once

#include "host/app/viewport/view_camera.h"
#include "host/scene/transform_edit.h"
#include "host/ui/command_mode.h"
#include "host/ui/transform_settings.h"

namespace vantor::app {

/// The edits of each kind, yet without their axes. `axis` is 0, 1 or 2, and `angle` radians.
TransformEdit MoveEdit(Point3 offset);
TransformEdit RotateEdit(int axis, float angle);
TransformEdit ScaleEdit(Point3 factors);

struct MouseDrag {
  const ViewCamera& camera;
  ViewPoint from, to;
};

/// What a drag with one of the transform tools asks for, on `axes`. A move follows the mouse; a
/// turn or a scale grows as the mouse goes up or to the right.
TransformEdit EditOfDrag(CommandId tool, AxisConstraint constraint, const Matrix3& axes,
                         const MouseDrag& drag);

}  // namespace vantor::app
