/*
 * Takes lines, markers, text and meshes to camera space and passes them on as screen points. While
 * the pick limit is set, lines, markers and meshes go to the picker and text is dropped; otherwise
 * they go to the picture, if a frame is open. SetTransform caches the combined matrix and the near
 * depth, so a camera that moves counts in full only from the next SetTransform or BeginFrame.
 */
#include "host/app/viewport/software_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/app/viewport/mesh_lighting.h"
#include "host/app/viewport/view_colors.h"
#include "host/geom/mesh.h"

namespace vantor::app {
namespace {

/// Lines count as this many pixels nearer than they are, so a surface does not hide those on it.
constexpr float kLift = 2.5f;
constexpr ViewPoint kTextOffset{4, -4};
/// Markers come in thousands on a skin, and those behind it would drown those in front.
constexpr float kHiddenMarkerShare = 0.5f;
/// The edges of a mesh with more faces than this are drawn fainter, or they would merge.
constexpr std::size_t kDenseFaces = 2000;

using Stroke = std::pair<ViewPoint, ViewPoint>;

// Offsets in pixels from the marker's middle, so a marker keeps its size at every depth. The
// arrays are static because the returned span only points at them.
std::span<const Stroke> StrokesOf(MarkerKind kind) {
  static constexpr Stroke kBox[]{
      {{-3, -3}, {3, -3}}, {{3, -3}, {3, 3}}, {{3, 3}, {-3, 3}}, {{-3, 3}, {-3, -3}}};
  static constexpr Stroke kPlus[]{{{-2, 0}, {2, 0}}, {{0, -2}, {0, 2}}};
  static constexpr Stroke kAsterisk[]{
      {{-4, 0}, {4, 0}}, {{0, -4}, {0, 4}}, {{-3, -3}, {3, 3}}, {{-3, 3}, {3, -3}}};
  if (kind == MarkerKind::kBox) return kBox;
  if (kind == MarkerKind::kPlus) return kPlus;
  return kAsterisk;
}

}  // namespace

SoftwareWindow::SoftwareWindow(const ViewCamera& camera, std::function<void(const QImage&)> show)
    : camera_(camera), show_(std::move(show)) {}

void SoftwareWindow::SetTransform(const Matrix3& toWorld) {
  toWorld_ = toWorld;
  // Points are rows and stand on the left of a matrix, so the object's own transform has to come
  // first.
  toCamera_ = toWorld * camera_.WorldToCamera();
  nearZ_ = camera_.NearZ();
}

void SoftwareWindow::BeginFrame() {
  picture_.Begin(camera_.Size(), scale_);
  inFrame_ = true;
  style_ = {};
  SetTransform({});
}

void SoftwareWindow::EndFrame() {
  if (std::exchange(inFrame_, false)) show_(picture_.Finish());
}

// The rank lies between 0 and 1, so depth decides between hits that are equally many pixels off,
// while a hit more than a pixel closer wins at whatever depth. A miss gives 0, so CheckHitCode has
// to be asked first.
float SoftwareWindow::HitDistance() const {
  const Picker::Touch best = picker_.Best();
  return picker_.IsHit() ? best.pixels + camera_.DepthRank(best.nearness) : 0;
}

// Only the depth is lifted; the place on the screen stays that of the point. With a focal length
// of 1000 pixels, a point at depth 1000 gets the nearness of 997.5. The limit at the near depth
// keeps a lifted point from passing the eye, where 1 / z would change sign.
ScreenPoint SoftwareWindow::ProjectLifted(Point3 point) const {
  const Point3 lifted{0, 0, std::max(nearZ_, point.z - kLift * camera_.PixelSizeAtDepth(point.z))};
  return {camera_.Project(point).at, camera_.Project(lifted).nearness};
}

void SoftwareWindow::Segment(Point3 from, Point3 to, const LineStyle& style) {
  // With the farther end first, one test drops a segment that is wholly too near, and just `to`
  // can need cutting. From depth 10 to -10 with the near plane at 2, t is 8 / 20 and the cut lands
  // on 2.
  if (from.z < to.z) std::swap(from, to);
  if (from.z < nearZ_) return;
  if (to.z < nearZ_) to = Lerp(from, to, (from.z - nearZ_) / (from.z - to.z));
  if (IsPicking()) {
    picker_.Line(ProjectLifted(from), ProjectLifted(to));
  } else if (inFrame_) {
    picture_.Line(ProjectLifted(from), ProjectLifted(to), style);
  }
}

void SoftwareWindow::Polyline(std::span<const Point3> points) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    Segment(points[i - 1] * toCamera_, points[i] * toCamera_, style_);
  }
}

