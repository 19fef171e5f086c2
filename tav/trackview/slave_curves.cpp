// A body part's timing curve in the function-curve view, and dragging the handles of its keys.
//
// Bending the curve between two keys changes how fast the motion passes from one key to the
// next, not the postures themselves.

#include <array>
#include <cmath>

#include "host/ui/canvas.h"
#include "tav/controllers/slave_controller.h"
#include "tav/master/figure_master.h"
#include "tav/trackview/key_curve.h"

namespace vantor::tav {
namespace {

constexpr int kHandleRadius = 2;
constexpr int kKeyRadius = 3;
constexpr int kTimeTextGap = 4;

// Travels as the kind of a TrackHit: HitTestFCurves writes it and DragFCurveKey reads it back to
// learn which handle was taken.
enum class HandleKind { kPrevious = 1, kNext = 2 };

struct CurveColors {
  Pen curve;
  Pen handle;
  Brush handleDot;
};

CurveColors CurveColorsFor(bool stepsLackMotion) {
  const Color curve = Color::FromBgr(stepsLackMotion ? 0xFF80FF : 0xFF00FF);
  const Color handle = Color::FromBgr(stepsLackMotion ? 0xFF8080 : 0xFF0000);
  return {Pen{curve}, Pen{handle}, Brush{handle}};
}

/// The frame and u of a point of the graph's curve.
IPoint2 CurvePixel(const TimeAxis& time, const ValueAxis& value, float frame, float percent) {
  return {time.X(frame), value.Y(percent)};
}

IPoint2 HandlePixel(const TimeAxis& time, const ValueAxis& value, const CurveScale& scale,
                    const GraphHandle& handle) {
  // Handles are scaled like the keys, against keyTop, and not like the curve, whose 0 per cent is
  // u at frame 0.
  return CurvePixel(time, value, handle.x, scale.KeyPercent(handle.y));
}

Interval FramesInSight(const TimeAxis& time, const Rect& area) {
  return {time.Time(area.left), time.Time(area.right)};
}

}  // namespace

void SlaveTrackController::PaintFCurves(Canvas& canvas, const Rect& paint, const TimeAxis& time,
                                        const ValueAxis& value, Flags<CurvePaintFlag> flags) {
  const TimingGraph* graph = Graph();
  // Without the curve flag nothing is drawn at all, even if handles or times are asked for.
  if (!graph || !flags.Has(CurvePaintFlag::kCurve)) return;
  const std::optional<CurveScale> scale = CurveScaleOf(*graph);
  if (!scale) return;
  const CurveColors colors = CurveColorsFor(FootAnyUnkeyed(master_->Figure().steps));
  const IndexRange keys = CurveIndexRange(*graph, FramesInSight(time, paint));

  std::array<IPoint2, kCurveSegments + 1> curve;
  for (int w = 0; w <= kCurveSegments; ++w) {
    // Steps evenly in key index, not in time. For indices 1 to 3, w = 40 gives s = 2, the key
    // itself. Both ends are included, hence one point more than there are segments.
    const float s = keys.first + (keys.last - keys.first) * w / kCurveSegments;
    float frame = 0, u = 0;
    EvalGraphSegment(*graph, s, frame, u);
    curve[w] = CurvePixel(time, value, frame, scale->CurvePercent(u));
  }
  canvas.Polyline(curve, colors.curve);

  for (int key = 0; key < graph->Count(); ++key) {
    // Keys outside the painted frames are skipped, together with their handles.
    if (!keys.Holds(key)) continue;
    const GraphPoint point = graph->Point(key);
    if (flags.Has(CurvePaintFlag::kHandles) && point.locked && part_ == BodyPart::kHorizontal) {
      continue;  // Its timing belongs to the footsteps.
    }
    const IPoint2 at = CurvePixel(time, value, point.frame, scale->KeyPercent(point.u));
    if (flags.Has(CurvePaintFlag::kHandles)) {
      const IPoint2 previous = HandlePixel(time, value, *scale, point.prv);
      const IPoint2 next = HandlePixel(time, value, *scale, point.nxt);
      canvas.Polyline(std::array{previous, at, next}, colors.handle);
      for (const IPoint2 handle : {previous, next}) {
        canvas.Ellipse(Rect::Around(handle, kHandleRadius, kHandleRadius), colors.handle,
                       colors.handleDot);
      }
    }
    // Painted after the handle lines, so that the key's dot lies on top of where they meet.
    canvas.Ellipse(Rect::Around(at, kKeyRadius, kKeyRadius), Pen{kBlack}, Brush{kBlack});
    if (flags.Has(CurvePaintFlag::kTimes)) {
      const std::string text = Host().TimeToString(point.frame);
      const int height = canvas.TextExtent(text, Font::kLabel).y;
      canvas.Text({at.x + kKeyRadius + kTimeTextGap, at.y - height / 2}, text, kBlack,
                  Font::kLabel);
    }
  }
}

CurveHit SlaveTrackController::HitTestFCurves(TrackHits& hits, const Rect& hit, const Rect& view,
                                              const TimeAxis& time, const ValueAxis& value,
                                              Flags<TrackHitFlag> flags) {
  const TimingGraph* graph = Graph();
  if (!graph) return CurveHit::kNoTrack;
  // While some footstep has no motion, no handle can be taken; DragFCurveKey refuses on the same
  // condition.
  if (FootAnyUnkeyed(master_->Figure().steps) || !flags.Has(TrackHitFlag::kHandles)) {
    return CurveHit::kNothing;
  }
  const std::optional<CurveScale> scale = CurveScaleOf(*graph);
  if (!scale) return CurveHit::kNothing;
  const IndexRange keys = CurveIndexRange(*graph, FramesInSight(time, view));
  CurveHit answer = CurveHit::kNothing;
  for (int key = 0; key < graph->Count(); ++key) {
    if (!keys.Holds(key)) continue;
    const GraphPoint point = graph->Point(key);
    // The previous handle is tried first, so a first-hit test takes it where both lie under the
    // cursor.
    for (const auto& [handle, kind] :
         {std::pair{point.prv, HandleKind::kPrevious}, std::pair{point.nxt, HandleKind::kNext}}) {
      if (!hit.Contains(HandlePixel(time, value, *scale, handle))) continue;
      hits.push_back({key, static_cast<int>(kind)});
      answer = CurveHit::kHandle;
      if (flags.Has(TrackHitFlag::kFirstHit)) return answer;
    }
  }
  return answer;
}

// The other handle turns with the dragged one, so that the curve stays smooth through the key.
void SlaveTrackController::DragFCurveKey(TrackHit handle, const ValueAxis& value, int pixelsDown) {
  TimingGraph* graph = Graph();
  if (!graph || FootAnyUnkeyed(master_->Figure().steps)) return;
  if (handle.index < 0 || handle.index >= graph->Count()) return;
  const std::optional<CurveScale> scale = CurveScaleOf(*graph);
  if (!scale) return;
  // Recorded after all the refusals, so a drag that does nothing leaves no record, and before the
  // first write, so undo gets the old handles.
  master_->PutUndoRecord(UndoScope::kMotion);
  GraphPoint& point = graph->EditPoints()[handle.index];
  // Any kind other than kPrevious is taken as the next handle.
  const bool previous = handle.kind == static_cast<int>(HandleKind::kPrevious);
  GraphHandle& dragged = previous ? point.prv : point.nxt;
  GraphHandle& other = previous ? point.nxt : point.prv;
  // The drag is added in pixels to where the handle stands at this call, then turned back into u.
  // Only the height changes; the handle's frame stays.
  const int y = value.Y(scale->KeyPercent(dragged.y)) + pixelsDown;
  dragged.y = scale->KeyU(value.Value(y));
  const float run = static_cast<float>(point.frame) - dragged.x;
  // With the key at frame 100 and u 2, a previous handle at frame 90 dragged to u 1 gives a slope
  // of 0.1, so a next handle at frame 120 moves to u 4. A handle on the key's own frame has no
  // slope, and the other one is then left alone.
  if (run != 0) {
    const float slope = (point.u - dragged.y) / run;
    other.y = point.u + slope * (other.x - static_cast<float>(point.frame));
  }
  // Poses evaluated with the old timing are dropped before KeysChanged tells of the edit.
  master_->InvalidateEvalCache();
  KeysChanged();
}

}  // namespace vantor::tav
