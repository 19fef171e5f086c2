// The driver's actions in the viewports, and with the tools that work there.

#include <algorithm>
#include <cmath>

#include "host/app/replay/driver.h"
#include "host/app/replay/input_events.h"
#include "host/app/tools/constraint_axes.h"
#include "host/app/tools/transformers.h"
#include "host/app/window/main_window.h"
#include "host/app/window/window_actions.h"
#include "host/geom/angle.h"

namespace vantor::app {
namespace {

constexpr int kStepsOfADrag = 3;
// Face gives up after this many zooms, so a point that no zoom can bring into sight ends in an
// error and not in an endless loop.
constexpr int kMostZoomSteps = 80;
// The factor for one zoom; two in a row make 0.64.
constexpr float kZoomStep = 0.8f;
/// A component below this share of the whole is rounding, left from turning it onto other axes.
constexpr float kNegligible = 1e-5f;

// A point without a pixel counts as not shown, so Face goes on zooming where PixelOf would throw.
bool Shows(const ViewportWidget& viewport, Point3 point) {
  const auto pixel = viewport.Camera().PixelOf(point);
  return pixel && QRectF(viewport.rect()).contains(pixel->x, pixel->y);
}

QPointF PixelOf(const ViewportWidget& viewport, Point3 point) {
  const auto pixel = viewport.Camera().PixelOf(point);
  // This can still happen after Face, which does not check its points while a mouse sequence is
  // under way.
  if (!pixel) throw UserError("the point lies behind the viewer");
  return {pixel->x, pixel->y};
}

/// The enabled constraint that frees the most of the axes on which `change` has a part, and the
/// fewest others. The current one is kept if it is as good.
AxisConstraint ConstraintFor(const ToolSettings& settings, Point3 change) {
  const auto needs = [&](int axis) {
    // The limit scales with the change: for (5, 0.00001, 0) it is 0.00005, so y does not count.
    // The comparison is strict, so a change of zero needs no axis at all.
    return std::abs(change[axis]) > kNegligible * Length(change);
  };
  for (int axis = 0; axis < 3; ++axis) {
    // Each needed axis must be allowed by itself, even if a plane that contains it would be chosen
    // in the end.
    if (needs(axis) && !settings.Allows(AlongAxis(axis))) {
      throw UserError(std::string(ActionNameOf(AlongAxis(axis))) +
                      " is disabled for the selection");
    }
  }
  const auto merit = [&](AxisConstraint constraint) {
    // For a change along x alone, the x axis scores 3, a plane with x in it 3 - 1 = 2, and the y
    // axis -1. The -10 outweighs the rest: a disabled constraint reaches at most 6 - 10 = -4,
    // while an enabled one never falls below -2.
    int sum = settings.Allows(constraint) ? 0 : -10;
    for (int axis = 0; axis < 3; ++axis) sum += !Frees(constraint, axis) ? 0 : needs(axis) ? 3 : -1;
    return sum;
  };
  // With all three, a plane that stands upright tells a plug-in that the height changes too.
  if (needs(0) && needs(1) && needs(2) && settings.Allows(AxisConstraint::kXZ))
    return AxisConstraint::kXZ;
  // Starting from the current constraint and replacing it only for a higher score is what keeps it
  // on a tie.
  AxisConstraint best = settings.constraint;
  for (int i = 0; i < kAxisConstraintCount; ++i) {
    if (merit(static_cast<AxisConstraint>(i)) > merit(best)) best = static_cast<AxisConstraint>(i);
  }
  return best;
}

}  // namespace

ViewportWidget& Driver::Face(View view, std::initializer_list<Point3> points) {
  Reach();
  ViewportWidget& viewport = ViewportOf(view);
  // During a drag the view must stay as it is: a zoom now would change which point of the scene
  // each pixel stands for.
  if (window_.Work().Mouse().IsUnderWay()) return viewport;
  if (Host().ActivateViewport(viewport)) Settle();
  // True for an empty list, so Face(view, {}) only activates the viewport and does not zoom.
  const auto showsAll = [&] {
    return std::ranges::all_of(points, [&](Point3 point) { return Shows(viewport, point); });
  };
  for (int step = 0; !showsAll(); ++step) {
    // A view through a camera node is not zoomed to find the point, so there the first miss is
    // already an error.
    if (step == kMostZoomSteps || viewport.CameraNode())
      throw UserError("the point is out of sight");
    viewport.Navigate().Zoom(kZoomStep, viewport.Camera().Size() * 0.5f);
  }
  return viewport;
}

void Driver::MouseDown(View view, Point3 at, ModifierKeys keys) {
  ViewportWidget& viewport = Face(view, {at});
  // Set before the press is sent, so that an action run while the press is still being handled
  // sees the button as down. MouseUp clears it before its event for the same reason.
  leftIsDown_ = true;
  SendMouse(viewport, QEvent::MouseButtonPress, PixelOf(viewport, at), Qt::LeftButton,
            Qt::LeftButton, keys);
  Settle();
}

void Driver::MouseMove(View view, Point3 to, ModifierKeys keys) {
  ViewportWidget& viewport = Face(view, {to});
  // A move has no button of its own; whether it is a drag or a free move shows only in the buttons
  // held.
  SendMouse(viewport, QEvent::MouseMove, PixelOf(viewport, to), Qt::NoButton,
            leftIsDown_ ? Qt::LeftButton : Qt::NoButton, keys);
  Settle();
}

void Driver::MouseUp(View view, Point3 at, ModifierKeys keys) {
  ViewportWidget& viewport = Face(view, {at});
  leftIsDown_ = false;
  SendMouse(viewport, QEvent::MouseButtonRelease, PixelOf(viewport, at), Qt::LeftButton,
            Qt::NoButton, keys);
  Settle();
}

void Driver::Press(View view, Point3 at, ModifierKeys keys) {
  MouseDown(view, at, keys);
  MouseUp(view, at, keys);
}

void Driver::Drag(View view, Point3 from, Point3 to, ModifierKeys keys) {
  // Both ends are brought into sight before the button goes down, because Face does not zoom once
  // the drag is under way.
  ViewportWidget& viewport = Face(view, {from, to});
  MouseDown(view, from, keys);
  for (int step = 1; step <= kStepsOfADrag; ++step) {
    // The share shrinks from 2/3 over 1/3 to 0, so a drag from 0 to 9 moves through 3 and 6 and
    // lands on the end point itself.
    const Point3 point = Lerp(to, from, static_cast<float>(kStepsOfADrag - step) / kStepsOfADrag);
    SendMouse(viewport, QEvent::MouseMove, PixelOf(viewport, point), Qt::NoButton, Qt::LeftButton,
              keys);
  }
  MouseUp(view, to, keys);
}

void Driver::RightClick() {
  ViewportWidget& viewport = window_.Work().Views().Active();
  // A right click can come in the middle of a left drag, so the left button stays among those
  // held, both at the press and after the release.
  const Qt::MouseButtons left = leftIsDown_ ? Qt::LeftButton : Qt::NoButton;
  Do([&] {
    SendMouse(viewport, QEvent::MouseButtonPress, {}, Qt::RightButton, left | Qt::RightButton);
    SendMouse(viewport, QEvent::MouseButtonRelease, {}, Qt::RightButton, left);
  });
}

void Driver::Tool(CommandId tool) {
  if (ActionNameOf(tool).empty()) throw UserError("that mode is not one of the tools");
  Trigger(ActionNameOf(tool));
}

void Driver::Constrain(AxisConstraint constraint) { Trigger(ActionNameOf(constraint)); }

void Driver::Center(TransformCenter center) { Trigger("pivot", center == TransformCenter::kPivot); }

Matrix3 Driver::TakeUp(CommandId tool) {
  // The tool is triggered only if its mode is not the current one. The subjects are read
  // afterwards, and the first one's axes stand for the whole selection.
  if (Host().GetCommandMode().ModeID() != tool) Tool(tool);
  const std::vector<Subject> subjects = SubjectsOf(window_.Work(), tool);
  if (subjects.empty()) throw UserError("nothing is selected that can be transformed");
  return subjects.front().axes;
}

void Driver::Transform(CommandId tool, Point3 change, const TransformEdit& edit) {
  const AxisConstraint constraint = ConstraintFor(window_.Work().Settings(), change);
  // The constraint is set before the drag is built, and left alone if it already fits.
  if (constraint != Host().GetAxisConstraint()) Constrain(constraint);
  Do([&] {
    TransformDrag drag(window_.Work(), tool);
    drag.Step(edit);
    drag.Commit();
  });
}

void Driver::Move(Point3 offset) {
  // Turns the offset onto the axes of the first subject. If its x axis points along the world's y,
  // an offset of (0, 5, 0) becomes (5, 0, 0), and the x constraint fits.
  const Point3 onAxes = VectorTransform(Inverse(TakeUp(CommandId::kMove)), offset);
  Transform(CommandId::kMove, onAxes, MoveEdit(onAxes));
}

void Driver::Rotate(Axis axis, float angle) {
  // The axes returned are not needed, but the call switches the tool and throws if there is
  // nothing to transform.
  TakeUp(CommandId::kRotate);
  const TransformEdit edit = RotateEdit(static_cast<int>(axis), Radians(angle));
  Transform(CommandId::kRotate, edit.axis, edit);
}

void Driver::Scale(Point3 factors) {
  const bool even = factors.x == factors.y && factors.y == factors.z;
  const CommandId tool = even ? CommandId::kUniformScale : CommandId::kScale;
  TakeUp(tool);
  // A factor of 1 changes nothing, so subtracting 1 shows which axes matter: (2, 1, 1) becomes (1,
  // 0, 0) and needs x alone.
  Transform(tool, factors - Point3{1, 1, 1}, ScaleEdit(factors));
}

void Driver::Zoom() { Trigger("zoom"); }

void Driver::Orbit(float bearing, float elevation) {
  Do([&] {
    ViewportOf(View::kPerspective).Navigate().LookFrom(Radians(bearing), Radians(elevation));
  });
}

void Driver::Shade(View view, bool shaded) {
  // The action takes no view, so the viewport is made the active one first.
  Face(view, {});
  Trigger("wire", !shaded);
}

void Driver::Maximize(std::optional<View> view) {
  if (view) Face(*view, {});
  Trigger("maximize", view.has_value());
}

void Driver::LookThrough(std::string_view camera) {
  // The namespace is needed: inside the class, the plain name finds this method and hides the free
  // function.
  Do([&] { app::LookThrough(window_.Work(), NodeNamed(camera)); });
}

}  // namespace vantor::app
