/*
 * Derives the pyramid that stands for a camera from its field of view. Only the angle is saved,
 * and loading runs it through the same setter, which rebuilds the mesh and notifies dependents.
 */
#include "host/scene/camera_object.h"

#include <algorithm>
#include <cmath>

namespace vantor {
namespace {

constexpr float kEdgeLength = 60;
constexpr float kHeightOverWidth = 0.75f;

}  // namespace

void CameraObject::SetFieldOfView(float angle) {
  fieldOfView_ = std::clamp(angle, Radians(1), Radians(170));

  // The 60 runs from the apex to the middle of a side: at 90 degrees x is 42.4, y 31.8 and z
  // -42.4.
  const float x = kEdgeLength * std::sin(fieldOfView_ / 2);
  const float y = x * kHeightOverWidth;
  const float z = -kEdgeLength * std::cos(fieldOfView_ / 2);
  mesh_.vertices = {{0, 0, 0}, {-x, -y, z}, {x, -y, z}, {x, y, z}, {-x, y, z}, {0, y + x / 2, z}};
  // The last triangle is a gable that shows which way is up.
  mesh_.faces = {{{0, 1, 2}}, {{0, 2, 3}}, {{0, 3, 4}}, {{0, 4, 1}}, {{4, 3, 5}}};
  NotifyDependents({.parts = kPartPoints});
}

IOResult CameraObject::Save(ISave& save) { return save.Write(fieldOfView_); }

IOResult CameraObject::Load(ILoad& load) {
  float angle = fieldOfView_;
  const IOResult result = load.Read(angle);
  SetFieldOfView(angle);
  return result;
}

}  // namespace vantor
