// The page of a lamp: the smallest plug-in page that is worth having, and the example of
// docs/resources.md.
#pragma once

#include "host/ui/dialog.h"
#include "host/ui/resource_library.h"

namespace vantor::lamp {

enum FormId {
  kLampPage = 101,
  kShadeDialog,
  kBeamWindow,
  kBeamView,
  kSidePanel,
  kMisspeltForm = 199
};
enum StringId { kPageTitle = 1, kBrightnessUndoName };
enum ControlId { kLitButton = 1000, kShadeButton = 1001, kBrightnessSpinner = 1001 };
inline constexpr int kShortcutTable = 20;
inline constexpr int kSwitchCommand = 40001;

struct Lamp {
  float brightness = 1;
  bool lit = false;
};

const ResourceLibrary& Resources();

/// The page's user data is its `Lamp`.
bool LampPageProc(Dialog& page, const DialogEvent& event);

}  // namespace vantor::lamp
