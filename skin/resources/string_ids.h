// The numbers of the plug-in's texts in its resource library.

#pragma once

namespace vantor::carnelle {

enum class StringId {
  kLinkLevel = 1,
  kPointLevel = 2,
  kPickRootPrompt = 71,

  // Titles of the pages, which also name the undo steps made on them.
  kProductName = 3,
  kDisplayPageTitle = 4,
  kLinkPageTitle = 5,
  kFalloffPageTitle = 6,
  kMusclePageTitle = 7,
  kVertexPageTitle = 8,
  kStatusPageTitle = 62,

  // Tool tips of the pages.
  kEditorTip = 9,
  kPickRootTip = 14,
  kAttachOptionsTip = 15,
  kAboutTip = 16,
  kReadSettingsTip = 17,
  kWriteSettingsTip = 18,
  kFlexiblePointsTip = 44,
  kRigidPointsTip = 45,
  kRootPointsTip = 46,
  kPointModeTip = 47,
  kLinkModeTip = 48,
  kTransformModeTip = 49,
  kReattachLinksTip = 50,

  // Tool tips of the cross-section editor, and the names of its undo steps.
  kSelectTool = 21,
  kRadialMoveTool = 22,
  kRotateTool = 23,
  kMoveTool = 24,
  kAddKeyTool = 25,
  kInsertKeyTool = 26,
  kDeletePoints = 27,
  kDiameterLineTool = 28,
  kMoveSectionTool = 29,
  kInsertSectionTool = 30,
  kDeleteSections = 31,
  kAlignGroupTool = 32,
  kNewGroup = 33,
  kDeleteGroups = 34,
  kPasteSections = 36,
  kCopySections = 37,
  kNextLink = 38,
  kPreviousLink = 39,
  kSectionEdit = 40,
  kPointEdit = 41,
  kMuscleEdit = 42,
  kEditorUndoLabel = 61,

  // The words of the editor's own settings file.
  kIniSection = 57,
  kIniPositionKey = 58,
  kIniSizeKey = 59,
  kIniAngleKey = 60,

  // Skin settings files.
  kSettingsFiles = 13,
  kUnequalSelections = 51,
  kMatchingCaption = 52,
  kCannotOpen = 53,
  kSettingsErrorCaption = 54,
  kNotASettingsFile = 55,
  kDamagedSettingsFile = 56,
  kCannotWrite = 70,

  // What the status page says in place of a link's name.
  kSelectingPoints = 63,
  kSeveralLinks = 65,
  kNoLinkSelected = 67,

  kLibraryDescription = 68,
  kCategory = 69,
};

}  // namespace vantor::carnelle
