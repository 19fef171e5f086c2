// Where a figure's feet stand in the middle of each footstep's contact.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "tav/motion/figure/evaluation.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/limbs/limb_record.h"
#include "tav/motion/math/vec4.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {

/// The ankle of each footstep's leg, in figure space, halfway through that footstep's contact.
inline std::vector<Vec4> MidStanceAnkles(FigureRecord& figure) {
  std::vector<Vec4> ankles;
  for (int step = 0; step < figure.steps.Count(); ++step) {
    const FootstepInterval contact = figure.steps.Contact(step);
    AniEvaluateFigure(figure, SnapToFrame(contact.time + contact.dur / 2),
                      Placement::kStoredPivots);
    figure.UpdateTransforms();
    ankles.push_back(figure.leg[figure.steps[step].leg].end.endWorld.Origin());
  }
  return ankles;
}

/// The farthest that an ankle stands at mid-stance from where the other figure's stands.
inline float MidStanceGap(FigureRecord& a, FigureRecord& b) {
  const std::vector<Vec4> ours = MidStanceAnkles(a), theirs = MidStanceAnkles(b);
  float gap = ours.size() == theirs.size() ? 0 : INFINITY;
  for (std::size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i)
    gap = std::max(gap, Vec4Distance(ours[i], theirs[i]));
  return gap;
}

/// Whether every ankle at mid-stance stands over its footstep as a foot on the ground lets it: no
/// lower than the ankle's own height over the sole, and no higher or farther aside than a tenth of
/// the leg.
inline bool FeetStandOnTheirFootsteps(FigureRecord& figure) {
  const LimbRecord& leg = figure.leg[kRight];
  const float lowest = leg.end.sizes[kEndHeight] - 1, farthest = leg.limbLength / 10;
  const std::vector<Vec4> ankles = MidStanceAnkles(figure);
  for (int step = 0; step < figure.steps.Count(); ++step) {
    const Vec4 offset = ankles[step] - figure.steps[step].loc;
    if (offset.y < lowest || offset.y > farthest || std::hypot(offset.x, offset.z) > farthest)
      return false;
  }
  return true;
}

}  // namespace vantor::tav
