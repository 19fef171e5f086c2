/*
 * Evaluates a track of numbers in two steps, finding the span around the parameter and then
 * splining it; each key is itself the value, hence the identity projection.
 */
#include "tav/motion/tracks/float_path.h"

#include <functional>

#include "tav/motion/tracks/key_spline.h"

namespace vantor::tav {

bool FloatPathSpline(const FloatPath& path, float u, float& out) {
  const auto span = FindSplineSpan(u, path.Count(), "floatpath spline");
  if (!span) return false;
  out = HoldingSplineOf(path, *span, std::identity());
  return true;
}

}  // namespace vantor::tav
