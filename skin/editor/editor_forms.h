// The forms of the editor, and the procedures of its children.

#pragma once

#include "host/ui/dialog.h"
#include "host/ui/dialog_event.h"

namespace vantor::carnelle {

enum class EditorForm {
  kWindow = 204,
  kView = 111,  ///< Twice: the section view and the profile view.
  kGroupPanel = 157,
  kSectionPanel = 169,
  kMusclePanel = 170,
  kSidePanel = 171,
  kNoMuscle = 181,
  kMakeMuscle = 182,
};

bool SidePanelProc(Dialog& panel, const DialogEvent& event);
bool BulgePanelProc(Dialog& panel, const DialogEvent& event);
bool SectionPanelProc(Dialog& panel, const DialogEvent& event);
bool MusclePanelProc(Dialog& panel, const DialogEvent& event);

}  // namespace vantor::carnelle
