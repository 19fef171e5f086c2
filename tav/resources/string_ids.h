// The numbers of the plug-in's texts in its resource library.
#pragma once

namespace vantor::tav {

enum class StringId {
  // Titles of the roll-up pages.
  kStructurePageTitle = 1,
  kDisplayPageTitle = 2,
  kMotionPageTitle = 3,
  kSelectionPageTitle = 4,
  kFootstepCreationPageTitle = 5,
  kKeyframingPageTitle = 6,
  kFigureStructurePageTitle = 7,
  kFootstepOperationsPageTitle = 13,

  // The master's class name, and the caption of every message.
  kProductName = 12,

  // Tool tips of the display page.
  kShowBonesTip = 14,
  kShowShapesTip = 15,
  kShowFootstepsTip = 16,
  kNumberFootstepsTip = 17,
  kShowFingersTip = 18,
  kShowToesTip = 19,

  // Tool tips of the motion page.
  kPlayTip = 20,
  kSwapMotionTip = 27,
  kFigureModeTip = 28,
  kFitStepsOnLoadTip = 29,
  kMotionOptionsTip = 30,
  kOpenFileTip = 31,
  kSaveFileTip = 32,
  kMoveOptionTip = 120,

  // Tool tips of the selection page. The first also ends the title of the footstep track's dialog.
  kFootstepTrack = 24,
  kAddMirrorPartsTip = 25,
  kSelectMirrorPartsTip = 26,
  kSelectBodyTip = 121,

  // Tool tips of the keyframing page.
  kDeleteKeyTip = 34,
  kSetKeyTip = 35,
  kRotationOptionTip = 36,
  kAnchorLeftArmTip = 37,
  kAnchorRightArmTip = 38,
  kAnchorLeftLegTip = 39,
  kAnchorRightLegTip = 40,
  kCopyPostureTip = 41,
  kPastePostureTip = 42,
  kPasteOppositePostureTip = 43,
  kPickFollowObjectTip = 44,

  // Tool tips of the footstep creation page. The last three also name the gaits.
  kAppendFootstepsTip = 45,
  kInsertFootstepsTip = 46,
  kMultipleFootstepsTip = 47,
  kWalk = 48,
  kRun = 49,
  kJump = 50,

  // Tool tips of the footstep operations page.
  kKeyFootstepsTip = 51,
  kUnkeyFootstepsTip = 52,
  kDeleteFootstepsTip = 53,
  kCopyFootstepsTip = 54,
  kPasteFootstepsTip = 55,

  // Tool tips of the footstep track's dialog.
  kSelectStartKeysTip = 124,
  kSelectBothKeysTip = 125,
  kSelectEndKeysTip = 126,

  // Names of the body parts.
  kHead = 57,
  kPelvis = 58,
  kFootsteps = 59,
  kLeftFinger = 60,
  kRightFinger = 61,
  kLeftToe = 62,
  kRightToe = 63,
  kSpine = 64,
  kNeck = 65,
  kTail = 66,
  kLeftHand = 67,
  kRightHand = 68,
  kLeftArm = 69,
  kRightArm = 70,
  kLeftFoot = 71,
  kRightFoot = 72,
  kLeftLeg = 73,
  kRightLeg = 74,
  kBody = 75,

  // Prompts.
  kCreateFigurePrompt = 76,
  kPickForLeftArmPrompt = 77,
  kPickForRightArmPrompt = 78,
  kPickForLeftLegPrompt = 79,
  kPickForRightLegPrompt = 80,
  kPlaceRightFootPrompt = 81,
  kPlaceLeftFootPrompt = 82,

  // Labels of a gait's two times, and the title of the dialog for several footsteps.
  kWalkFootstepLabel = 83,
  kDoubleSupportLabel = 84,
  kRunFootstepLabel = 85,
  kAirborneLabel = 86,
  kJumpFootstepLabel = 87,
  kMultipleFootstepsTitle = 119,

  // Names of classes and objects.
  kSkelObjectClassName = 89,
  kSkelObjectName = 90,
  kSlaveControllerClassName = 91,

  // Names of undo steps.
  kUndoPastePosture = 92,
  kUndoDeleteKey = 93,
  kUndoSetKey = 94,
  kUndoEditSelectedKeys = 95,
  kUndoCreateFigure = 96,
  kUndoOpenFile = 97,
  kUndoCreateFootsteps = 98,
  kUndoDeleteFootsteps = 99,
  kUndoBendFootsteps = 100,
  kUndoScaleFootsteps = 101,
  kUndoSelectParts = 122,
  kUndoScaleTailKeys = 127,
  kUndoKeyFootsteps = 129,
  kUndoUnkeyFootsteps = 130,
  kUndoLeaveFigureMode = 131,
  kUndoEnterFigureMode = 132,
  kUndoSwapMotionIn = 133,
  kUndoSwapMotionOut = 134,
  kUndoHeight = 135,
  kUndoBalance = 136,
  kUndoFootLengthRatio = 137,
  kUndoTailLinks = 138,
  kUndoSpineLinks = 139,
  kUndoNeckLinks = 140,
  kUndoLegLinks = 141,
  kUndoFingers = 142,
  kUndoToes = 143,
  kUndoArms = 144,
  kUndoGravity = 145,
  kUndoTrackParameters = 146,

  // Files.
  kMotionFiles = 102,
  kFigureFiles = 103,
  kFootstepFiles = 104,
  kWrongExtension = 105,
  kUseMotionExtension = 106,
  kUseFigureExtension = 128,
  kLoadedStepsInvalid = 107,
  kLoadFailed = 108,
  kSaveFailed = 109,
  kLoadedKeysOutsideSteps = 157,

  // Refusals to create or edit footsteps.
  kDoubleSupportTooLong = 110,
  kAwayFromUnkeyedSteps = 111,
  kStepOverlaps = 112,
  kSeriesStepOverlaps = 114,
  kPastedStepsDoNotFit = 116,
  kStepsAndKeysSelected = 117,
  kClipHasUnkeyedSteps = 118,
  kAirborneTooShort = 147,
  kStepBeforeFrameZero = 148,
  kDeleteDuringPaste = 149,
  kDeleteWithUnkeyedSteps = 150,
  kRetimingDisordersKeys = 151,

  // Refusals to set or delete keys.
  kKeyInFigureMode = 152,
  kKeyWithoutFootsteps = 153,
  kKeyBeforeFootsteps = 154,
  kKeyAfterFootsteps = 155,
  kKeyWithUnkeyedSteps = 156,
  kDeleteKeyWithUnkeyedSteps = 158,

  // The leg-state labels of the motion page.
  kLeftLabel = 160,
  kRightLabel = 161,
  kTouchLabel = 162,
  kPlantLabel = 163,
  kLiftLabel = 164,
  kTransLabel = 165,

  // Playback.
  kPlaybackTimerFailed = 190,
};

}  // namespace vantor::tav
