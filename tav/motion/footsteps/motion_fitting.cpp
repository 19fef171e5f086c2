/*
 * Compares the figure's measures with the references stored in its footsteps and scales the motion
 * by their ratios. `AniFitMotionToFigure` goes from the spine to the footsteps to gravity and
 * overwrites the references last, since the earlier steps still read them. A second call straight
 * after it therefore finds no difference in proportions. The functions for tail keys and leg
 * lengths stand apart from this sequence.
 */
#include "tav/motion/footsteps/motion_fitting.h"

#include "host/geom/scene_number.h"
#include "tav/motion/figure/construction.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/files/file_version.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tav/motion/footsteps/path_shaping.h"
#include "tav/motion/limbs/chain_pose.h"
#include "tav/motion/math/angles.h"

namespace vantor::tav {
namespace {

/// Older files do not record the height of the figure that they were made for.
constexpr int kFirstVersionWithHeight = 3;

/// The foot's length to its toes' roots, times this, reaches their tips.
constexpr float kFootWithToes = 1.33f;

/// A figure that is more leg and less trunk bends its spine further for the same balance.
void FitSpineKeys(FigureRecord& figure) {
  const FootstepSequence& seq = figure.steps;
  const float height = AniFigureHeight(figure);
  if (MotionFileVersion < kFirstVersionWithHeight) return;
  if (seq.refHeight <= 0 || seq.refLegLength == 0 || height <= 0) return;

  const float legShare = figure.MinLegLength() / height;
  const float refLegShare = seq.refLegLength / seq.refHeight;
  if (legShare == refLegShare || !IsUsableReference(refLegShare, legShare)) return;
  // Legs of 90 in a height of 180, against 80 in 200, are shares of 0.5 and 0.4, so the factor is
  // 1.25.
  ChainPathScale(figure.spine.path, legShare / refLegShare, figure.spine.valueCount);
}

bool FitFootsteps(FigureRecord& figure) {
  FootstepSequence& seq = figure.steps;
  const float leg = figure.MinLegLength();
  const float hip = figure.pelvisSize[kHipHalfWidth];
  const bool legChanged = !mth_is_zero(leg - seq.refLegLength);
  const bool hipChanged = !mth_is_zero(hip - seq.refHipHalfWidth);
  const bool gravityChanged = !mth_is_zero(figure.gravity - seq.gravity);
  if (!(legChanged || hipChanged || gravityChanged) || seq.Count() < 2) return false;

  // Both divisions rely on the caller having checked the two references with `IsUsableReference`.
  AniScaleSteps(figure, 0, seq.Count() - 1, leg / seq.refLegLength, hip / seq.refHipHalfWidth,
                legChanged, hipChanged, /*fromSnapshot=*/true, StepScaling::kFitToFigure);
  FootBuildStepMatrices(seq);
  return true;
}

}  // namespace

bool IsUsableReference(float reference, float own) {
  // The zero test comes first to keep the division from being by zero.
  return reference != 0 && IsSceneNumber(own / reference);
}

bool AniFitMotionToFigure(FigureRecord& figure, bool rescaleSteps) {
  FootstepSequence& seq = figure.steps;
  FitSpineKeys(figure);

  bool rescaled = false;
  if (IsUsableReference(seq.refLegLength, figure.MinLegLength()) &&
      IsUsableReference(seq.refHipHalfWidth, figure.pelvisSize[kHipHalfWidth])) {
    // The fit must come before gravity is replaced below, because it compares the figure's old
    // gravity with the recorded one.
    rescaled = rescaleSteps && FitFootsteps(figure);
    // Gravity keeps its ratio to leg length: 400 recorded with legs of 80 becomes 500 for legs of
    // 100.
    figure.gravity = figure.MinLegLength() * seq.gravity / seq.refLegLength;
  }

  seq.refHeight = AniFigureHeight(figure);
  seq.refLegLength = figure.MinLegLength();
  seq.refHipHalfWidth = figure.pelvisSize[kHipHalfWidth];
  seq.gravity = figure.gravity;
  seq.footprintSize = AniFootprintSize(figure);
  return rescaled;
}

void AniScaleTailKeys(FigureRecord& figure, float factor, int component) {
  ChainPath& path = figure.tail.path;
  for (int key = 0; key < path.Count(); ++key) {
    if (!path.graph.Marks(key).selected) continue;
    ChainPathScaleChannels(path, figure.tail.valueCount, factor, key, component == 0,
                           component == 1, component == 2);
  }
}

void AniUpdateLegLengths(FigureRecord& figure) {
  for (LimbRecord& leg : figure.leg) {
    // A third link counts only in a four-link leg, whatever `len[2]` holds otherwise.
    leg.limbLength = leg.len[0] + leg.len[1] + (LimbIsFourLink(leg) ? leg.len[2] : 0);
  }
}

float AniFootprintSize(const FigureRecord& figure) {
  const auto& sizes = figure.leg[kRight].end.sizes;
  // A length of 10 and a heel of 3 give 16.3; the right foot stands for both.
  return kFootWithToes * sizes[kEndLength] + sizes[kEndHeel];
}

}  // namespace vantor::tav
