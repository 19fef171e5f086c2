// The object that a body part's node shows: a choice of shape, and its mesh, built when first asked
// for. It holds no animation; the node's transform places and stretches it.
#pragma once

#include <optional>
#include <string>

#include "host/geom/mesh.h"
#include "host/scene/object.h"
#include "tav/geometry/body_part_shape.h"
#include "tav/master/class_ids.h"

namespace vantor::tav {

class SkelObject final : public GeomObject {
 public:
  explicit SkelObject(const BodyPartShape& shape = {}) : shape_(shape) {}

  ShapeKind PartType() const { return shape_.kind; }
  void SetPartType(ShapeKind kind);
  /// What the sizes mean depends on the kind.
  void SetDimensions(float firstSize, float secondSize);
  void SetSpineLink(int link, int linkCount);
  void SetRenderable(bool renderable) { renderable_ = renderable; }

  /// Replaces `mesh` by the shape.
  void BuildShape(Mesh& mesh) const { BuildBodyPartShape(shape_, mesh); }

  std::string ClassNameText() const override;
  std::string ObjectName() const override;
  Class_ID ClassID() const override { return kSkelObjectClassId; }
  ReferenceTarget* Clone(RemapDir& remap) override;
  IOResult Save(ISave& save) override;
  IOResult Load(ILoad& load) override;
  MouseCallBack* CreationMouseProc() override;

  const Mesh& GetRenderMesh(TimeValue t) override;
  bool IsRenderable() const override { return renderable_; }
  void FreeCaches() override;
  bool CanConvertToType(Class_ID type) const override;
  Pin<TriObject> ConvertToType(TimeValue t, Class_ID type) override;

  void DisplayMesh(TimeValue t, Node& node, Viewport& viewport) override;
  bool HitTestMesh(TimeValue t, Node& node, const HitRegion& region, PickFlags flags,
                   Viewport& viewport) override;
  void SnapMesh(TimeValue t, Node& node, SnapInfo& snap, ViewPoint pixel,
                Viewport& viewport) override;
  Box3 WorldBoundBox(TimeValue t, Node& node) override;
  Box3 LocalBoundBox(TimeValue t) override;
  std::optional<RayHit> RayIntersect(TimeValue t, const Ray& ray) override;

 private:
  void ShapeChanged();

  BodyPartShape shape_;
  bool renderable_ = true;
  Mesh mesh_;
  bool meshValid_ = false;
};

/// Null for no node, and for one with another object.
SkelObject* SkelObjectOf(const Node* node);

}  // namespace vantor::tav
