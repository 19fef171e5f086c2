/*
 * Keeps a body part's shape and a mesh cached from it. The setters and Load change the shape and
 * go through ShapeChanged, which marks the mesh stale; drawing, picking, snapping, bounds and
 * conversion all fetch it through GetRenderMesh, which rebuilds it when needed.
 */
#include "tav/geometry/skel_object.h"

#include <cstdint>

#include "host/geom/scene_number.h"
#include "host/scene/node.h"
#include "host/scene/tri_object.h"
#include "host/ui/viewport.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr ChunkId kOldShapeChunk = 0x2601;
constexpr ChunkId kShapeChunk = 0x2602;

// The old chunk starts with three numbers that are read past, and has no place in the spine, so
// the link fields keep their values.
IOResult ReadShape(ILoad& load, ChunkId id, BodyPartShape& shape) {
  std::int32_t skipped = 0, flip = 0, kind = 0;
  const IOResult result =
      id == kOldShapeChunk
          ? load.Read(skipped, skipped, skipped, shape.firstSize, shape.secondSize, flip, kind)
          : load.Read(shape.firstSize, shape.secondSize, flip, kind, shape.spineLink,
                      shape.spineLinkCount);
  // Most sizes are parts of the part's own length, a foot's are lengths of the figure. A shape's
  // corners lie up to twice a size out, and must stay within the floats once a node scales them.
  const bool sized = IsSceneNumber(shape.firstSize) && IsSceneNumber(shape.secondSize);
  // The kind is checked as a plain number before it becomes a ShapeKind, so the shape never takes
  // on a number outside the enum's range.
  if (result != IOResult::kOk || !IsShapeKind(kind) || !sized) return IOResult::kError;
  shape.flip = flip != 0;
  shape.kind = ShapeKind{kind};
  return IOResult::kOk;
}

// Drawing and picking use the mesh in its link's frame, so the node's transform must be set on the
// window first.
GraphicsWindow& WindowFor(TimeValue t, Node& node, Viewport& viewport) {
  GraphicsWindow& window = viewport.Graphics();
  window.SetTransform(node.GetObjectTM(t));
  return window;
}

}  // namespace

void SkelObject::SetPartType(ShapeKind kind) {
  shape_.kind = kind;
  ShapeChanged();
}

void SkelObject::SetDimensions(float firstSize, float secondSize) {
  shape_.firstSize = firstSize;
  shape_.secondSize = secondSize;
  ShapeChanged();
}

void SkelObject::SetSpineLink(int link, int linkCount) {
  shape_.spineLink = link;
  shape_.spineLinkCount = linkCount;
  ShapeChanged();
}

void SkelObject::ShapeChanged() {
  // The mesh is marked stale before the message goes out, so that a dependent asking for it at
  // once gets the new shape.
  meshValid_ = false;
  NotifyDependents({.parts = kPartTopology | kPartPoints});
}

std::string SkelObject::ClassNameText() const {
  return LoadResString(StringId::kSkelObjectClassName);
}

std::string SkelObject::ObjectName() const { return LoadResString(StringId::kSkelObjectName); }

ReferenceTarget* SkelObject::Clone(RemapDir&) {
  auto* clone = new SkelObject(shape_);
  // The mesh isn't handed over; the clone builds its own when first asked.
  clone->renderable_ = renderable_;
  return clone;
}

IOResult SkelObject::Save(ISave& save) {
  // The order and types must match what ReadShape reads for this chunk.
  return save.WriteChunk(kShapeChunk, shape_.firstSize, shape_.secondSize,
                         std::int32_t{shape_.flip}, static_cast<std::int32_t>(shape_.kind),
                         shape_.spineLink, shape_.spineLinkCount);
}

IOResult SkelObject::Load(ILoad& load) {
  const IOResult result = load.ForEachChunk([&](ChunkId id) {
    // Chunks with other ids are passed over without an error.
    return id == kShapeChunk || id == kOldShapeChunk ? ReadShape(load, id, shape_) : IOResult::kOk;
  });
  // This flag isn't saved but follows from the kind, so loading replaces whatever SetRenderable
  // had set.
  renderable_ = !IsMarkerShape(shape_.kind);
  ShapeChanged();
  return result;
}

const Mesh& SkelObject::GetRenderMesh(TimeValue) {
  // A shape that yields no mesh leaves mesh_ as it was and still counts as built, so it isn't
  // tried again until the shape changes.
  if (!meshValid_) BuildShape(mesh_);
  meshValid_ = true;
  return mesh_;
}

bool SkelObject::CanConvertToType(Class_ID type) const {
  return type == defObjectClassID || type == triObjectClassID;
}

Pin<TriObject> SkelObject::ConvertToType(TimeValue t, Class_ID type) {
  return Pin(CanConvertToType(type) ? new TriObject(GetRenderMesh(t)) : nullptr);
}

void SkelObject::DisplayMesh(TimeValue t, Node& node, Viewport& viewport) {
  WindowFor(t, node, viewport).DrawMesh(GetRenderMesh(t));
}

bool SkelObject::HitTestMesh(TimeValue t, Node& node, const HitRegion& region, PickFlags,
                             Viewport& viewport) {
  // The qualifier is needed because the member of the same name hides the free function.
  return vantor::HitTestMesh(WindowFor(t, node, viewport), GetRenderMesh(t), region);
}

void SkelObject::SnapMesh(TimeValue t, Node& node, SnapInfo& snap, ViewPoint pixel,
                          Viewport& viewport) {
  // Called only to set the transform; the window it returns isn't needed.
  WindowFor(t, node, viewport);
  viewport.SnapToMesh(GetRenderMesh(t), pixel, snap);
}

Box3 SkelObject::WorldBoundBox(TimeValue t, Node& node) {
  return LocalBoundBox(t) * node.GetObjectTM(t);
}

Box3 SkelObject::LocalBoundBox(TimeValue t) { return GetRenderMesh(t).Bounds(); }

SkelObject* SkelObjectOf(const Node* node) {
  return node ? dynamic_cast<SkelObject*>(&node->GetObject()) : nullptr;
}

}  // namespace vantor::tav
