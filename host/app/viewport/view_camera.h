// Where a viewport looks from, and the mapping between the world and its pixels.
//
// Camera space has x to the right, y up and z ahead. A view is described by what it shows: a target
// in the middle, and the height of the world that it spans there. That serves parallel and
// perspective views alike, so one pan, one zoom and one fit do for both.

#pragma once

#include <optional>

#include "host/app/viewport/view_name.h"
#include "host/geom/box3.h"
#include "host/geom/matrix3.h"
#include "host/ui/graphics_window.h"
#include "host/ui/view_point.h"

namespace vantor::app {

/// A point on the screen, with a measure of depth that is linear across the screen.
struct ScreenPoint {
  ViewPoint at;
  float nearness = 0;  ///< Greater towards the viewer.
};

class ViewCamera {
 public:
  /// Shows a standing figure at the origin.
  explicit ViewCamera(View view);

  /// The viewport's width and height in pixels.
  void Resize(ViewPoint size);
  ViewPoint Size() const { return size_; }
  bool IsPerspective() const { return perspective_; }
  Point3 Target() const { return target_; }
  /// The rows are the world's directions of right, up and towards the viewer.
  const Matrix3& Orientation() const { return orientation_; }

  Matrix3 WorldToCamera() const;
  /// Follows `toCamera`, and scales the view to -1..1.
  CameraMatrix Normalized(const Matrix3& toCamera) const;
  /// Nothing nearer than this, in camera space, is shown.
  float NearZ() const;
  /// Of a point in camera space that is not nearer than NearZ.
  ScreenPoint Project(Point3 p) const {
    const float scale = perspective_ ? focal_ / p.z : focal_;
    return {{size_.x / 2 + p.x * scale, size_.y / 2 - p.y * scale}, perspective_ ? 1 / p.z : -p.z};
  }
  /// Rises with depth from 0 to 1, and resolves it best around the target.
  float DepthRank(float nearness) const;

  /// None behind the eye.
  std::optional<ViewPoint> PixelOf(Point3 world) const;
  /// With a unit direction. A parallel view's rays start in the target's plane.
  Ray RayThrough(ViewPoint pixel) const;
  /// The world's length of one pixel at a depth of camera space.
  float PixelSizeAtDepth(float z) const;
  float PixelSizeAt(Point3 world) const { return PixelSizeAtDepth((world * WorldToCamera()).z); }

  /// Where the pixel's ray meets a plane; none if it grazes the plane or meets it behind the eye.
  std::optional<Point3> PointOnPlane(ViewPoint pixel, Point3 origin, Point3 normal) const;
  /// See Viewport::DragLength.
  float DragLength(Point3 origin, Point3 direction, ViewPoint from, ViewPoint to) const;

  /// Carries the world along with the mouse.
  void Pan(ViewPoint pixels);
  /// Magnifies by `factor`, keeping what is at `pixel` in its place.
  void Zoom(float factor, ViewPoint pixel);
  /// Radians. Bearing 0 looks from -y and a quarter turn from +x; elevation is above the ground.
  void LookFrom(float bearing, float elevation);
  void Orbit(ViewPoint pixels);
  /// Fills the view with the box. An empty one changes nothing.
  void Fit(const Box3& box);
  /// Looks down the -z axis of `toWorld`, with `fieldOfView` radians across the width.
  void LookThrough(const Matrix3& toWorld, float fieldOfView);

 private:
  float EyeDistance() const { return span_ / (2 * tanHalfHeight_); }
  Point3 Eye() const;
  void SetSpan(float span);

  bool perspective_;
  Matrix3 orientation_;
  Point3 target_;
  float span_ = 1;
  float tanHalfHeight_;
  ViewPoint size_{1, 1};
  float focal_ = 1;  // Pixels to a unit of camera space; in perspective, at a depth of 1.
};

}  // namespace vantor::app
