/*
 * Turns a press, a drag and a release into one new node. The press places the object and begins a
 * hold, moves shape it, and the final point accepts the hold while any other ending cancels it.
 * The node is kept in node_ only for that time, and an empty node_ tells proc that there is
 * nothing to shape. SetClass must come before Activate, which reads the class's name.
 */
#include "host/app/tools/create_object_mode.h"

#include "host/scene/camera_object.h"
#include "host/scene/dummy_object.h"
#include "host/scene/hold.h"
#include "host/scene/scene.h"
#include "host/ui/resource_library.h"
#include "host/ui/viewport.h"

namespace vantor::app {
namespace {

/// A camera's transform: its -z axis along `ahead`, and its y axis as upright as can be.
Matrix3 Aimed(Point3 from, Point3 ahead) {
  const Point3 back = -Normalize(ahead);
  Point3 right = Normalize(Cross({0, 0, 1}, back));
  // Looking straight up or down leaves no sideways direction from the cross product, so x is used.
  if (right == Point3{}) right = {1, 0, 0};
  return {right, Cross(back, right), back, from};
}

}  // namespace

void CreateObjectMode::Activate() {
  host_.PushPrompt("Click or drag in a viewport to create a " + descriptor_->DisplayClassName());
  host_.SetCursor({StockCursor::kCross});
}

bool CreateObjectMode::proc(const ViewportMouse& mouse) {
  // Returning false tells the caller not to go on with the drag, as nothing was placed.
  if (mouse.IsPress() && !Place(mouse)) return false;
  if (!node_) return true;
  // The object's own procedure sees the event first, the press included, before this mode shapes
  // or finishes the node.
  if (MouseCallBack* own = node_->GetObject().CreationMouseProc()) own->proc(mouse);
  if (mouse.message == MouseMessage::kMove) {
    Shape(mouse.viewport.PointAt(mouse.pixel) - origin_);
  } else if (!mouse.IsPress()) {
    Finish(mouse.message == MouseMessage::kPoint);
  }
  host_.RedrawViews();
  return true;
}

bool CreateObjectMode::Place(const ViewportMouse& mouse) {
  host_.ActivateViewport(mouse.viewport);
  if (mouse.viewport.ConstructionPlaneEdgeOn()) return false;
  const Pin made(descriptor_->NewInstance(false));
  auto* object = dynamic_cast<Object*>(made.Get());
  if (!object) return false;

  origin_ = mouse.viewport.PointAt(mouse.pixel);
  // Begun after the last early return, so a press that fails leaves no hold open. From here on,
  // Finish has to close it.
  theHold.Begin();
  node_ = Pin(&host_.GetScene().CreateNode(*object));
  const bool isCamera = object->SuperClassID() == SuperClassId::kCamera;
  node_->SetNodeTM(0, isCamera ? Aimed(origin_, {0, 1, 0}) : TranslationMatrix(origin_));
  return true;
}

void CreateObjectMode::Shape(Point3 reach) {
  const float size = Length(reach);
  // Without a length there is no direction to aim along, so the node keeps what it had.
  if (size == 0) return;
  if (auto* dummy = dynamic_cast<DummyObject*>(&node_->GetObject())) {
    // The drag's length is half the box's side: 5 units give a box from -5 to 5.
    dummy->SetBox({{-size, -size, -size}, {size, size, size}});
  } else if (node_->GetObject().SuperClassID() == SuperClassId::kCamera) {
    node_->SetNodeTM(0, Aimed(origin_, reach));
  }
}

void CreateObjectMode::Finish(bool keep) {
  if (keep) {
    host_.SelectNode(*node_);
    theHold.Accept("Create " + descriptor_->DisplayClassName());
  } else {
    theHold.Cancel();
  }
  node_ = {};
}

}  // namespace vantor::app
