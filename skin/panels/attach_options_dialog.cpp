// The dialog that asks which steps of attaching are to be done again.

#include "host/ui/toolkit.h"
#include "skin/modifier/skin_mod.h"
#include "skin/panels/pages.h"
#include "skin/resources/strings.h"

namespace vantor::carnelle {
namespace {

constexpr int kAttachOptionsDialog = 165;

struct OptionCheck {
  int id;
  AttachOption option;
  bool needsMeasuring = false;  ///< The step would leave the points' coordinates out of date.
};

constexpr int kInitLinksCheck = 1060;
constexpr int kResetLinkParamsCheck = 1061;
constexpr int kRebuildSectionsCheck = 1062;
constexpr int kAttachPointsCheck = 1063;
constexpr int kReattachPointsCheck = 1064;
constexpr int kInitExtraCheck = 1065;

// Both `SetOption` and the dialog procedure walk this table, so a new check box needs only its row
// here, with `needsMeasuring` set if its step makes the points' coordinates stale.
constexpr OptionCheck kChecks[] = {
    {kInitLinksCheck, AttachOption::kInitLinks, true},
    {kResetLinkParamsCheck, AttachOption::kResetLinkParams},
    {kRebuildSectionsCheck, AttachOption::kRebuildSections},
    {kAttachPointsCheck, AttachOption::kAttachPoints, true},
    {kReattachPointsCheck, AttachOption::kReattachPoints},
    {kInitExtraCheck, AttachOption::kInitExtra},
};

// Keeps one rule: a step that needs measuring is never on without `kReattachPoints`. Ticking
// `kInitLinks` from an empty set gives 0x21, both flags. Unticking `kReattachPoints` from the
// default 0x30 clears `kAttachPoints` as well and leaves 0.
void SetOption(Flags<AttachOption>& options, const OptionCheck& clicked, bool on) {
  options.Set(clicked.option, on);
  if (on && clicked.needsMeasuring) options.Set(AttachOption::kReattachPoints);
  if (on || clicked.option != AttachOption::kReattachPoints) return;
  for (const OptionCheck& check : kChecks) {
    if (check.needsMeasuring) options.Clear(check.option);
  }
}

bool AttachOptionsDialogProc(Dialog& dialog, const DialogEvent& event) {
  // These are the working flags of `RunAttachOptions`, not the modifier's own.
  auto& options = *dialog.UserData<Flags<AttachOption>>();
  const auto show = [&] {
    for (const OptionCheck& check : kChecks)
      dialog.Button(check.id).SetChecked(options.Has(check.option));
  };
  return Dispatch(
      event, [&](const Opened&) { show(); },
      [&](const Command& command) {
        for (const OptionCheck& check : kChecks) {
          if (command.id == check.id) SetOption(options, check, command.checked);
        }
        // One click can change several options, so every box is shown again and not just the one
        // clicked.
        show();
        return command.id != kOkButton;
      });
}

}  // namespace

DialogResult RunAttachOptions(SkinMod& skin) {
  // The dialog edits a copy, so that cancelling leaves the modifier's options as they were.
  Flags<AttachOption> options = skin.attachOptions;
  // This step starts unticked each time, even if it was chosen before; the stored flag changes
  // only on OK.
  options.Clear(AttachOption::kInitExtra);
  const DialogResult result = GetToolkit()->RunModal(
      {*Resources(), kAttachOptionsDialog, AttachOptionsDialogProc, &options});
  // Nothing is attached here: the choice is only stored, and the result tells the caller whether
  // it was confirmed.
  if (result == DialogResult::kOk) skin.attachOptions = options;
  return result;
}

}  // namespace vantor::carnelle
