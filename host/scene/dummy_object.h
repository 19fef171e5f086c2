// A box that marks a place: something to link to, or to follow.

#pragma once

#include "host/scene/object.h"

namespace vantor {

// Holds a box and the mesh made from it. SetBox is the one way to change either, which keeps them
// in agreement, so saving needs the box alone.
class DummyObject final : public Object {
 public:
  // By default a cube of 20 units a side, centred on the origin.
  explicit DummyObject(const Box3& box = {{-10, -10, -10}, {10, 10, 10}}) { SetBox(box); }

  std::string ClassNameText() const override { return "Dummy"; }
  Class_ID ClassID() const override { return kDummyClassId; }
  SuperClassId SuperClassID() const override { return SuperClassId::kHelper; }
  ReferenceTarget* Clone(RemapDir&) override { return new DummyObject(box_); }
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;

  const Mesh& GetRenderMesh(TimeValue) override { return mesh_; }
  bool IsRenderable() const override { return false; }

  void SetBox(const Box3& box);

 private:
  Box3 box_;
  Mesh mesh_;
};

}  // namespace vantor
