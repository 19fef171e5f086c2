// Angles of the skin, which are degrees throughout, and the rings that are sampled by them.
//
// The two conversion factors and the "third" are the rounded values that stored skins were shaped
// with; they are not meant to be the nearest floats to the exact numbers.

#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "skin/deform/math/lanes.h"

namespace vantor::carnelle {

inline constexpr float kRadiansPerDegree = 0.017453292f;
inline constexpr float kDegreesPerRadian = 57.29578f;
inline constexpr float kFullTurn = 360.0f;
inline constexpr float kHalfTurn = 180.0f;

/// Unit vectors whose dot product exceeds this count as parallel.
inline constexpr float kParallelCosine = 0.999999f;

/// Share of a span that a Bezier handle takes where a slope is turned into control values.
inline constexpr float kHandleShare = 0.333333f;

/// The angle in degrees of a cosine that rounding may have pushed outside [-1, 1].
inline float AcosDegrees(float cosine) {
  return std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kDegreesPerRadian;
}

template <typename Real>
struct SinCosOf {
  Real sine;
  Real cosine;
};
using SinCos = SinCosOf<float>;

inline SinCos SinCosDegrees(float degrees) {
  const float radians = degrees * kRadiansPerDegree;
  return {std::sin(radians), std::cos(radians)};
}

/// Four at once, lane by lane, from the same library functions.
inline SinCosOf<Float4> SinCosDegrees(Float4 degrees) {
  const std::array<SinCos, kLaneCount> each = {SinCosDegrees(degrees[0]), SinCosDegrees(degrees[1]),
                                               SinCosDegrees(degrees[2]),
                                               SinCosDegrees(degrees[3])};
  return {FromLanes<Float4>([&](int lane) { return each[lane].sine; }),
          FromLanes<Float4>([&](int lane) { return each[lane].cosine; })};
}

/// `degrees` brought into [0, 360] by adding or taking away one turn.
inline float WrapOnce(float degrees) {
  if (degrees < 0.0f) return degrees + kFullTurn;
  return degrees > kFullTurn ? degrees - kFullTurn : degrees;
}

/// The sample of a ring of `count` (at least 1) that lies at or before `degrees`. Sample 0 stands
/// in for an angle that is not a number or more than a turn outside [0, 360].
inline int RingIndex(float degrees, int count) {
  const float turn = static_cast<float>(count);
  const float place = turn * WrapOnce(degrees) / kFullTurn;
  if (place >= 0.0f && place < turn) return static_cast<int>(place);
  return place >= turn && place < 2.0f * turn ? static_cast<int>(place) - count : 0;
}

/// The angle in degrees of sample `index` of a ring of `count`.
inline float RingAngle(int index, int count) {
  return static_cast<float>(index) * kFullTurn / static_cast<float>(count);
}

/// Degrees from sample `from` up to sample `to` of a ring of `count`; a full turn when they are
/// one.
inline float RingSpan(int from, int to, int count) {
  return RingAngle(from < to ? to - from : to + count - from, count);
}

}  // namespace vantor::carnelle
