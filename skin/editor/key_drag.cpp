/*
 * Turns the mouse's movement since the press into new keys on a ring, along the radius or round
 * it. DragRadially adjusts the ring it is given, while TurnKeys rebuilds its ring from the drag's
 * stored start. A change of radius that is to outlast a turn must therefore go into that start.
 */
#include "skin/editor/key_drag.h"

#include <algorithm>
#include <cmath>

#include "skin/deform/math/angles.h"

namespace vantor::carnelle {
namespace {

/// The radius that the section view still shows, for a view of `pixel` radius units a pixel.
constexpr float kViewRadius = 3.0f;
constexpr float kViewBorderPixels = 8.0f;
constexpr float kRadialThresholdPixels = 4.0f;

}  // namespace

bool DragRadially(CrossSection& ring, const BitArray& selected, float dR, float& applied,
                  float pixel) {
  if (!(std::abs(dR) > kRadialThresholdPixels * pixel) && applied == 0.0f) return false;
  const float limit = kViewRadius - kViewBorderPixels * pixel;
  for (int point = 0; point < ring.PointCount(); ++point) {
    if (!selected[point] || !ring.IsKey(point)) continue;
    // The last change comes off before the new total goes on: with 0.25 applied and a `dR` of 0.5,
    // a radius of 1 becomes 1.25.
    ring.SetKey(point, std::min(ring.Radius(point) - applied + dR, limit));
  }
  applied = dR;
  return true;
}

void TurnKeys(CrossSection& ring, BitArray& selection, const KeyDrag& drag, float dA) {
  const CrossSection& start = drag.start;
  const int n = start.PointCount();
  if (n == 0 || ring.PointCount() != n) return;
  selection.ClearAll();
  ring.ResetRadii();
  const float e = WrapOnce(dA);
  // Counts whole points: with 16 of them, -45 degrees wraps to 315, which gives 14, and the next
  // line makes that -2.
  int shift = static_cast<int>(static_cast<float>(n) * e / kFullTurn) % n;
  if (dA < 0.0f) shift -= n;
  const int direction = shift < 0 ? -1 : 1;
  const auto wrap = [n](int index) { return ((index % n) + n) % n; };
  const auto unselectedKey = [&](int point) { return start.IsKey(point) && !drag.selected[point]; };
  for (int point = 0; point < n; ++point) {
    if (!start.IsKey(point)) continue;
    if (!drag.selected[point]) {
      ring.radii[point] = start.radii[point];
      continue;
    }
    int target = wrap(point + shift);
    // A dragged key may come back to its own old place, and `tries` ends the search after one
    // round.
    for (int tries = 0; target != point && unselectedKey(target) && tries < n; ++tries) {
      target = wrap(target + direction);
    }
    ring.radii[target] = start.radii[point];
    selection.Set(target);
  }
  ring.InterpolateKeys();
}

}  // namespace vantor::carnelle
