// A point of view. It looks down its node's negative z axis, with y up, and is drawn as the pyramid
// of what it sees.

#pragma once

#include "host/geom/angle.h"
#include "host/scene/object.h"

namespace vantor {

class CameraObject final : public Object {
 public:
  explicit CameraObject(float fieldOfView = Radians(45)) { SetFieldOfView(fieldOfView); }

  std::string ClassNameText() const override { return "Camera"; }
  Class_ID ClassID() const override { return kCameraClassId; }
  SuperClassId SuperClassID() const override { return SuperClassId::kCamera; }
  ReferenceTarget* Clone(RemapDir&) override { return new CameraObject(fieldOfView_); }
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  const Mesh& GetRenderMesh(TimeValue) override { return mesh_; }
  bool IsRenderable() const override { return false; }

  /// Across the picture, in radians; held between 1 and 170 degrees.
  float FieldOfView() const { return fieldOfView_; }
  void SetFieldOfView(float angle);

 private:
  float fieldOfView_ = 0;
  Mesh mesh_;
};

}  // namespace vantor
