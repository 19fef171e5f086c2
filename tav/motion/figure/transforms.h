// From a posture to the matrices that scene nodes show.
//
// Frames are chained outward from the body in figure axes. A geometry matrix is such a frame with
// the part's size in front, so that it fits a unit mesh, and a turn into the host's axes behind.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/figure/body_part.h"
#include "tav/motion/figure/figure_record.h"
#include "tav/motion/math/mat4.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// The turn from figure axes to host axes: 1.57 about x, just short of a right angle.
const Mat4& FigureToHostTurn();

void AniUpdatePelvisTransform(FigureRecord& figure);
void AniUpdateHeadTransform(FigureRecord& figure);
void AniUpdateHostRootMatrix(FigureRecord& figure);

/// Scales the footsteps' node with the hips, and lifts it to the ground under the figure at `time`.
void AniUpdateFootstepsMatrix(FigureRecord& figure, TimeValue time);

/// The links, end and digits of one limb, from its joints and its `base`.
void LimbUpdateTransforms(LimbRecord& limb, const Mat4& bodyMatrix);

/// The same in figure space alone: the links' frames, `lastLinkWorld` and the end's frames, but
/// not the matrices that show them, nor the digits. Enough to hang a hand from its forearm while a
/// pose is worked out; `FigureRecord::UpdateTransforms` then makes the rest.
void LimbUpdateFrames(LimbRecord& limb, const Mat4& bodyMatrix);

/// A hand or foot and its digits, hung from `parent` at `endPoint` in figure space.
void LimbEndUpdateTransforms(LimbRecord& limb, const Mat4& parent, const Vec4& endPoint);

/// A chain's frames and geometry from its `baseWorld`. Clears its `centre`.
void ChainUpdateGeometry(ChainRecord& chain, bool absolute);

/// What `FigureRecord::PartTM` gives, as a `Mat4`; in host axes too.
void AniPartMatrix(const FigureRecord& figure, BodyPart part, int link, Mat4& matrix);

}  // namespace vantor::tav
