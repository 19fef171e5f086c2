// Drawing, bounding and picking the footprints in the viewports.

#include <array>
#include <string>
#include <utility>

#include "host/geom/color.h"
#include "host/ui/viewport.h"
#include "tav/controllers/footprint.h"
#include "tav/controllers/footstep_controller.h"
#include "tav/master/figure_master.h"
#include "tav/motion/figure/scratch_figures.h"

namespace vantor::tav {
namespace {

using SideColors = std::array<Color, kSideCount>;

constexpr Color kPasteTargetColor{255, 0, 0};
constexpr Color kSelectedColor{255, 255, 255};
// Pale shades mark footsteps that have keys, the strong ones below those that have none. Both
// tables are indexed by a footstep's `leg`.
constexpr SideColors kKeyedColors = {{{194, 255, 194}, {166, 202, 240}}};
constexpr SideColors kUnkeyedColors = {{{0, 255, 0}, {0, 0, 255}}};

constexpr float kLabelPixels = 30;

using Outlines = std::array<FootprintOutline, kSideCount>;

Outlines OutlinesOf(const FigureRecord& figure) {
  // `DrawOutline` and `FootprintBounds` index this array with `step.leg`, so the order here has to
  // agree with the values of `kRight` and `kLeft`.
  return {MakeFootprintOutline(figure, kRight), MakeFootprintOutline(figure, kLeft)};
}

void DrawOutline(GraphicsWindow& window, const Outlines& outlines, const Footstep& step) {
  window.SetTransform(step.placement);
  window.ClosedPolyline(outlines[step.leg]);
}

void DrawFootprints(GraphicsWindow& window, const FigureMaster& master,
                    const FootstepSequence& steps, auto colorOf) {
  // The outlines depend on the figure and not on the footstep, so one pair serves the whole
  // sequence.
  const Outlines outlines = OutlinesOf(master.Figure());
  for (int step = 0; step < steps.Count(); ++step) {
    window.SetLineColor(colorOf(step));
    DrawOutline(window, outlines, steps[step]);
    // The number is placed at the origin of the transform that `DrawOutline` has just set, so it
    // has to come after that call.
    if (master.footstepDisplay) window.Text({}, std::to_string(step));
  }
}

/// Room for a footstep's number, whichever way it is looked at.
Box3 LabelBox(Viewport& viewport, const Point3& origin) {
  // Turns a size in pixels into one in world units at the depth of `origin`. With a world width of
  // 200 and a window 599 pixels wide, the reach is 200 * 30 / 600 = 10, a box of 20 a side. The
  // added 1 keeps the divisor above zero for a window of no width.
  const float reach = viewport.WorldWidthAt(origin) * kLabelPixels /
                      static_cast<float>(viewport.Graphics().Width() + 1);
  return {origin - Point3{reach, reach, reach}, origin + Point3{reach, reach, reach}};
}

Box3 FootprintBounds(Viewport& viewport, const FigureMaster& master,
                     const FootstepSequence& steps) {
  const Outlines outlines = OutlinesOf(master.Figure());
  Box3 box;
  for (const Footstep& step : steps.footsteps) {
    // The outline is in the footstep's frame, so each point is taken into the world before it
    // widens the box.
    for (const Point3& point : outlines[step.leg]) box += point * step.placement;
    if (master.footstepDisplay) box += LabelBox(viewport, step.placement.Translation());
  }
  return box;
}

}  // namespace

void FootstepTrackController::DisplayInViewport(TimeValue, Node&, Viewport& viewport) {
  if (!HasFigure() || !master_->showFootsteps) return;
  const FootstepSequence& steps = Steps();
  DrawFootprints(viewport.Graphics(), *master_, steps, [&](int step) {
    // Tested first, so the target of a paste stays red even if it is also selected. While there is
    // no target the optional is empty and equals no step.
    if (master_->footstepPaste && step == theFootstepEditState.PasteTargetStep)
      return kPasteTargetColor;
    if (steps.Selected(step)) return kSelectedColor;
    return (steps.keyed[step] ? kKeyedColors : kUnkeyedColors)[steps[step].leg];
  });
  if (!master_->footstepPaste) return;
  // Pasted footprints come from their own sequence and are drawn after the figure's. Their colour
  // tells only the foot, not selection or keys.
  DrawFootprints(viewport.Graphics(), *master_, StepPasteFigure.steps,
                 [](int step) { return kUnkeyedColors[StepPasteFigure.steps[step].leg]; });
}

Box3 FootstepTrackController::ViewportBoundBox(TimeValue, Node&, Viewport& viewport) {
  if (!HasFigure() || !master_->showFootsteps) return {};
  Box3 box = FootprintBounds(viewport, *master_, Steps());
  // The exchange has to stand first: behind the `||` it would be skipped during a paste and the
  // flag would stay set. A set flag brings the pasted footprints into one more box even when no
  // paste is going on.
  if (std::exchange(theFootstepEditState.PasteBoundsPending, false) || master_->footstepPaste) {
    box += FootprintBounds(viewport, *master_, StepPasteFigure.steps);
  }
  return box;
}

bool FootstepTrackController::HitTestViewport(TimeValue, Node& node, const HitRegion& region,
                                              PickFlags flags, Viewport& viewport) {
  if (!HasFigure()) return false;
  GraphicsWindow& window = viewport.Graphics();
  PickScope picking(window, region);
  const Outlines outlines = OutlinesOf(master_->Figure());
  bool hit = false;
  const auto test = [&](const FootstepSequence& steps, int firstIndex) {
    // `hit` is shared by both calls of `test`, so with `kFirstHit` a hit among the figure's own
    // footsteps also keeps the pasted ones from being tested.
    for (int step = 0; step < steps.Count() && !(hit && flags.Has(PickFlag::kFirstHit)); ++step) {
      if (!TakesPart(flags, steps.Selected(step))) continue;
      if (!picking.Hits([&] { DrawOutline(window, outlines, steps[step]); })) continue;
      viewport.LogHit(node, nullptr, firstIndex + step, window.HitDistance());
      hit = true;
    }
  };
  test(Steps(), 0);
  // With six footsteps of its own, the figure's are logged as 0 to 5 and the first pasted one as
  // 6.
  if (master_->footstepPaste) test(StepPasteFigure.steps, Steps().Count());
  return hit;
}

}  // namespace vantor::tav
