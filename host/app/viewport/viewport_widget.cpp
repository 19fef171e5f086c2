/*
 * Keeps a picture of the scene in an image and paints that image with the overlays on top. A
 * change just sets a flag and asks for a refresh; the refresh draws quickly, the frame reaches
 * Show through the callback given to the window, and a timer then has it drawn once more, finer.
 * Show stops that timer, so Render must start it after the frame has ended.
 */
#include "host/app/viewport/viewport_widget.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <utility>

#include "host/app/dialogs/image_surface.h"
#include "host/app/viewport/grid.h"
#include "host/app/viewport/node_display.h"
#include "host/app/viewport/view_contents.h"
#include "host/app/viewport/view_overlay.h"
#include "host/app/window/workspace.h"
#include "host/scene/camera_object.h"

namespace vantor::app {
namespace {

constexpr std::chrono::milliseconds kStillBeforeRefining{200};
constexpr qreal kFineResolution = 2;
/// The sine of the angle below which the construction plane counts as edge-on.
constexpr float kEdgeOn = 0.03f;

}  // namespace

ViewportWidget::ViewportWidget(Workspace& workspace, View view)
    : workspace_(workspace),
      view_(view),
      camera_(view),
      window_(camera_, [this](const QImage& image) { Show(image); }) {
  // Moves without a button must arrive too, as mouseMoveEvent passes them to the command mode.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setContextMenuPolicy(Qt::PreventContextMenu);
  setMinimumSize(120, 90);
  refineTimer_.setSingleShot(true);
  refineTimer_.setInterval(kStillBeforeRefining);
  refineTimer_.callOnTimeout([this] { Render(Quality::kFine); });
}

ViewCamera& ViewportWidget::Navigate() {
  // Letting go of the camera node comes first: Graphics() would otherwise put the node's position
  // over the user's move at the next frame.
  LookThrough(nullptr);
  return camera_;
}

void ViewportWidget::LookThrough(Node* camera) {
  cameraNode_ = Pin(camera);
  Invalidate();
}

Node* ViewportWidget::CameraNode() const {
  // The pin also keeps a node that has left the scene. Should it return, the view looks through it
  // again.
  return cameraNode_ && cameraNode_->InScene() ? cameraNode_.Get() : nullptr;
}

SoftwareWindow& ViewportWidget::Graphics() {
  if (Node* node = CameraNode()) {
    // Read anew on each call, so the view follows an animated node. The cast is unchecked:
    // LookThrough must be given a node whose object is a CameraObject.
    const auto& lens = static_cast<const CameraObject&>(node->GetObject());
    camera_.LookThrough(node->GetNodeTM(workspace_.GetTime()), lens.FieldOfView());
  }
  return window_;
}

void ViewportWidget::SetShaded(bool shaded) {
  shaded_ = shaded;
  Invalidate();
}

void ViewportWidget::Invalidate() {
  invalid_ = true;
  workspace_.RequestRefresh();
}

void ViewportWidget::RenderIfInvalid() {
  if (invalid_ && isVisible()) Render(Quality::kQuick);
}

void ViewportWidget::Refine() {
  if (refineTimer_.isActive()) Render(Quality::kFine);
}

void ViewportWidget::Render(Quality quality) {
  const qreal fine = std::max(kFineResolution, devicePixelRatio());
  workspace_.WithSceneAtRest([&] {
    window_.SetResolution(quality == Quality::kFine ? fine : devicePixelRatio());
    Graphics().BeginFrame();
    DrawViewContents(workspace_, *this);
    window_.EndFrame();
    window_.SetResolution(devicePixelRatio());
    window_.SetRenderLimits(shaded_ ? kRenderShaded : 0);
    // On a screen of ratio 1 a quick image has 1 and a fine one 2, so the timer starts after the
    // quick one alone. At ratio 3 both have 3 and nothing is refined. Each start begins the wait
    // again, which holds refining off while the view keeps changing.
    if (image_.devicePixelRatio() < fine) refineTimer_.start();
  });
}

void ViewportWidget::Show(const QImage& image) {
  image_ = image;
  invalid_ = false;
  refineTimer_.stop();
  update();
}

void ViewportWidget::Present(const Surface& picture) {
  Show(ImageSurface::ImageOf(picture).copy());
}

void ViewportWidget::ShowBand(Band band, ViewPoint from, ViewPoint to) {
  band_ = band;
  bandEnds_ = {from.x, from.y, to.x, to.y};
  update();
}

void ViewportWidget::HideBand() {
  if (std::exchange(band_, {})) update();
}

void ViewportWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  // Qt does not clear the background of an opaque widget, so it is filled here until there is an
  // image.
  if (image_.isNull()) painter.fillRect(rect(), palette().window());
  painter.drawImage(rect(), image_);
  if (band_) DrawBand(painter, *band_, bandEnds_);
  DrawCompass(painter, *this);
  DrawLabel(painter, *this);
  if (&workspace_.ActiveViewport() == this)
    DrawActiveFrame(painter, rect(), workspace_.Animating());
}

