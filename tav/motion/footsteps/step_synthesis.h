// The switch that is on while motion is being made from footsteps.

#pragma once

namespace vantor::tav {

/// While set, every footstep reads as lying at height 0 and limbs follow their joint splines alone.
inline bool StepSynthesisActive = false;

/// Keeps `StepSynthesisActive` set for its lifetime.
class StepSynthesisScope {
 public:
  StepSynthesisScope() { StepSynthesisActive = true; }
  ~StepSynthesisScope() { StepSynthesisActive = false; }
  StepSynthesisScope(const StepSynthesisScope&) = delete;
  StepSynthesisScope& operator=(const StepSynthesisScope&) = delete;
};

}  // namespace vantor::tav
