// The controls of the two dialogs that a figure's tracks open from the track view.
#pragma once

namespace vantor::tav {

// The body parts' dialog.
inline constexpr int kTrackParamsDialog = 215;
inline constexpr int kTailScaleXSpinner = 1073;
inline constexpr int kTailScaleYSpinner = 1076;
inline constexpr int kTailScaleZSpinner = 1078;
inline constexpr int kApplyToSelectedKeysButton = 1122;
inline constexpr int kSelectByStateButton = 1123;
inline constexpr int kDeselectByStateButton = 1124;
inline constexpr int kTouchKeysCheck = 1130;
inline constexpr int kLiftKeysCheck = 1132;
inline constexpr int kPlantKeysCheck = 1133;
inline constexpr int kTransKeysCheck = 1134;
inline constexpr int kLeftLegKeysCheck = 1135;
inline constexpr int kRightLegKeysCheck = 1136;
inline constexpr int kHorizontalKeysCheck = 1137;
inline constexpr int kVerticalKeysCheck = 1138;

// The footsteps' dialog.
inline constexpr int kFootstepTrackDialog = 201;
inline constexpr int kSpanModeRadio = 1101;
inline constexpr int kFootstepModeRadio = 1102;
inline constexpr int kGapLabelsCheck = 1122;
inline constexpr int kAirborneLabelsCheck = 1124;
inline constexpr int kKeepStartKeysButton = 2059;
inline constexpr int kKeepBothKeysButton = 2060;
inline constexpr int kKeepEndKeysButton = 2061;
/// The label modes' radios have the numbers of `StepLabels`.

}  // namespace vantor::tav
