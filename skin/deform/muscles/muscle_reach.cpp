/*
 * Turns a position along the chain into a muscle's weight through two Bezier slopes, whose inner
 * handles can be set and read back as a single bias.
 */
#include "skin/deform/muscles/muscle_reach.h"

#include "skin/deform/math/bias.h"

namespace vantor::carnelle {

float MuscleReach::WeightAt(float x, float sectionPosition) const {
  if (x < lower || x > upper) return 0.0f;
  // Tested before the slopes, because a section that stands on a limit leaves that slope no
  // length.
  if (x == sectionPosition) return 1.0f;
  return x < sectionPosition ? BezierFloat(rise, InverseLerp(lower, sectionPosition, x))
                             : BezierFloat(fall, InverseLerp(sectionPosition, upper, x));
}

void MuscleReach::SetFallBias(float bias) {
  const auto [high, low] = HandlesOfBias(bias);
  fall[1] = high;
  fall[2] = low;
}

void MuscleReach::SetRiseBias(float bias) {
  const auto [high, low] = HandlesOfBias(bias);
  // The rise climbs, so it takes the pair in the reverse of the fall's order.
  rise[1] = low;
  rise[2] = high;
}

float MuscleReach::FallBias() const { return BiasOfHandles({fall[1], fall[2]}); }

float MuscleReach::RiseBias() const { return BiasOfHandles({rise[2], rise[1]}); }

}  // namespace vantor::carnelle