void SoftwareWindow::ClosedPolyline(std::span<const Point3> points) {
  if (points.empty()) return;
  Polyline(points);
  Line(points.back(), points.front());
  if (!IsPicking()) return;
  std::vector<ScreenPoint> outline;
  for (const Point3& point : points) {
    const Point3 seen = point * toCamera_;
    // An outline that reaches past the near plane cannot be projected whole, so just its edges can
    // be hit.
    if (seen.z < nearZ_) return;
    outline.push_back(ProjectLifted(seen));
  }
  picker_.InsideOf(outline);
}

void SoftwareWindow::Marker(const Point3& point, MarkerKind kind) {
  const Point3 seen = point * toCamera_;
  if (seen.z < nearZ_) return;
  const ScreenPoint middle = ProjectLifted(seen);
  // A line without length: picking goes by the marker's middle, whatever its shape.
  if (IsPicking()) return picker_.Line(middle, middle);
  if (!inFrame_) return;
  LineStyle style = style_;
  style.hiddenOpacity *= kHiddenMarkerShare;
  for (const auto& [from, to] : StrokesOf(kind)) {
    picture_.Line({middle.at + from, middle.nearness}, {middle.at + to, middle.nearness}, style);
  }
}

void SoftwareWindow::Text(const Point3& point, std::string_view text) {
  const Point3 seen = point * toCamera_;
  if (IsPicking() || !inFrame_ || seen.z < nearZ_) return;
  picture_.Text(camera_.Project(seen).at + kTextOffset, std::string(text), style_.color);
}

void SoftwareWindow::DrawMesh(const Mesh& mesh) {
  std::vector<Point3> vertices(mesh.vertices.size());
  std::ranges::transform(mesh.vertices, vertices.begin(), [&](Point3 p) { return p * toCamera_; });
  if (limits_ & kRenderShaded) {
    Faces(mesh, vertices);
  } else {
    Edges(mesh, vertices);
  }
}

void SoftwareWindow::Edges(const Mesh& mesh, std::span<const Point3> vertices) {
  const LineStyle style{.color = material_.selected ? kSelectionColor : material_.color,
                        .opacity = mesh.faces.size() > kDenseFaces ? 0.12f : 0.8f,
                        .width = 1};
  for (const Face& face : mesh.faces) {
    for (int i = 0; i < 3; ++i) {
      if (face.edgeVisible[i]) Segment(vertices[face.v[i]], vertices[face.v[(i + 1) % 3]], style);
    }
  }
}

void SoftwareWindow::Faces(const Mesh& mesh, std::span<const Point3> vertices) {
  const auto brightness = LightMesh(mesh, vertices, IsPerspective());
  for (std::size_t f = 0; f < mesh.faces.size(); ++f) {
    const auto corner = [&](int i) {
      return LitVertex{vertices[mesh.faces[f].v[i]], brightness[f][i]};
    };
    ClippedTriangle({corner(0), corner(1), corner(2)});
  }
}

/// The near plane leaves a triangle whole, or a smaller one, or a quadrilateral, or nothing.
void SoftwareWindow::ClippedTriangle(const std::array<LitVertex, 3>& corners) {
  // Each corner beyond the plane is kept, and a point is added where an edge crosses it. With the
  // plane at 1 and depths 3, 3 and 0, two corners stay and two cuts join them, at t = 2/3 and 1/3,
  // which fills all four places.
  std::array<LitVertex, 4> kept;
  int count = 0;
  for (int i = 0; i < 3; ++i) {
    const LitVertex &from = corners[i], &to = corners[(i + 1) % 3];
    const bool keepsFrom = from.point.z >= nearZ_;
    if (keepsFrom) kept[count++] = from;
    if (keepsFrom == (to.point.z >= nearZ_)) continue;
    const float t = (nearZ_ - from.point.z) / (to.point.z - from.point.z);
    kept[count++] = {Lerp(from.point, to.point, t), std::lerp(from.brightness, to.brightness, t)};
  }
  // A fan from the first point: four points make two triangles, and fewer than three make none.
  for (int i = 2; i < count; ++i) Triangle(kept[0], kept[i - 1], kept[i]);
}

void SoftwareWindow::Triangle(const LitVertex& a, const LitVertex& b, const LitVertex& c) {
  const auto project = [&](const LitVertex& vertex) {
    return ShadedCorner{camera_.Project(vertex.point), vertex.brightness};
  };
  const std::array corners{project(a), project(b), project(c)};
  if (IsPicking()) {
    picker_.Triangle(corners[0].point, corners[1].point, corners[2].point);
  } else if (inFrame_) {
    picture_.Fill(corners, material_.color, material_.selected);
  }
}

}  // namespace vantor::app
