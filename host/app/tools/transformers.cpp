/*
 * Turns two mouse positions into an edit on the given axes. EditOfDrag() chooses the kind: a turn
 * or a scale depends only on the pixels travelled, while a move goes through the camera to get its
 * offset in the scene.
 */
#include "host/app/tools/transformers.h"

#include <algorithm>
#include <cmath>

#include "host/app/tools/constraint_axes.h"
#include "host/geom/angle.h"

namespace vantor::app {
namespace {

// 180 pixels make a quarter turn.
constexpr float kTurnPerPixel = Radians(0.5f);
constexpr float kPixelsToDouble = 150;
/// The sine of the angle below which a plane is too nearly edge-on to drag over.
constexpr float kEdgeOn = 0.1f;

// Pixel y grows downwards: 30 right and 20 up give 50, while equal ways right and down cancel out.
float Travel(const MouseDrag& drag) { return Dot(drag.to - drag.from, {1, -1}); }

Point3 OffsetAlong(int axis, const Matrix3& axes, const MouseDrag& drag) {
  Point3 offset;
  offset[axis] = drag.camera.DragLength(axes.Translation(), axes[axis], drag.from, drag.to);
  return offset;
}

Point3 OffsetAcross(int normal, const Matrix3& axes, const MouseDrag& drag) {
  const Point3 sight = drag.camera.RayThrough(drag.from).direction;
  const auto from = drag.camera.PointOnPlane(drag.from, axes.Translation(), axes[normal]);
  const auto to = drag.camera.PointOnPlane(drag.to, axes.Translation(), axes[normal]);
  // The two axes that span the plane: a normal of 2 gives 0 and 1.
  const int first = (normal + 1) % 3, second = (normal + 2) % 3;
  // On a plane seen nearly edge-on a few pixels could mean a huge offset, and a ray may miss it
  // altogether. The drag then runs along whichever of the two axes lies more square to the line of
  // sight.
  if (!from || !to || std::abs(Dot(sight, axes[normal])) < kEdgeOn) {
    const bool firstShowsBetter =
        std::abs(Dot(sight, axes[first])) < std::abs(Dot(sight, axes[second]));
    return OffsetAlong(firstShowsBetter ? first : second, axes, drag);
  }
  Point3 offset;
  for (const int axis : {first, second}) offset[axis] = Dot(*to - *from, axes[axis]);
  return offset;
}

Point3 ScaleFactors(CommandId tool, AxisConstraint constraint, const MouseDrag& drag) {
  // Each 150 pixels double or halve the size. The clamp keeps the factor between 1/1024 and 1024.
  const float factor = std::exp2(std::clamp(Travel(drag) / kPixelsToDouble, -10.f, 10.f));
  // A squash keeps the volume, by giving the other axes what the free ones lose.
  const float squashed = std::pow(factor, IsPlane(constraint) ? -2.f : -0.5f);
  // At a factor of 4, one free axis gives the other two 0.5 each, and two free axes give the third
  // 1/16; the product is 1 both times.
  Point3 factors;
  for (int axis = 0; axis < 3; ++axis) {
    const bool free = tool == CommandId::kUniformScale || Frees(constraint, axis);
    factors[axis] = free ? factor : tool == CommandId::kSquash ? squashed : 1;
  }
  return factors;
}

}  // namespace

TransformEdit MoveEdit(Point3 offset) {
  return {.command = TransformEdit::Command::kMove, .point = offset};
}

TransformEdit RotateEdit(int axis, float angle) {
  const Point3 direction = Matrix3{}[axis];
  return {.command = TransformEdit::Command::kRotate,
          .rotation = Quat::FromAxisAngle(direction, angle),
          .axis = direction,
          .angle = angle};
}

TransformEdit ScaleEdit(Point3 factors) {
  return {.command = TransformEdit::Command::kScale, .point = factors};
}

TransformEdit EditOfDrag(CommandId tool, AxisConstraint constraint, const Matrix3& axes,
                         const MouseDrag& drag) {
  // For a plane this is its normal, so a turn constrained to XY goes round Z.
  const int axis = AxisOf(constraint);
  if (tool == CommandId::kRotate) return RotateEdit(axis, Travel(drag) * kTurnPerPixel);
  if (tool != CommandId::kMove) return ScaleEdit(ScaleFactors(tool, constraint, drag));
  return MoveEdit(IsPlane(constraint) ? OffsetAcross(axis, axes, drag)
                                      : OffsetAlong(axis, axes, drag));
}

}  // namespace vantor::app
