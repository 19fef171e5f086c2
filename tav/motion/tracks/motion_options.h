// The animator's choice of which keys stay as they are when footsteps change.
#pragma once

#include <utility>

namespace vantor::tav {

struct MotionOptions {
  bool KeepHorizontalKeys = false;  ///< Body Horizontal keys do not follow the footsteps.
  bool KeepVerticalKeys = false;    ///< Body heights are not recomputed.
  bool KeepTurningKeys = false;     ///< Body Turning keys do not follow the footsteps.
  bool KeepRightLegKeys = false;    ///< The right leg's swing keys are not refitted.
  bool KeepLeftLegKeys = false;     ///< The left leg's swing keys are not refitted.
  bool KeepFreeformKeys = false;    ///< Body keys inside freeform spans do not follow.

  /// The option of leg 0 (right) or 1 (left).
  bool KeepLegKeys(int leg) const { return leg == 0 ? KeepRightLegKeys : KeepLeftLegKeys; }
};

/// Shared by all figures.
inline MotionOptions theMotionOptions;

/// Puts other options in force for a scope. Files are loaded with all of them off.
class ScopedMotionOptions {
 public:
  explicit ScopedMotionOptions(const MotionOptions& options = {})
      : saved_(std::exchange(theMotionOptions, options)) {}
  ~ScopedMotionOptions() { theMotionOptions = saved_; }
  ScopedMotionOptions(const ScopedMotionOptions&) = delete;
  ScopedMotionOptions& operator=(const ScopedMotionOptions&) = delete;

 private:
  MotionOptions saved_;
};

}  // namespace vantor::tav
