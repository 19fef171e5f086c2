// Splines through one field of a list's keys.
//
// `field` is a pointer to a member of the key, or a function of the key.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "tav/motion/math/quaternion.h"
#include "tav/motion/math/spline.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// Like FindSplineSpan, but beyond the keys every control is the end key. Nothing only for an
/// empty list, or a `u` that is not finite.
inline std::optional<SplineSpan> ClampedSplineSpan(float u, int count) {
  if (count == 0 || !std::isfinite(u)) return std::nullopt;
  const float whole = std::floor(u);
  const auto control = [&](float offset) {
    return static_cast<int>(std::clamp(whole + offset, 0.0f, static_cast<float>(count - 1)));
  };
  return SplineSpan{{control(-1), control(0), control(1), control(2)}, u - whole};
}

/// Catmull-Rom through a number or a point.
template <class List, class Field>
auto SplineOf(const List& list, const SplineSpan& span, Field field) {
  const auto at = [&](int control) {
    return std::invoke(field, list.keys[span.controls[control]]);
  };
  return CatmullRom(at(0), at(1), at(2), at(3), span.fraction);
}

/// The same for a number, but constant between equal keys, where the spline would overshoot.
template <class List, class Field>
float HoldingSplineOf(const List& list, const SplineSpan& span, Field field) {
  const float from = std::invoke(field, list.keys[span.controls[1]]);
  const float to = std::invoke(field, list.keys[span.controls[2]]);
  return from == to ? from : SplineOf(list, span, field);
}

/// Squad through a quaternion, with the control points kept in `kept`.
template <class List, class Field>
Vec4 QuatSplineOf(const List& list, const SplineSpan& span, Field field,
                  const SquadControls& kept) {
  const auto at = [&](int control) {
    return std::invoke(field, list.keys[span.controls[control]]);
  };
  return QuatSpline(at(0), at(1), at(2), at(3), span.fraction, kept, span.controls[1],
                    span.controls[2]);
}

/// Negates quaternions so that each lies in its predecessor's hemisphere, and the spline takes the
/// short way between them.
template <class List, class Field>
void FixQuatSigns(List& list, Field field) {
  for (int i = 1; i < list.Count(); ++i) {
    quat_align(std::invoke(field, list.keys[i - 1]), std::invoke(field, list.keys[i]));
  }
}

}  // namespace vantor::tav
