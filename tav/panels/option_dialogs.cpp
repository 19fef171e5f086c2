/*
 * Opens two small dialogs: a modal one that just informs, and a modeless one whose check boxes
 * edit theMotionOptions directly. A table ties each box to its option, and the same table fills
 * the boxes and applies the clicks. A single pointer tracks the open options dialog, from its
 * Opened event to its Closed event.
 */
#include "tav/panels/option_dialogs.h"

#include <array>

#include "host/ui/toolkit.h"
#include "tav/motion/tracks/motion_options.h"
#include "tav/resources/strings.h"

namespace vantor::tav {
namespace {

constexpr int kStructureInfoDialog = 183;
constexpr int kMotionOptionsDialog = 167;
constexpr int kKeepHorizontalKeysBox = 1100;
constexpr int kKeepVerticalKeysBox = 1101;
constexpr int kKeepTurningKeysBox = 1102;
constexpr int kKeepRightLegKeysBox = 1103;
constexpr int kKeepLeftLegKeysBox = 1104;
constexpr int kKeepFreeformKeysBox = 1105;

struct OptionBox {
  int id;
  bool MotionOptions::*option;
};

// A new option needs an entry here and a box in the form; the code below takes both directions
// from this table.
constexpr auto kOptionBoxes = std::to_array<OptionBox>({
    {kKeepHorizontalKeysBox, &MotionOptions::KeepHorizontalKeys},
    {kKeepVerticalKeysBox, &MotionOptions::KeepVerticalKeys},
    {kKeepTurningKeysBox, &MotionOptions::KeepTurningKeys},
    {kKeepRightLegKeysBox, &MotionOptions::KeepRightLegKeys},
    {kKeepLeftLegKeysBox, &MotionOptions::KeepLeftLegKeys},
    {kKeepFreeformKeysBox, &MotionOptions::KeepFreeformKeys},
});

Dialog* optionsDialog = nullptr;

bool MotionOptionsProc(Dialog& dialog, const DialogEvent& event) {
  return Dispatch(
      event,
      [&](const Opened&) {
        optionsDialog = &dialog;
        for (const OptionBox& box : kOptionBoxes)
          dialog.Button(box.id).SetChecked(theMotionOptions.*box.option);
      },
      [&](const Command& command) {
        for (const OptionBox& box : kOptionBoxes) {
          // Written at once, so there is nothing left for OK to apply and no way to cancel.
          if (box.id == command.id) theMotionOptions.*box.option = command.checked;
        }
        return command.id != kOkButton;
      },
      [&](const Closed&) { optionsDialog = nullptr; });
}

}  // namespace

void RunStructureInfoDialog() {
  if (Resources()) GetToolkit()->RunModal({*Resources(), kStructureInfoDialog});
}

void OpenMotionOptionsDialog() {
  if (!Resources()) return;
  // At most one is tracked, so an open one is closed first, and the new one fills its boxes from
  // the current options.
  CloseMotionOptionsDialog();
  GetToolkit()->OpenModeless({*Resources(), kMotionOptionsDialog, MotionOptionsProc});
}

void CloseMotionOptionsDialog() {
  // The pointer is cleared by the Closed handler, not here.
  if (optionsDialog) optionsDialog->Close();
}

}  // namespace vantor::tav
