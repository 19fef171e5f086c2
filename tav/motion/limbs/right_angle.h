// The exact angles on which rest frames are built, beside the short ones of math/constants.h.

#pragma once

#include <numbers>

namespace vantor::tav {

inline constexpr float kStraightAngle = std::numbers::pi_v<float>;
inline constexpr float kRightAngle = kStraightAngle / 2;

/// The right angle of the geometry matrices. Meshes and saved scenes are fitted to this value.
inline constexpr float kRoughRightAngle = 1.57f;

}  // namespace vantor::tav
