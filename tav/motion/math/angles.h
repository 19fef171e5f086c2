// Angles: wrapping, shortest differences, and inverse trigonometry that rounding cannot break.
//
// All in radians, with `kTwoPi` as the full turn.
#pragma once

#include "tav/motion/math/constants.h"

namespace vantor::tav {

/// The library's zero test, for lengths and angles alike.
constexpr bool mth_is_zero(float x) { return -kZeroTolerance < x && x < kZeroTolerance; }

/// The argument is clamped to [-1, 1] first.
float mth_acos(float x);
float mth_asin(float x);

/// 0 at the origin, whatever the signs of the zeros.
float mth_atan2(float y, float x);

/// `angle` brought into [0, kTwoPi]. One that is 100 turns away or more fails an assertion, and may
/// come back only partly reduced.
float NormalizedAngle(float angle);

/// a - b in [-π, π]: the shortest turn that carries b to a.
float AngleDifference(float a, float b);

/// From a (t = 0) toward b the short way round. The result is not wrapped.
float mth_lerp_angle(float a, float b, float t);

inline void mth_normalize_angle(float& angle) { angle = NormalizedAngle(angle); }
inline void mth_angle_diff(float a, float b, float& out) { out = AngleDifference(a, b); }

}  // namespace vantor::tav
