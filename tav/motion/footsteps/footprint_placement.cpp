/*
 * Carries heading and position between a footstep's own fields and its placement matrix. The
 * heading is read off the matrix's first row; building takes that turn out and puts the footstep's
 * in, and the reverse direction copies turn and translation back.
 */
#include "tav/motion/footsteps/footprint_placement.h"

#include <cmath>

#include "host/geom/matrix3.h"
#include "tav/motion/math/angles.h"
#include "tav/motion/math/host_frame.h"

namespace vantor::tav {
namespace {

/// Where the footprint points, as an angle about the host's z axis.
float TurnOf(const Matrix3& placement) {
  const Point3& forward = placement[0];
  return mth_is_zero(std::hypot(forward.x, forward.y)) ? 0 : mth_atan2(forward.y, forward.x);
}

}  // namespace

bool IsFootprintRotation(const Matrix3& placement) {
  constexpr float kTolerance = 1e-3f;
  for (int i = 0; i < 3; ++i) {
    for (int j = i; j < 3; ++j) {
      const float expected = i == j ? 1.0f : 0.0f;
      // Each row must have length one and be square to the others. The comparison is negated
      // because one with not a number is false, so such a matrix fails here.
      if (!(std::abs(Dot(placement[i], placement[j]) - expected) <= kTolerance)) return false;
    }
  }
  // A mirrored matrix passes the loop too, but its determinant is near -1.
  return Determinant(placement) > 0;
}

void FootBuildStepMatrix(FootstepSequence& seq, int step) {
  Footstep& footstep = seq[step];
  // The old turn is undone before the new one is applied. A footprint turned by 0.5 whose `dir` is
  // 1.2 ends at 1.2, not at 1.7.
  const Matrix3 tilt = footstep.placement * RotateZMatrix(-TurnOf(footstep.placement));
  footstep.placement = tilt * RotateZMatrix(footstep.dir);
  // Set last, because the products above also turn the translation.
  footstep.placement.SetTranslation(ToHostFrame(footstep.loc));
}

void FootBuildStepMatrices(FootstepSequence& seq) {
  for (int step = 0; step < seq.Count(); ++step) FootBuildStepMatrix(seq, step);
}

void FootStepFromMatrix(FootstepSequence& seq, int step) {
  Footstep& footstep = seq[step];
  footstep.dir = TurnOf(footstep.placement);
  footstep.loc.SetXyz(ToFigureFrame(footstep.placement.Translation()));
}

void FootStepTiltMatrices(const FootstepSequence& seq, int step, Mat4& heading, Mat4& tilt) {
  heading = RotationY(seq[step].dir);
  // The rotation is `tilt * heading`, so multiplying by the inverse heading on the right leaves
  // the tilt.
  tilt = WithoutTranslation(ToFigureFrame(seq[step].placement)) * RigidInverse(heading);
}

}  // namespace vantor::tav
