// Spinners that show and set a value of the selected links.

#pragma once

#include <functional>

#include "host/ui/controls.h"
#include "host/ui/dialog_event.h"
#include "skin/modifier/skin_mod.h"
#include "skin/resources/string_ids.h"

namespace vantor::carnelle {

/// Shows the current link's value: blank where the selected links differ, disabled without any.
void ShowSelectedValue(SpinnerControl& spinner, const SkinMod& skin,
                       const std::function<float(const Link&)>& valueOf);

/// The same for a switch, which always shows the current link's.
void ShowSelectedSwitch(ButtonControl& box, const SkinMod& skin,
                        const std::function<bool(const Link&)>& isOn);

struct LinkEdit {
  StringId undoName;
  std::function<void()> record;
  /// Calls one of the tree's setters.
  std::function<void(musc& tree, float value, EditMode mode, int current)> set;
  std::function<void()> finish = {};
};

/// Makes one undo step of a typed value or a drag, while the skin follows.
bool EditLinks(SkinMod& skin, const DialogEvent& event, const LinkEdit& edit);

}  // namespace vantor::carnelle
