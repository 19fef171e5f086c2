// One viewport on the screen.
//
// The scene is drawn into an image outside of any paint event, since drawing runs the plug-ins'
// code; a paint event only copies the image and adds the label, the compass and the rubber band.
// When the view has been still for a moment it is drawn once more, finer.
//
// The left button belongs to the command mode. The middle one pans, with Alt it orbits, and the
// wheel zooms; for a mouse with two buttons, dragging with the right one orbits or pans.

#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <vector>

#include "host/app/tools/mouse_sequence.h"
#include "host/app/viewport/software_window.h"
#include "host/app/viewport/view_camera.h"
#include "host/scene/node.h"
#include "host/ui/viewport.h"

namespace vantor::app {

class Workspace;

class ViewportWidget final : public QWidget, public Viewport {
 public:
  enum class Band { kRectangle, kLine };
  enum class Quality { kQuick, kFine };

  ViewportWidget(Workspace& workspace, View view);

  /// Every viewport in the program is one of these.
  static ViewportWidget& Of(Viewport& viewport) { return static_cast<ViewportWidget&>(viewport); }

  View Which() const { return view_; }
  const ViewCamera& Camera() const { return camera_; }
  /// For moving the view, which stops looking through any camera's node.
  ViewCamera& Navigate();
  /// Null gives the view back to the user, where the camera left it.
  void LookThrough(Node* camera);
  /// Takes the plane's own space to the world.
  Matrix3 ConstructionPlane() const;
  bool IsShaded() const { return shaded_; }
  void SetShaded(bool shaded);

  /// Has the scene drawn again at the next refresh.
  void Invalidate();
  void RenderIfInvalid();
  void Render(Quality quality);
  /// Replaces a quick picture of the scene by a fine one.
  void Refine();

  void ShowBand(Band band, ViewPoint from, ViewPoint to);
  void HideBand();
  /// What has been logged since the last call, the nearest first.
  std::vector<HitRecord> TakeHits();

  SoftwareWindow& Graphics() override;
  Node* CameraNode() const override;
  bool ConstructionPlaneEdgeOn() const override;
  Point3 SnapToConstructionPlane(ViewPoint pixel) override;
  Point3 ConstructionPlaneToWorld(const Point3& point) const override;
  float DragLength(const Point3& origin, const Point3& direction, ViewPoint from,
                   ViewPoint to) const override;
  float SnapLength(float length) const override;
  void SnapToMesh(const Mesh& mesh, ViewPoint pixel, SnapInfo& snap) override;
  float WorldWidthAt(const Point3& point) const override;
  void LogHit(Node& node, ModContext* context, int index, float distance) override;
  void Present(const Surface& picture) override;

 private:
  void Show(const QImage& image);
  MouseState StateOf(const QMouseEvent& event);
  void NavigateBy(const QMouseEvent& event, ViewPoint pixels);

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

  Workspace& workspace_;
  View view_;
  ViewCamera camera_;
  Pin<Node> cameraNode_;
  SoftwareWindow window_;
  bool shaded_ = true;

  QImage image_;
  bool invalid_ = true;
  QTimer refineTimer_;  // Runs while the image is a quick one of the scene.

  std::optional<Band> band_;
  QLineF bandEnds_;
  std::vector<HitRecord> hits_;
  ViewPoint lastPixel_;
  std::optional<ViewPoint> rightClickAt_;  // Until the press turns out to be a drag.
};

}  // namespace vantor::app
