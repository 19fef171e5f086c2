// The dimensions of a figure at scale 1, and the sizing of limbs by them. Shared by the building of
// a new figure and by later changes of its structure.

#pragma once

#include "tav/motion/figure/figure_record.h"
#include "tav/motion/limbs/limb_record.h"

namespace vantor::tav {

inline constexpr float kModelSpineLength = 104;
inline constexpr float kModelNeckLinkLength = 10;
inline constexpr float kModelTailLinkLength = 26;
inline constexpr float kModelLegLength = 200;
inline constexpr float kModelGravity = 2.3f;
inline constexpr float kModelSpineBaseHeight = 7;  ///< Above the body's origin.
inline constexpr float kModelTailBaseOffset = 15;  ///< Behind the body's origin, and below it.
inline constexpr float kModelHeadLift = 8;         ///< See kHeadLift.
inline constexpr float kModelHeadSize = 50;        ///< Each side of the head's box.
inline constexpr float kModelPelvisSize = 20;      ///< Each of the pelvis's sizes.

/// The scale at which a figure with this many neck links has `height`.
float ScaleForHeight(float height, int neckLinks);

/// Divides the leg's `limbLength` among its links.
void SetLegMode(LimbRecord& leg, bool fourLink);

/// Sizes a leg and its foot, but not the toes.
void SizeLeg(LimbRecord& leg, float scale, bool fourLink);

/// Sizes an arm and its hand, but not the fingers; the shoulder has a scale of its own.
void SizeArm(LimbRecord& arm, float scale, float shoulderScale);

/// Hangs a leg from its hip, at rest. The left one's frame mirrors the right one's.
void RestLeg(FigureRecord& figure, int side);

/// The same for an arm and its hand; `withDigits` also lays the fingers out.
void RestArm(FigureRecord& figure, int side, bool withDigits);

/// Places the shoulders, and lets both resting arms hang a little away from the body.
void HangArms(FigureRecord& figure);

}  // namespace vantor::tav
