// All that the master, its controllers and the creation mode ask of the roll-up pages.
//
// The model decides what makes sense, and the pages know where it is shown. Each call does nothing
// while the page that it is about is not there.
#pragma once

namespace vantor::tav {

class FigureMaster;

enum class PanelControl {
  // The keyframing page.
  kSetKey,
  kDeleteKey,
  kPastePosture,  ///< Both buttons: for the same side and for the opposite one.
  // The motion page.
  kMoveOption,
  // The footstep creation page.
  kAppendFootsteps,
  kInsertFootsteps,
  kMultipleFootsteps,
  // The footstep operations page.
  kKeyFootsteps,
  kUnkeyFootsteps,
  kDeleteFootsteps,
  kCopyFootsteps,
  kPasteFootsteps,
  kBendAndScale,  ///< Both spinners.
};

void EnablePanelControl(PanelControl control, bool enable);

/// The master whose pages are shown; null when there is none.
FigureMaster* EditedMaster();

bool CreationPageShown();
/// Whether one of the two buttons that place footsteps by clicking is down.
bool PlacingFootsteps();

/// On the creation page: the height of the figure being dragged out, and the name of the one built.
void ShowCreationHeight(float height);
void ShowFigureName(const FigureMaster& master);

/// On the motion page.
void ShowGravity(const FigureMaster& master);

/// Shows the figure and the settings anew on every page: values, checks, images and the legs'
/// states. What is enabled is left to the master.
void RefillPages(FigureMaster& master);

/// The master is being destroyed; no page, mode or playback may keep it.
void ForgetMaster(const FigureMaster& master);

}  // namespace vantor::tav
