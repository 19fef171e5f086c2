// The closed spline through the known samples of a ring: each takes the slope of the line through
// its two neighbours.

#pragma once

#include <array>

#include "skin/deform/math/angles.h"
#include "skin/deform/math/bezier.h"

namespace vantor::carnelle {

/// Calls `store(sample, value)` for the samples strictly between the middle two of four consecutive
/// known ones, going up around a ring of `count`. `valueOf(sample)` reads a known one.
void InterpolateRingBetween(const std::array<int, 4>& known, int count, const auto& valueOf,
                            const auto& store) {
  const auto [before, from, to, after] = known;
  const float span = RingSpan(from, to, count);
  const float slopeFrom = (valueOf(to) - valueOf(before)) / RingSpan(before, to, count);
  const float slopeTo = (valueOf(after) - valueOf(from)) / RingSpan(from, after, count);
  const Cubic<float> controls = {valueOf(from), valueOf(from) + slopeFrom * span * kHandleShare,
                                 valueOf(to) - slopeTo * span * kHandleShare, valueOf(to)};
  for (int sample = (from + 1) % count; sample != to; sample = (sample + 1) % count) {
    store(sample, BezierFloat(controls, RingSpan(from, sample, count) / span));
  }
}

}  // namespace vantor::carnelle
