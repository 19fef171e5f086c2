// How a muscle fades out beyond its outermost section.
//
// Positions are in chain units: 0 to 1 is the muscle's own link, 1 to 2 its first child, -1 to 0
// its parent. The weight rises from `lower` to the section and falls from there to `upper`.

#pragma once

#include "skin/deform/math/bezier.h"

namespace vantor::carnelle {

/// Up the chain lie the parents and the lower limit; down it the first children and the upper.
enum class ChainDirection { kUp = 0, kDown = 1 };

struct MuscleReach {
  Cubic<float> fall = {1.0f, 1.0f, 0.0f, 0.0f};
  Cubic<float> rise = {0.0f, 0.0f, 1.0f, 1.0f};
  float lower = 0.0f;
  float peak = 0.5f;  ///< Only carried through files: evaluation takes the section's position.
  float upper = 1.0f;

  /// The weight at `x` for a section at `sectionPosition`; 0 outside the limits.
  float WeightAt(float x, float sectionPosition) const;

  /// The shape of each slope as one number from 0 to 1.
  void SetFallBias(float bias);
  void SetRiseBias(float bias);
  float FallBias() const;
  float RiseBias() const;
};

}  // namespace vantor::carnelle
