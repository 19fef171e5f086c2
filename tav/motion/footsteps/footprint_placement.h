// Footprints in the viewports.
//
// A footstep has a position and a heading in figure axes (y up), and a placement matrix in host
// axes (z up) that the animator moves and rotates. These operations keep the two in step. The
// matrix is a tilt followed by a turn about the vertical; only the turn is the heading.

#pragma once

#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/math/mat4.h"

namespace vantor::tav {

/// Gives a placement matrix the footstep's heading and position, keeping its tilt and scale. A
/// footprint that points straight up counts as not turned.
void FootBuildStepMatrix(FootstepSequence& seq, int step);
inline void FootUpdateStepMatrix(FootstepSequence& seq, int step) {
  FootBuildStepMatrix(seq, step);
}

/// `FootBuildStepMatrix` for every footstep.
void FootBuildStepMatrices(FootstepSequence& seq);
inline void FootUpdateStepMatrices(FootstepSequence& seq) { FootBuildStepMatrices(seq); }

/// Whether a placement's first three rows are a rotation, to within the rounding of many turns: the
/// animator moves and turns footprints but never scales, shears or mirrors them, and the foot is
/// tilted by this matrix as by a rotation. Not a number is none.
[[nodiscard]] bool IsFootprintRotation(const Matrix3& placement);

/// Takes a footstep's heading, in [-pi, pi], and its position from its placement matrix.
void FootStepFromMatrix(FootstepSequence& seq, int step);

/// Splits a placement's rotation, in figure axes, into `tilt` followed by `heading`.
void FootStepTiltMatrices(const FootstepSequence& seq, int step, Mat4& heading, Mat4& tilt);

}  // namespace vantor::tav
