// An object is what a node shows: a shape in the node's own space.

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/geom/mesh.h"
#include "host/scene/picking.h"
#include "host/scene/reference.h"

namespace vantor {

class MouseCallBack;
struct SnapInfo;
class TriObject;
struct ViewPoint;

class Object : public ReferenceTarget {
 public:
  /// What a new node for it is called.
  virtual std::string ObjectName() const { return ClassNameText(); }
  /// The mouse procedure that creates it in a viewport, if it has one.
  virtual MouseCallBack* CreationMouseProc() { return nullptr; }

  /// The object as it is at a time.
  virtual Object& EvalObject(TimeValue) { return *this; }
  virtual Interval ObjectValidity(TimeValue) { return kForever; }
  /// Stays the object's own, and holds until it next changes.
  virtual const Mesh& GetRenderMesh(TimeValue t) = 0;
  /// False for an aid to the animator, which is no part of the picture.
  virtual bool IsRenderable() const { return true; }
  virtual Box3 GetDeformBBox(TimeValue t, const Matrix3& transform) {
    return GetRenderMesh(t).Bounds(transform);
  }
  /// Gives up whatever it can build again.
  virtual void FreeCaches() {}

  /// A modifier works on a converted copy.
  virtual bool CanConvertToType(Class_ID) const { return false; }
  virtual Pin<TriObject> ConvertToType(TimeValue, Class_ID);
};

/// A plug-in's object, which draws and picks itself. Any other the host draws from its mesh.
class GeomObject : public Object {
 public:
  SuperClassId SuperClassID() const override { return SuperClassId::kGeometry; }

  virtual void DisplayMesh(TimeValue, Node&, Viewport&) = 0;
  virtual bool HitTestMesh(TimeValue, Node&, const HitRegion&, PickFlags, Viewport&) = 0;
  virtual void SnapMesh(TimeValue, Node&, SnapInfo&, ViewPoint pixel, Viewport&) = 0;
  virtual Box3 WorldBoundBox(TimeValue, Node&) = 0;
  virtual Box3 LocalBoundBox(TimeValue) = 0;
  /// In the object's space.
  virtual std::optional<RayHit> RayIntersect(TimeValue, const Ray&) = 0;
};

}  // namespace vantor
