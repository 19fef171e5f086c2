// The state of an editing session. The host edits one figure at a time, so all figures share it.
#pragma once

#include <optional>
#include <vector>

#include "tav/master/axis_permissions.h"
#include "tav/master/part_links.h"
#include "tav/motion/limbs/side.h"

namespace vantor {
class Interface;
}

namespace vantor::tav {

class FigureMaster;

/// The set of pages that a controller, or a selection, is edited with.
enum class PageKind { kNone = 0, kBodyParts = 1, kFootsteps = 2 };

/// The tracks that the Body node stands for, which follow from the tool in use.
enum class BodyTracks { kNone = 0, kHorizontal = 1, kVertical = 2, kTurning = 3, kPosition = 4 };

std::vector<BodyPart> TracksOf(BodyTracks tracks);

struct PanelState {
  /// Set exactly while a master's pages are shown.
  Interface* PanelInterface = nullptr;

  /// Whoever is about to change the selection may say which pages go and which come.
  std::optional<PageKind> PendingOpenKind;
  std::optional<PageKind> PendingCloseKind;

  /// `TimeChanged` is to look at the selection again and rewrite every field.
  bool ForcedRefresh = false;

  BodyTracks BodySubTrack = BodyTracks::kNone;
  AxisPermissions axisPermissions = kUnrestricted;

  /// The track view moved keys, or was refused; the end of its drag has to check.
  bool KeysMovedPending = false;
};

/// Whether a footstep can go where it is about to be placed.
enum class PlacementCheck {
  kFits = 1,
  kDoubleSupportTooLong = -1,
  kNothingToFollow = -2,
  kAwayFromUnkeyedSteps = -3,
  kOverlaps = -4,
  kBeforeFrameZero = -5,
};

struct FootstepEditState {
  // Laying footsteps.
  int NextStepLeg = kRight;
  int StepInsertPosition = 0;
  bool insertAtCurrentTime = false;  ///< The next footstep placed starts at the slider's time.
  PlacementCheck PendingPlaceWarning = PlacementCheck::kFits;  ///< Shown when the mode has ended.

  // The footstep clipboard.
  bool footstepsCopied = false;
  /// The figure that shows the clipboard's motion in place of its own, if any.
  const FigureMaster* MotionSwapped = nullptr;
  /// The figure's footstep on which the footprints being pasted would be dropped.
  std::optional<int> PasteTargetStep;
  /// A paste has just ended, and its footprints have yet to be wiped from the viewports.
  bool PasteBoundsPending = false;
};

/// Which links of `PostureClipFigure` were copied.
struct PostureClipboard {
  LinkTable<bool> PostureCopyMarks;
  bool PostureCopied = false;
};

inline PanelState thePanelState;
inline FootstepEditState theFootstepEditState;
inline PostureClipboard thePostureClipboard;

inline bool PanelsOpen() { return thePanelState.PanelInterface != nullptr; }

}  // namespace vantor::tav
