// Drawing the wire figures of a playback frame, in either of its two ways.
//
// Every link is a line along its geometry frame's x axis from 0 to 1, where the frame's scale
// makes it as long as the link; a foot is a line across its sole, the pelvis one between the hips,
// and the head a small polyhedron whose faces that turn away are left out. The ground is a grid
// of 21 lines each way, 250 units apart.

#include <array>
#include <optional>
#include <vector>

#include "host/scene/camera_object.h"
#include "host/scene/node.h"
#include "host/ui/graphics_window.h"
#include "host/ui/interface.h"
#include "host/ui/viewport.h"
#include "tav/master/figure_master.h"
#include "tav/motion/figure/transforms.h"
#include "tav/playback/camera_view.h"
#include "tav/playback/figure_playback.h"
#include "tav/playback/line_clipping.h"
#include "tav/playback/playback_head.h"

namespace vantor::tav {

/// Lines in camera space onto the picture.
struct PictureLines {
  Surface& picture;
  PictureCenter center;
  bool perspective;

  void Draw(const Vec4& a, const Vec4& b, const Pen& pen) const {
    perspective ? DrawPerspectiveLine(picture, center, a, b, pen)
                : DrawOrthoLine(picture, center, a, b, pen);
  }
};

namespace {

constexpr int kGridLines = 21;
constexpr float kGridSpacing = 250;
constexpr float kGridReach = 2500;
constexpr float kPelvisHalfWidth = 0.5f;
constexpr float kFootRise = 0.1f;

constexpr Color kWindowGrid = Color::FromUnit(0.5f, 0.5f, 0.5f);
constexpr Color kPictureGrid{128, 128, 128};
constexpr Color kPictureBackground{160, 160, 164};

enum class LinkShape { kLink, kFoot, kPelvis, kHead };

struct DrawnLink {
  BodyPart part;
  int link;
  LinkShape shape;
};

/// The links that are drawn, in order. The picture of its own joins the hips instead of showing
/// the pelvis.
std::vector<DrawnLink> DrawnLinks(const FigureMaster& master, bool withPelvis) {
  std::vector<DrawnLink> links;
  for (int code = 0; code < kTrackCount; ++code) {
    const BodyPart part{code};
    if (part >= BodyPart::kVertical && part <= BodyPart::kFootsteps) continue;
    if (part == BodyPart::kPelvis && !withPelvis) continue;
    const int count = master.NumLinks(part) * (IsDigitPart(part) ? master.NumDigits(part) : 1);
    for (int link = 0; link < count; ++link) {
      LinkShape shape = LinkShape::kLink;
      if (part == BodyPart::kHead) shape = LinkShape::kHead;
      if (part == BodyPart::kPelvis) shape = LinkShape::kPelvis;
      if ((part == BodyPart::kLeftLeg || part == BodyPart::kRightLeg) && link == count - 1) {
        shape = LinkShape::kFoot;
      }
      links.push_back({part, link, shape});
    }
  }
  return links;
}

/// The two ends of a link's line in its geometry frame.
std::array<Vec4, 2> SegmentOf(FigureMaster& master, const DrawnLink& drawn, TimeValue t) {
  switch (drawn.shape) {
    case LinkShape::kFoot: {
      Box3 box;
      if (Node* foot = master.NodeOf(drawn.part, drawn.link)) {
        box = foot->GetObject().GetDeformBBox(t, Matrix3{});
      }
      const float low = box.IsEmpty() ? 0 : box.min.y, high = box.IsEmpty() ? 0 : box.max.y;
      return {Vec4{1, low, 0}, Vec4{1, high, kFootRise}};
    }
    case LinkShape::kPelvis:
      return {Vec4{0, 0, kPelvisHalfWidth}, Vec4{0, 0, -kPelvisHalfWidth}};
    default:
      return {Vec4{0, 0, 0}, Vec4{1, 0, 0}};
  }
}

Point3 ToPoint(const Vec4& v) { return {v.x, v.y, v.z}; }

Mat4 ToMat4(const CameraMatrix& m) {
  const auto row = [&](int i) { return Vec4{m[i][0], m[i][1], m[i][2], m[i][3]}; };
  return {row(0), row(1), row(2), row(3)};
}

/// The transform from the Body node's parent, if it has one.
std::optional<Matrix3> ParentTransform(FigureMaster& master, TimeValue t) {
  Node* body = master.BodyNode();
  if (!body || !body->Parent()) return std::nullopt;
  return body->GetParentTM(t);
}

/// The grid's lines, each from one end to the other.
template <class DrawLine>
void ForEachGridLine(const DrawLine& draw) {
  for (int i = 0; i < kGridLines; ++i) {
    const float at = -kGridReach + kGridSpacing * i;
    draw(Vec4{at, -kGridReach, 0}, Vec4{at, kGridReach, 0});
    draw(Vec4{-kGridReach, at, 0}, Vec4{kGridReach, at, 0});
  }
}

/// The head's faces that are turned towards the eye, through `toCamera`.
template <class DrawEdge>
void ForEachVisibleHeadEdge(const Mat4& toCamera, bool perspective, const DrawEdge& draw) {
  const PlaybackHead& head = ThePlaybackHead();
  std::array<Vec4, PlaybackHead::kVertices> seen;
  for (int i = 0; i < PlaybackHead::kVertices; ++i) {
    seen[i] = TransformPoint(head.vertices[i], toCamera);
  }
  for (const std::span<const int> polygon : head.Polygons()) {
    const auto three = PolygonFirstThree(seen, polygon);
    if (!three || IsBackFacing((*three)[0], (*three)[1], (*three)[2], perspective)) continue;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      draw(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
  }
}

/// From the world to camera space, as the picture of its own sees it.
struct PictureView {
  Mat4 toCamera;
  bool perspective = true;
};

/// A camera's view is always drawn in perspective. Nothing for a view that no picture fills.
std::optional<PictureView> PictureViewOf(Viewport& viewport, TimeValue t) {
  GraphicsWindow& window = viewport.Graphics();
  if (Node* camera = viewport.CameraNode()) {
    const auto* lens = dynamic_cast<const CameraObject*>(&camera->EvalObject(t));
    if (!lens) return std::nullopt;
    const std::optional<Mat4> view = CameraViewMatrix(camera->GetNodeTM(t), lens->FieldOfView(),
                                                      window.Width(), window.Height());
    if (!view) return std::nullopt;
    return PictureView{*view, true};
  }
  window.SetTransform(Matrix3{});
  return PictureView{ToMat4(window.GetCameraMatrix()), window.IsPerspective()};
}

/// Every drawn link of a posed figure; the hips are joined in place of the pelvis.
void DrawFigureLines(FigureMaster& master, TimeValue t, const PictureView& view,
                     const PictureLines& lines) {
  const Pen pen{kWhite};
  const std::optional<Matrix3> parent = ParentTransform(master, t);
  std::array<std::optional<Vec4>, kSideCount> hips;
  for (const DrawnLink& drawn : DrawnLinks(master, false)) {
    Mat4 m;
    AniPartMatrix(master.Figure(), drawn.part, drawn.link, m);
    if (parent) m = m * PlaybackHostMatrix(*parent);
    m = m * view.toCamera;
    if (drawn.shape == LinkShape::kHead) {
      const auto& vertices = ThePlaybackHead().vertices;
      ForEachVisibleHeadEdge(m, view.perspective, [&](int from, int to) {
        lines.Draw(TransformPoint(vertices[from], m), TransformPoint(vertices[to], m), pen);
      });
      continue;
    }
    const auto [a, b] = SegmentOf(master, drawn, t);
    const Vec4 from = TransformPoint(a, m);
    lines.Draw(from, TransformPoint(b, m), pen);
    const bool leg = drawn.part == BodyPart::kLeftLeg || drawn.part == BodyPart::kRightLeg;
    if (leg && drawn.link == 0) hips[PartSide(drawn.part)] = from;
  }
  if (hips[kLeft] && hips[kRight]) lines.Draw(*hips[kLeft], *hips[kRight], pen);
}

}  // namespace

void FigurePlayback::DrawWindowGrid(GraphicsWindow& window) {
  window.SetLineColor(kWindowGrid);
  ForEachGridLine([&](const Vec4& a, const Vec4& b) { window.Line(ToPoint(a), ToPoint(b)); });
}

void FigurePlayback::DrawGdiGrid(const PictureLines& lines, const Mat4& view) const {
  ForEachGridLine([&](const Vec4& a, const Vec4& b) {
    lines.Draw(TransformPoint(a, view), TransformPoint(b, view), *gridPen_);
  });
}

bool FigurePlayback::PoseForDrawing(FigureMaster& master, TimeValue t) {
  if (!master.HasFigureRecord() || !AniTestFigureFlag(master.Figure(), FIGF_DISPLAY2)) return false;
  master.EnsureEvaluated(t);  // In figure mode the figure keeps the posture being edited.
  return true;
}

// The viewport and its graphics window are taken afresh for each frame, so there is nothing to
// hold between frames.
void FigurePlayback::BeginWindowDrawing() {}
void FigurePlayback::EndWindowDrawing() {}

void FigurePlayback::DrawWindowFrame(Interface& host, TimeValue t) {
  Viewport& viewport = host.ActiveViewport();
  if (viewport.CameraNode()) host.SetTime(t);  // So that the camera stands where it is at t.
  GraphicsWindow& window = viewport.Graphics();
  window.SetTransform(Matrix3{});
  const Mat4 camera = ToMat4(window.GetCameraMatrix());
  const bool perspective = window.IsPerspective();
  window.BeginFrame();
  DrawWindowGrid(window);

  window.SetLineColor(kWhite);
  for (FigureMaster* master : masters_) {
    if (!PoseForDrawing(*master, t)) continue;
    const std::optional<Matrix3> parent = ParentTransform(*master, t);
    for (const DrawnLink& drawn : DrawnLinks(*master, true)) {
      Matrix3 tm;
      master->Figure().PartTM(drawn.part, drawn.link, tm);
      if (parent) tm = tm * *parent;
      window.SetTransform(tm);
      if (drawn.shape != LinkShape::kHead) {
        const auto [a, b] = SegmentOf(*master, drawn, t);
        window.Line(ToPoint(a), ToPoint(b));
        continue;
      }
      Mat4 head;
      AniPartMatrix(master->Figure(), drawn.part, drawn.link, head);
      if (parent) head = head * PlaybackHostMatrix(*parent);
      const auto& vertices = ThePlaybackHead().vertices;
      ForEachVisibleHeadEdge(head * camera, perspective, [&](int from, int to) {
        window.Line(ToPoint(vertices[from]), ToPoint(vertices[to]));
      });
    }
  }
  window.EndFrame();
}

void FigurePlayback::BeginGdiDrawing() {
  gridPen_ = Pen{kPictureGrid};
  background_ = Brush{kPictureBackground};
}

void FigurePlayback::EndGdiDrawing() {
  gridPen_.reset();
  background_.reset();
}

void FigurePlayback::DrawGdiFrame(Interface& host, TimeValue t) {
  Viewport& viewport = host.ActiveViewport();
  GraphicsWindow& window = viewport.Graphics();
  const int width = window.Width(), height = window.Height();
  Toolkit* toolkit = GetToolkit();
  if (!toolkit || !gridPen_ || !background_) return;
  const std::optional<PictureView> view = PictureViewOf(viewport, t);
  if (!view) return;  // No picture can be made of this view.

  if (!buffer_.surface || buffer_.width != width || buffer_.height != height) {
    buffer_ = {toolkit->CreateSurface(width, height), width, height};
  }
  Surface& picture = *buffer_.surface;
  const PictureLines lines{picture, PictureCenterOf(width, height), view->perspective};
  picture.Clear(background_->color);
  DrawGdiGrid(lines, view->toCamera);
  for (FigureMaster* master : masters_) {
    if (PoseForDrawing(*master, t)) DrawFigureLines(*master, t, *view, lines);
  }
  viewport.Present(picture);
}

}  // namespace vantor::tav
