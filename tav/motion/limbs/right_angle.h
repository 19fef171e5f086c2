// The exact angles on which rest frames are built, beside the short ones of math/constants.h.

#pragma once

#include <numbers>

namespace vantor::tav {

inline constexpr float kStraightAngle = std::numbers::pi_v<float>;
inline constexpr float kRightAngle = kStraightAngle / 2;

/// The right angle of the geometry matrices. Meshes and saved scenes are fitted to this value.
inline constexpr float kRoughRightAngle = 1.57f;

/// The half and quarter turns that fit the pelvis, head and chain meshes. Each lies one float below
/// its exact value, and below the library's short ones too.
inline constexpr float kMeshHalfTurn = 3.1415899f;
inline constexpr float kMeshQuarterTurn = 1.5707949f;

}  // namespace vantor::tav
