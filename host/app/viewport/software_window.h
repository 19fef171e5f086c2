// `GraphicsWindow` without a graphics card.
//
// Everything is taken to camera space, cut at the near plane and projected in one place, and only
// then handed to the picture or to the picker. That is why drawing and picking cannot disagree.

#pragma once

#include <QImage>
#include <functional>
#include <span>
#include <vector>

#include "host/app/viewport/picker.h"
#include "host/app/viewport/picture.h"
#include "host/app/viewport/view_camera.h"
#include "host/ui/graphics_window.h"

namespace vantor::app {

struct Material {
  Color color;
  bool selected = false;
};

class SoftwareWindow final : public GraphicsWindow {
 public:
  /// `camera` must outlive the window. `show` gets each finished frame.
  SoftwareWindow(const ViewCamera& camera, std::function<void(const QImage&)> show);

  /// The image's pixels to each of the window's, from the next frame on.
  void SetResolution(float scale) { scale_ = scale; }
  void SetMaterial(const Material& material) { material_ = material; }
  void SetLineStyle(const LineStyle& style) { style_ = style; }
  const Matrix3& Transform() const { return toWorld_; }

  void SetTransform(const Matrix3& toWorld) override;
  void SetLineColor(Color color) override { style_.color = color; }
  void Polyline(std::span<const Point3> points) override;
  void ClosedPolyline(std::span<const Point3> points) override;
  void Marker(const Point3& point, MarkerKind kind) override;
  void Text(const Point3& point, std::string_view text) override;
  void DrawMesh(const Mesh& mesh) override;
  RenderLimits GetRenderLimits() const override { return limits_; }
  void SetRenderLimits(RenderLimits limits) override { limits_ = limits; }
  void SetHitRegion(const HitRegion& region) override { picker_.SetRegion(region); }
  void ClearHitCode() override { picker_.Clear(); }
  bool CheckHitCode() const override { return picker_.IsHit(); }
  float HitDistance() const override;
  int Width() const override { return static_cast<int>(camera_.Size().x); }
  int Height() const override { return static_cast<int>(camera_.Size().y); }
  bool IsPerspective() const override { return camera_.IsPerspective(); }
  CameraMatrix GetCameraMatrix() const override { return camera_.Normalized(toCamera_); }
  void BeginFrame() override;
  void EndFrame() override;

 private:
  struct LitVertex {
    Point3 point;
    float brightness;
  };

  bool IsPicking() const { return (limits_ & kRenderPick) != 0; }
  // These take camera space.
  ScreenPoint ProjectLifted(Point3 point) const;
  void Segment(Point3 from, Point3 to, const LineStyle& style);
  void Edges(const Mesh& mesh, std::span<const Point3> vertices);
  void Faces(const Mesh& mesh, std::span<const Point3> vertices);
  void ClippedTriangle(const std::array<LitVertex, 3>& corners);
  void Triangle(const LitVertex& a, const LitVertex& b, const LitVertex& c);

  const ViewCamera& camera_;
  std::function<void(const QImage&)> show_;
  float scale_ = 1;
  bool inFrame_ = false;
  Matrix3 toWorld_, toCamera_;
  float nearZ_ = 0;
  LineStyle style_;
  Material material_;
  RenderLimits limits_ = 0;
  Picture picture_;
  Picker picker_;
};

}  // namespace vantor::app
