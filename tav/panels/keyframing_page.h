// The page for posing and keying body parts.
//
// Besides keys and postures, it shows the IK settings of the one arm or leg that is selected, and
// two settings of the Body's height key. Those fields edit the figure's current key, which the
// next key set on that track stores: they make no undo step of their own.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "tav/motion/figure/body_part.h"
#include "tav/motion/tracks/limb_key.h"
#include "tav/panels/page_table.h"

namespace vantor::tav {

inline constexpr int kSetKeyButton = 2023;
inline constexpr int kDeleteKeyButton = 2024;
inline constexpr int kPastePostureButton = 2026;
inline constexpr int kPasteOppositeButton = 2038;
inline constexpr int kPickFollowButton = 1072;
inline constexpr int kFollowNameStatus = 1099;

PageProc KeyframingRollupProc;

/// The switches, whether there is a posture to paste, and the fields of the selected parts.
void FillKeyframingRollup(FigureMaster& master);

/// What the page shows, so that each field is written only when its value changes.
struct KeyframingState {
  /// The arm or leg whose IK fields are shown, and whose follow object a pick sets.
  std::optional<BodyPart> SelectedLimb;
  /// By `FollowSlot`.
  std::array<bool, 4> limbSelected{};
  bool verticalSelected = false;

  std::optional<float> shownBlend;
  std::optional<EndLock> shownSpace;
  std::optional<float> shownCrouch;
  std::optional<float> shownGravity;
  std::string shownFollowName = "-";
  std::string shownLegStates[2];
  bool spinnerDragged = false;

  void Forget() {
    shownBlend.reset();
    shownSpace.reset();
    shownCrouch.reset();
    shownGravity.reset();
    shownFollowName = "-";
  }
};

inline KeyframingState theKeyframingState;

}  // namespace vantor::tav
