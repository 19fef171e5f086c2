// A controller gives a node its transform at any time, and takes the user's edits of it. It may
// also draw in the viewports, and have sub-objects of its own that are selected and moved there.

#pragma once

#include <span>
#include <string>
#include <vector>

#include "host/geom/box3.h"
#include "host/scene/picking.h"
#include "host/scene/reference.h"
#include "host/scene/track.h"
#include "host/scene/transform_edit.h"

namespace vantor {

struct SubObjectModes;

enum class ValueMethod { kWorld = 0, kLocal = 1 };

/// Receives the axes or the centres of the selected sub-objects, in the world.
struct SubObjectAxes {
  struct Axis {
    Matrix3 transform;
    int index;
  };

  bool oneCommonCenter = false;  ///< What the host asks `SubObjectCenters` for.
  std::vector<Axis> axes;

  void AddTransform(const Matrix3& transform, int index) { axes.push_back({transform, index}); }
  void AddCenter(Point3 center, int index) { AddTransform(TranslationMatrix(center), index); }
};

class Control : public ReferenceTarget, public Track {
 public:
  SuperClassId SuperClassID() const override { return SuperClassId::kTransformControl; }

  /// Its name in the track view.
  virtual std::string ClassDisplayName() const { return ClassNameText(); }
  virtual void CopyFrom(Control&) {}

  // The value.

  /// `tm` arrives as the parent's world transform and `valid` as all time. With `kWorld`, `tm`
  /// leaves as the node's world transform: the host multiplies nothing on to it.
  virtual void ComputeValue(TimeValue t, Matrix3& tm, Interval& valid, ValueMethod method) = 0;
  virtual void ApplyValue(TimeValue, const TransformEdit&) {}
  /// Ends every drag and every track-view edit, before the hold is accepted.
  virtual void CommitEdit(TimeValue) {}

  /// Appends the nodes that can only be deleted or cloned together with this controller's.
  virtual void CollectFigureNodes(std::vector<Node*>&) const {}

  // The tracks below its own.

  virtual int NumSubs() const { return 0; }
  virtual Control* SubAnim(int /*index*/) const { return nullptr; }
  virtual std::string SubAnimName(int /*index*/) const { return {}; }

  // Its own drawing, which a hidden node does not show and a frozen one does.

  virtual void DisplayInViewport(TimeValue, Node&, Viewport&) {}
  /// In the world.
  virtual Box3 ViewportBoundBox(TimeValue, Node&, Viewport&) { return {}; }
  /// Logs the sub-objects that are hit with the viewport.
  virtual bool HitTestViewport(TimeValue, Node&, const HitRegion&, PickFlags, Viewport&) {
    return false;
  }

  // Its sub-objects.

  virtual void ActivateSubSelection(bool /*on*/, SubObjectModes&) {}
  /// Only the first hit counts, unless `all`.
  virtual void SelectSubObjects(std::span<const HitRecord>, bool /*select*/, bool /*all*/) {}
  virtual void ClearSubSelection() {}
  virtual void SubObjectTMs(SubObjectAxes&) {}
  virtual void SubObjectCenters(SubObjectAxes&) {}
  virtual void MoveSubObjects(TimeValue, const TransformEdit&) {}
  virtual void RotateSubObjects(TimeValue, const TransformEdit&) {}
  virtual void ScaleSubObjects(TimeValue, const TransformEdit&) {}
};

}  // namespace vantor
