/*
 * Runs the page of a lamp, whose state lives in the Lamp that the page carries as user data.
 * Events arrive in LampPageProc(), which gives spinner changes to the undoable edit and lets the
 * rest open the page or run a command. Commands change the lamp first and then show it again, so
 * the controls follow the data.
 */
#include "tests/host/app/lamp/lamp_page.h"

#include <utility>

#include "host/scene/hold.h"
#include "host/ui/spinner_undo.h"
#include "host/ui/toolkit.h"

namespace vantor::lamp {
namespace {

constexpr char kLibraryFile[] = "lamprc.str";

void ShowLamp(Dialog& page, const Lamp& lamp) {
  page.Spinner(kBrightnessSpinner).SetValue(lamp.brightness);
  page.Button(kLitButton).SetChecked(lamp.lit);
}

SpinnerEdit BrightnessEdit(Lamp& lamp) {
  // Swaps the old brightness back and returns the current one, so it serves undo and redo alike.
  const auto exchange = [&lamp](float value) { return std::exchange(lamp.brightness, value); };
  return {.undoName = Resources().String(kBrightnessUndoName),
          .record = [&lamp, exchange] { HoldValue(lamp.brightness, exchange); },
          .apply = [&lamp](const SpinnerChanged& change) { lamp.brightness = change.value; }};
}

void RunCommand(Dialog& page, Lamp& lamp, const Command& command) {
  if (command.id == kLitButton || command.id == kSwitchCommand) lamp.lit = !lamp.lit;
  if (command.id == kShadeButton) GetToolkit()->RunModal({Resources(), kShadeDialog});
  ShowLamp(page, lamp);
}

}  // namespace

const ResourceLibrary& Resources() {
  static const auto library = OpenResourceLibrary(kLibraryFile, kLibraryFile);
  return *library;
}

bool LampPageProc(Dialog& page, const DialogEvent& event) {
  Lamp& lamp = *page.UserData<Lamp>();
  // The spinner shares the number 1001 with kShadeButton, so its events must be taken out before
  // any command id is compared.
  if (SpinnerOf(event) == kBrightnessSpinner) return EditWithUndo(event, BrightnessEdit(lamp));
  return Dispatch(
      event,
      [&](const Opened&) {
        page.AddShortcuts(kShortcutTable);
        ShowLamp(page, lamp);
      },
      [&](const Command& command) { RunCommand(page, lamp, command); });
}

}  // namespace vantor::lamp
