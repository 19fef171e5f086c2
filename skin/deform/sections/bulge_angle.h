// How strongly a group of cross-sections acts as its joint turns away from the group's pose.

#pragma once

namespace vantor::carnelle {

struct BulgeAngle {
  float weight = 0.0f;    ///< Share of the group in the present pose; see `GroupWeights`.
  float strength = 1.0f;  ///< Weight at the group's own pose.
  float exponent = 2.5f;  ///< Higher values confine the group more closely to its pose.
  float angle = 120.0f;   ///< Degrees from the pose at which the weight is 0; use `SetAngle`.
  float cosHalf = 0.5f;   ///< cos(angle / 2).
  float inverse = 2.0f;   ///< 1 / (1 - cosHalf); 0 for an angle of 0, whose group never acts.

  /// Sets `angle` and the two values that follow from it.
  void SetAngle(float degrees);

  /// The weight in a pose whose quaternion has this dot product with the group's.
  float WeightAt(float poseDot) const;
};

}  // namespace vantor::carnelle