void ViewportWidget::resizeEvent(QResizeEvent*) {
  camera_.Resize({static_cast<float>(width()), static_cast<float>(height())});
  Invalidate();
}

void ViewportWidget::LogHit(Node& node, ModContext* context, int index, float distance) {
  hits_.push_back({&node, context, index, distance});
}

std::vector<HitRecord> ViewportWidget::TakeHits() {
  // Stable, so hits at the same distance stay in the order they were logged.
  std::ranges::stable_sort(hits_, {}, &HitRecord::distance);
  return std::exchange(hits_, {});
}

Matrix3 ViewportWidget::ConstructionPlane() const {
  return camera_.IsPerspective() ? Matrix3{} : camera_.Orientation();
}

bool ViewportWidget::ConstructionPlaneEdgeOn() const {
  // In an orthographic view this is an axis with itself, about 1, so never edge-on. In
  // perspective, 0.03 is about 1.7 degrees between the line of sight and the ground.
  return std::abs(Dot(camera_.Orientation()[2], ConstructionPlane()[2])) < kEdgeOn;
}

Point3 ViewportWidget::SnapToConstructionPlane(ViewPoint pixel) {
  const Matrix3 plane = ConstructionPlane();
  if (workspace_.Settings().snapping) {
    const SnapInfo snap = SnapToNodes(workspace_.GetScene(), *this, pixel);
    // A point snapped to a node keeps its height above the plane and is not rounded to the grid,
    // unlike the result below, whose height is 0.
    if (snap.point) return *snap.point * Inverse(plane);
  }
  // Above the horizon there is no ground, so take the ground below what is as far as the target.
  const Ray ray = camera_.RayThrough(pixel);
  const Point3 inTheAir = ray.origin + ray.direction * Distance(ray.origin, camera_.Target());
  const Point3 point =
      camera_.PointOnPlane(pixel, {}, plane[2]).value_or(inTheAir) * Inverse(plane);
  return {SnapLength(point.x), SnapLength(point.y), 0};
}

Point3 ViewportWidget::ConstructionPlaneToWorld(const Point3& point) const {
  return point * ConstructionPlane();
}

float ViewportWidget::DragLength(const Point3& origin, const Point3& direction, ViewPoint from,
                                 ViewPoint to) const {
  return camera_.DragLength(origin, direction, from, to);
}

float ViewportWidget::SnapLength(float length) const {
  const float step = GridStep(camera_);
  // With a step of 10, 26 becomes 30 and 24 becomes 20.
  return workspace_.Settings().snapping ? std::round(length / step) * step : length;
}

void ViewportWidget::SnapToMesh(const Mesh& mesh, ViewPoint pixel, SnapInfo& snap) {
  for (const Point3& vertex : mesh.vertices) {
    const Point3 world = vertex * window_.Transform();
    const auto seen = camera_.PixelOf(world);
    // snap comes in with the largest distance allowed, which shrinks with each nearer vertex. The
    // window's transform must already be the one that belongs to the mesh.
    if (seen && Distance(*seen, pixel) < snap.distance) snap = {world, Distance(*seen, pixel)};
  }
}

float ViewportWidget::WorldWidthAt(const Point3& point) const {
  return camera_.PixelSizeAt(point) * camera_.Size().x;
}

}  // namespace vantor::app
