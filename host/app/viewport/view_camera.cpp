/*
 * Keeps a view as a target, an orientation, a lens and the world height spanned at the target, and
 * derives projection, rays and navigation from them. SetSpan turns span, lens and viewport size
 * into the focal length, so a change to any of these has to end in a call to it. The eye's place
 * and the near depth are worked out anew at each call and need no update.
 */
#include "host/app/viewport/view_camera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/geom/angle.h"

namespace vantor::app {
namespace {

constexpr float kHomeSpan = 640;
constexpr Point3 kStandingCenter{0, 0, 190};
constexpr float kMinSpan = 1e-3f;
constexpr float kMaxSpan = 1e9f;
constexpr float kTanHalfHeight = 0.3f;
constexpr float kNearFraction = 0.002f;  // Of the distance to the target.
constexpr float kFitMargin = 1.15f;
constexpr float kOrbitPerPixel = Radians(0.4f);
constexpr float kSteepest = Radians(89.5f);
/// The sine of the flattest angle at which a ray still names a point of a plane or a line.
constexpr float kGrazing = 0.02f;

/// Where along a line the ray passes nearest to it; none if they are all but parallel.
std::optional<float> NearestAlong(Point3 origin, Point3 direction, const Ray& ray) {
  const Point3 across = Cross(direction, ray.direction);
  const float sineSquared = LengthSquared(across);
  // For a unit `direction` this compares the sine of the angle between the two, squared. The limit
  // is about 1.1 degrees, and it also keeps the division below from 0.
  if (sineSquared < kGrazing * kGrazing) return {};
  return Dot(Cross(ray.origin - origin, ray.direction), across) / sineSquared;
}

}  // namespace

ViewCamera::ViewCamera(View view)
    : perspective_(view == View::kPerspective),
      target_(view == View::kTop ? Point3{} : kStandingCenter),
      tanHalfHeight_(kTanHalfHeight) {
  if (view == View::kFront) orientation_ = {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
  if (view == View::kLeft) orientation_ = {{0, -1, 0}, {0, 0, 1}, {-1, 0, 0}};
  if (view == View::kPerspective) LookFrom(Radians(35), Radians(18));
  SetSpan(kHomeSpan);
}

void ViewCamera::Resize(ViewPoint size) {
  size_ = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
  SetSpan(span_);
}

void ViewCamera::SetSpan(float span) {
  span_ = std::clamp(span, kMinSpan, kMaxSpan);
  // In perspective the span does not enter: zooming moves the eye, through EyeDistance, and the
  // lens stays. At 600 pixels high the focal length is 600 / 0.6 = 1000 there, and 600 / 640 in a
  // parallel view of the home span.
  focal_ = perspective_ ? size_.y / (2 * tanHalfHeight_) : size_.y / span_;
}

Point3 ViewCamera::Eye() const {
  return perspective_ ? target_ + orientation_[2] * EyeDistance() : target_;
}

Matrix3 ViewCamera::WorldToCamera() const {
  return Inverse({orientation_[0], orientation_[1], -orientation_[2], Eye()});
}

CameraMatrix ViewCamera::Normalized(const Matrix3& toCamera) const {
  const Matrix3 m = toCamera * ScaleMatrix({2 * focal_ / size_.x, 2 * focal_ / size_.y, 1});
  CameraMatrix result;
  for (int row = 0; row < 4; ++row)
    result[row] = {m[row].x, m[row].y, m[row].z, row == 3 ? 1.f : 0};
  return result;
}

float ViewCamera::NearZ() const {
  // A parallel view's eye is the target itself, so what lies before the target has a negative
  // depth and must still pass.
  return perspective_ ? EyeDistance() * kNearFraction : std::numeric_limits<float>::lowest();
}

float ViewCamera::DepthRank(float nearness) const {
  // Turns the nearness from Project back into depth past the target. The target ranks 0.5, a point
  // one span beyond it 0.75 and one span before it 0.25.
  const float beyondTarget = perspective_ ? 1 / nearness - EyeDistance() : -nearness;
  return 0.5f + 0.5f * beyondTarget / (std::abs(beyondTarget) + span_);
}

std::optional<ViewPoint> ViewCamera::PixelOf(Point3 world) const {
  const Point3 p = world * WorldToCamera();
  if (p.z < NearZ()) return {};
  return Project(p).at;
}

Ray ViewCamera::RayThrough(ViewPoint pixel) const {
  const ViewPoint offset = (pixel - size_ * 0.5f) * (1 / focal_);
  const Point3 aside = orientation_[0] * offset.x - orientation_[1] * offset.y;
  if (perspective_) return {Eye(), Normalize(aside - orientation_[2])};
  return {Eye() + aside, -orientation_[2]};
}

float ViewCamera::PixelSizeAtDepth(float z) const {
  return (perspective_ ? std::max(z, NearZ()) : 1) / focal_;
}

std::optional<Point3> ViewCamera::PointOnPlane(ViewPoint pixel, Point3 origin,
                                               Point3 normal) const {
  const Ray ray = RayThrough(pixel);
  const float approach = Dot(ray.direction, normal);
  if (std::abs(approach) < kGrazing) return {};
  const float distance = Dot(origin - ray.origin, normal) / approach;
  // A parallel ray starts at the target's depth, so a plane met behind its start is still in view.
  if (perspective_ && distance <= 0) return {};
  return ray.origin + ray.direction * distance;
}

float ViewCamera::DragLength(Point3 origin, Point3 direction, ViewPoint from, ViewPoint to) const {
  const auto start = NearestAlong(origin, direction, RayThrough(from));
  const auto end = NearestAlong(origin, direction, RayThrough(to));
  if (start && end) return *end - *start;
  // The line points almost at the viewer, so the mouse's way up the screen counts instead: 50
  // pixels up give the world length of 50 pixels at the origin.
  return (from.y - to.y) * PixelSizeAt(origin);
}

void ViewCamera::Pan(ViewPoint pixels) {
  target_ += (orientation_[1] * pixels.y - orientation_[0] * pixels.x) * (span_ / size_.y);
}

void ViewCamera::Zoom(float factor, ViewPoint pixel) {
  const ViewPoint fromMiddle = pixel - size_ * 0.5f;
  // Brings what is at the pixel to the middle, scales, and carries it back. The second Pan
  // measures with the new, perhaps clamped, span, which is what returns the point to its pixel. In
  // perspective this holds for points in the target's plane.
  Pan(fromMiddle * -1);
  SetSpan(span_ / factor);
  Pan(fromMiddle);
}

void ViewCamera::LookFrom(float bearing, float elevation) {
  const float tilt = Radians(90) - std::clamp(elevation, -kSteepest, kSteepest);
  orientation_ = RotateXMatrix(tilt) * RotateZMatrix(bearing);
}

void ViewCamera::Orbit(ViewPoint pixels) {
  const float bearing = std::atan2(orientation_[0].y, orientation_[0].x);
  const float elevation = std::asin(std::clamp(orientation_[2].z, -1.0f, 1.0f));
  tanHalfHeight_ = kTanHalfHeight;  // A camera's lens is left behind with its place.
  SetSpan(span_);
  LookFrom(bearing - pixels.x * kOrbitPerPixel, elevation + pixels.y * kOrbitPerPixel);
}

void ViewCamera::Fit(const Box3& box) {
  if (box.IsEmpty() || !IsFinite(box.Size())) return;
  target_ = box.Center();
  float span = 0;
  for (int i = 0; i < Box3::kCorners; ++i) {
    const Point3 corner = box.Corner(i) - target_;
    const float halfHeight = std::max(std::abs(Dot(corner, orientation_[0])) * size_.y / size_.x,
                                      std::abs(Dot(corner, orientation_[1])));
    // The view narrows towards the eye, so a corner on the near side needs more room.
    const float narrowing = perspective_ ? Dot(corner, orientation_[2]) * tanHalfHeight_ : 0;
    // The height at the target that leaves enough room at the corner's own depth. In a view of 800
    // by 400, a corner 100 to the right asks for a half height of 50 before the margin.
    span = std::max(span, 2 * (halfHeight * kFitMargin + narrowing));
  }
  if (span > 0) SetSpan(span);
}

void ViewCamera::LookThrough(const Matrix3& toWorld, float fieldOfView) {
  const Point3 back = Normalize(toWorld[2]);
  const Point3 right = Normalize(Cross(toWorld[1], back));
  // Read before the lens changes, because it depends on the lens. The span set at the end gives
  // the same distance with the new lens, so the eye lands on the translation of `toWorld`.
  const float distance = EyeDistance();
  orientation_ = {right, Cross(back, right), back};
  target_ = toWorld.Translation() - back * distance;
  // The angle is across the width but the lens is kept by height: 90 degrees at 800 by 400 gives
  // 0.5.
  tanHalfHeight_ = std::tan(fieldOfView / 2) * size_.y / size_.x;
  SetSpan(2 * distance * tanHalfHeight_);
}

}  // namespace vantor::app
