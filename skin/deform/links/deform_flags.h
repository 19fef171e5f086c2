// The stages of the deformation, as bits of the modifier's `deformFlags`.

#pragma once

#include "host/geom/flags.h"

namespace vantor::carnelle {

enum class DeformStage {
  /// Flexible points follow their link's curve; without it they are offsets in its parent's frame.
  kLinks = 1,
  /// Points that cross the plane of a joint are pressed back onto it, which makes the crease.
  kJointPlanes = 2,
  /// Cross-sections and radial scale change the distance from the bone.
  kSections = 4,
  /// Muscles pull the skin towards other links.
  kMuscles = 8,
};

using DeformFlags = Flags<DeformStage>;

inline constexpr DeformFlags kDeformAll{DeformStage::kLinks, DeformStage::kJointPlanes,
                                        DeformStage::kSections, DeformStage::kMuscles};

}  // namespace vantor::carnelle
