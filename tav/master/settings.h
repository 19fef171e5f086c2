// What the animator has chosen on the pages, shared by all figures.
#pragma once

#include <array>

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_editing.h"
#include "tav/motion/limbs/side.h"

namespace vantor::tav {

/// What the structure pages show, and the next new figure is built from.
struct CreationSettings {
  float height = 381;
  float balance = 1;             ///< The figure's `figureScale`.
  float footLengthRatio = 0.2f;  ///< The heel's share of the foot's length.
  bool arms = true;
  int spineLinks = 4;
  int neckLinks = 1;
  int tailLinks = 0;
  int fingers = 5;
  int toes = 5;
  int legLinks = 3;
  int fingerLinks = 3;
  int toeLinks = 3;
};

/// The switches of the motion and keyframing pages.
struct EditOptions {
  /// In figure mode, a move stretches a limb's links, or shifts the centre of mass off the body.
  bool MoveOption = false;
  /// A rotation bends the whole of a spine, tail or neck, not the one link.
  bool RotationOption = false;
  /// Footsteps read from a file are scaled to the figure.
  bool FitStepsOnLoad = true;
  /// The hand or foot is anchored; by `FollowSlot`.
  std::array<bool, 4> LimbTargetToggles{};
};

/// The timing of one gait's new footsteps, in ticks.
struct GaitTiming {
  TimeValue footstep = 0;    ///< How long a foot is down.
  TimeValue transition = 0;  ///< Walking: both feet down. Running and jumping: neither.

  bool operator==(const GaitTiming&) const = default;
};

/// A value for each gait.
template <typename T>
struct PerGait {
  T walk{}, run{}, jump{};

  T& operator[](GaitType gait) {
    return gait == GaitType::kWalk ? walk : gait == GaitType::kRun ? run : jump;
  }
  const T& operator[](GaitType gait) const { return const_cast<PerGait&>(*this)[gait]; }
  bool operator==(const PerGait&) const = default;
};

/// The stride at one end of a series of footsteps.
struct Stride {
  float length = 0;  ///< `lengthFactor` times the shorter leg; derived by the dialog.
  float lengthFactor = 0;
  float rise = 0;        ///< Height gained with each footstep.
  TimeValue period = 0;  ///< From one footstep to the next.
};

/// How a series of footsteps in one gait is laid out.
struct GaitParams {
  int stepCount = 4;
  float strideWidth = 0;  ///< `widthFactor` times the breadth of the hips; derived by the dialog.
  float widthFactor = 1;
  Stride start;
  Stride end;  ///< Used with `interpolate`.
  bool automaticTiming = true;
  bool interpolate = false;
  bool alternate = true;
  bool startAtCurrentTime = false;

  /// The gait's defaults at the present frame rate.
  void Reset(GaitType gait);
};

struct GaitSettings {
  GaitType CurrentGaitType = GaitType::kWalk;
  PerGait<GaitTiming> GaitTimings;  ///< Zero until the first figure is made.
  /// At the end of a series whose timing changes along the way; they start as `GaitTimings`.
  PerGait<GaitTiming> EndGaitTimings;
  PerGait<GaitParams> params;  ///< For the dialog that lays several footsteps at once.

  GaitSettings() { ResetParams(); }

  /// The defaults at the present frame rate.
  void ResetTimings();
  void ResetParams();
};

inline CreationSettings theCreationSettings;
inline EditOptions theEditOptions;
inline GaitSettings theGaitSettings;

inline GaitParams& WalkGaitParams = theGaitSettings.params.walk;
inline GaitParams& RunGaitParams = theGaitSettings.params.run;
inline GaitParams& JumpGaitParams = theGaitSettings.params.jump;

}  // namespace vantor::tav
