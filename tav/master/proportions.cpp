// Changes to the size of the whole figure, and what must follow them: its motion and its meshes.

#include "host/ui/toolkit.h"
#include "tav/geometry/skel_object.h"
#include "tav/master/figure_master.h"
#include "tav/master/footstep_selection.h"
#include "tav/master/part_scale.h"
#include "tav/motion/figure/construction.h"
#include "tav/motion/figure/transforms.h"
#include "tav/motion/footsteps/motion_fitting.h"
#include "tav/motion/limbs/digit_layout.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/synthesis/leg_passes.h"
#include "tav/panels/panels.h"

namespace vantor::tav {

// One factor serves all links and axes: 190.5 asked of a figure 381 high gives 0.5. A figure
// already at the height returns early, so its dependents are not notified.
void FigureMaster::ScaleToHeight(float height) {
  const float factor = height / AniFigureHeight(Figure());
  if (mth_is_zero(factor - 1)) return;
  for (const BodyPart part : TrackParts()) {
    for (int link = 0; link < NodeCount(Figure(), part); ++link) {
      ScalePartBy(part, link, Host().GetTime(), {factor, factor, factor});
    }
  }
  // The root matrix and leg lengths are brought up to date once, after the last link, since they
  // depend on the whole figure.
  AniUpdateHostRootMatrix(Figure());
  AniUpdateLegLengths(Figure());
  Figure().UpdateTransforms();
  NotifyDependents();
}

// The wedge meshes take their dimensions from the foot record, so they are refreshed after the
// share is set. The motion is not remade here, only marked as pending.
void FigureMaster::SetFootLengthRatio(float ratio, int side) {
  SetHeelShare(Figure().leg[side].end, ratio);
  RefreshFootShapes();
  regeneratePending = true;
  Figure().UpdateTransforms();
  NotifyDependents();
}

// True only if footsteps were regenerated. In figure mode the leg keys and leg lengths are still
// updated, but the fitting is left out and the answer is false.
bool FigureMaster::RefitMotionToLegs() {
  FigureRecord& figure = Figure();
  // Guards the division. A shorter leg of 90 against a reference of 100 scales the leg keys by
  // 0.9.
  if (figure.steps.refLegLength > 0) {
    AutoScaleLegKeys(figure, figure.MinLegLength() / figure.steps.refLegLength);
  }
  AniUpdateLegLengths(figure);
  if (InFigureMode()) return false;

  const WaitCursor waiting;
  AniFitMotionToFigure(figure, theEditOptions.FitStepsOnLoad);
  if (!figure.steps.Empty()) {
    figure.RegenerateSteps(kAllSteps, kAllSteps, true);
    EvaluateAt(Host().GetTime());
  }
  ShowGravity(*this);
  NotifyDependents();
  return !figure.steps.Empty();
}

// Every block is told the total as well as its own index, so a change in the number of links
// concerns them all.
void FigureMaster::RefreshSpineShapes() {
  const int links = NumLinks(BodyPart::kSpine);
  for (int link = 0; link < links; ++link) {
    if (SkelObject* block = SkelObjectOf(NodeOf(BodyPart::kSpine, link)))
      block->SetSpineLink(link, links);
  }
}

void FigureMaster::RefreshFootShapes() {
  for (const int side : kSides) {
    LimbEnd& foot = Figure().leg[side].end;
    if (SkelObject* wedge = SkelObjectOf(LastNodeOf(LegPart(side)))) {
      wedge->SetDimensions(foot.sizes[kEndHeel], foot.sizes[kEndLength]);
    }
    // Done even where the foot's last node has no mesh of ours.
    LimbEndUpdateScale(foot);
  }
}

}  // namespace vantor::tav
