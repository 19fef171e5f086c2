// Drawing and picking in three dimensions.
//
// An object sets its transform and draws lines, markers, text and meshes in its own space. The same
// calls pick: while the render limits hold kRenderPick nothing is drawn, and each call instead
// tests what it would have drawn against the hit region. What is drawn at a pixel is therefore hit
// there.

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "host/geom/color.h"
#include "host/geom/matrix3.h"
#include "host/geom/point3.h"
#include "host/ui/hit_region.h"

namespace vantor {

struct Mesh;

enum class MarkerKind { kBox = 1, kPlus = 2, kAsterisk = 3 };

/// A set of the flags below.
using RenderLimits = std::uint32_t;
inline constexpr RenderLimits kRenderShaded = 0x2;   ///< Meshes are lit faces; without it, edges.
inline constexpr RenderLimits kRenderPick = 0x1000;  ///< Test against the hit region, draw nothing.

/// Takes a row vector (x, y, z, 1) to camera space, where +z is ahead and +y up. The window spans
/// -1 to 1 in x / z and y / z in perspective, and in x and y otherwise.
using CameraMatrix = std::array<std::array<float, 4>, 4>;

class GraphicsWindow {
 public:
  virtual ~GraphicsWindow() = default;

  /// From the space of the points given below to the world.
  virtual void SetTransform(const Matrix3& toWorld) = 0;
  /// The colour of lines, markers and text.
  virtual void SetLineColor(Color color) = 0;

  virtual void Polyline(std::span<const Point3> points) = 0;
  /// A polyline that returns to its first point.
  virtual void ClosedPolyline(std::span<const Point3> points) = 0;
  /// A sign a few pixels wide, whatever its distance.
  virtual void Marker(const Point3& point, MarkerKind kind) = 0;
  /// Starts just right of and above the point. Never hit.
  virtual void Text(const Point3& point, std::string_view text) = 0;
  /// In the current material, which the host sets from the node before it asks an object to draw.
  virtual void DrawMesh(const Mesh& mesh) = 0;

  virtual RenderLimits GetRenderLimits() const = 0;
  virtual void SetRenderLimits(RenderLimits limits) = 0;

  virtual void SetHitRegion(const HitRegion& region) = 0;
  virtual void ClearHitCode() = 0;
  /// Whether what was drawn since ClearHitCode is hit: any of it touches the region or, for a
  /// rectangle that is not crossing, all of it lies inside.
  virtual bool CheckHitCode() const = 0;
  /// Ranks a hit against others, the least first: pixels from a point region, then depth.
  virtual float HitDistance() const = 0;

  /// In the pixels of mouse positions, whatever the density of the screen.
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool IsPerspective() const = 0;
  /// The current transform followed by the view's.
  virtual CameraMatrix GetCameraMatrix() const = 0;

  /// Starts a picture of the caller's own, cleared to the background, in place of the scene's.
  virtual void BeginFrame() = 0;
  /// Shows that picture. It stays until the views are next redrawn.
  virtual void EndFrame() = 0;

  void Line(const Point3& from, const Point3& to) { Polyline(std::array{from, to}); }
};

/// Puts a window into picking for a scope, and gives it back its render limits afterwards.
class PickScope {
 public:
  PickScope(GraphicsWindow& window, const HitRegion& region)
      : window_(window), limits_(window.GetRenderLimits()) {
    window.SetHitRegion(region);
    window.SetRenderLimits(limits_ | kRenderPick);
    window.ClearHitCode();
  }
  ~PickScope() { window_.SetRenderLimits(limits_); }
  PickScope(const PickScope&) = delete;
  PickScope& operator=(const PickScope&) = delete;

  /// Whether what `draw` draws is hit.
  bool Hits(const auto& draw) {
    window_.ClearHitCode();
    draw();
    return window_.CheckHitCode();
  }

 private:
  GraphicsWindow& window_;
  RenderLimits limits_;
};

/// Whether the mesh, under the current transform and as the window would show it, is hit.
inline bool HitTestMesh(GraphicsWindow& window, const Mesh& mesh, const HitRegion& region) {
  return PickScope(window, region).Hits([&] { window.DrawMesh(mesh); });
}

}  // namespace vantor
