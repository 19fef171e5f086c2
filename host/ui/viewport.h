// One view of the scene: what turns the mouse's pixels into places in the world.
//
// Each viewport has a construction plane through the origin on which new things are put: the ground
// in the top and perspective views, and the plane that faces the viewer in the front and left ones.
// Viewports last as long as the program's window, so there is nothing to release.

#pragma once

#include <optional>

#include "host/geom/point3.h"
#include "host/ui/graphics_window.h"
#include "host/ui/view_point.h"

namespace vantor {

struct Mesh;
struct ModContext;
class Node;
class Surface;

/// The best point to snap to so far. Each object that is asked may put a nearer one in its place.
struct SnapInfo {
  /// In the world; none until something is within reach.
  std::optional<Point3> point;
  /// Pixels from the mouse to `point`; until there is one, the reach.
  float distance = 8;
};

class Viewport {
 public:
  virtual ~Viewport() = default;

  virtual GraphicsWindow& Graphics() = 0;
  /// The node of the camera that the view looks through, or null.
  virtual Node* CameraNode() const = 0;

  /// Whether the construction plane is seen from so near its edge that no pixel names a point of
  /// it.
  virtual bool ConstructionPlaneEdgeOn() const = 0;
  /// The point under a pixel, in the plane's own space, where z is 0. While snapping is on it is
  /// the nearest vertex within reach, which may lie off the plane, or else the nearest grid point.
  virtual Point3 SnapToConstructionPlane(ViewPoint pixel) = 0;
  virtual Point3 ConstructionPlaneToWorld(const Point3& point) const = 0;
  /// The two together: where in the world a click puts something.
  Point3 PointAt(ViewPoint pixel) {
    return ConstructionPlaneToWorld(SnapToConstructionPlane(pixel));
  }

  /// How far a drag between two pixels goes along the world's line through `origin` with the unit
  /// `direction`; negative against it. If the line is seen end-on, up the screen counts as along
  /// it.
  virtual float DragLength(const Point3& origin, const Point3& direction, ViewPoint from,
                           ViewPoint to) const = 0;
  /// The length in whole grid steps while snapping is on, and otherwise as it is.
  virtual float SnapLength(float length) const = 0;
  /// Offers `snap` the vertices of a mesh, under the graphics window's current transform.
  virtual void SnapToMesh(const Mesh& mesh, ViewPoint pixel, SnapInfo& snap) = 0;

  /// How much of the world the viewport's width spans at the depth of a world point.
  virtual float WorldWidthAt(const Point3& point) const = 0;

  /// Reports a sub-object that a hit test found. `context` is null for a controller's sub-objects;
  /// `distance` is the graphics window's HitDistance.
  virtual void LogHit(Node& node, ModContext* context, int index, float distance) = 0;

  /// Shows a picture of the graphics window's size in place of the scene, until the next redraw.
  virtual void Present(const Surface& picture) = 0;
};

}  // namespace vantor
