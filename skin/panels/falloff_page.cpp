// The falloff page: how far into a link the creases at its two joints reach.

#include "host/ui/spinner_undo.h"
#include "skin/panels/link_spinners.h"
#include "skin/panels/pages.h"
#include "skin/undo/link_restore.h"

namespace vantor::carnelle {
namespace {

constexpr int kStartCreaseCheck = 1122;
constexpr int kEndCreaseCheck = 1123;

// Names the one falloff value that a spinner edits, by joint and slot, so that a single handler
// can serve all the rows below.
struct FalloffSpinner {
  int id;
  LinkEnd end;
  FalloffSlot slot;
};

constexpr int kStartRangeStartSpinner = 1059;
constexpr int kStartRangeEndSpinner = 1053;
constexpr int kStartBiasSpinner = 1054;
constexpr int kEndRangeStartSpinner = 1061;
constexpr int kEndRangeEndSpinner = 1056;
constexpr int kEndBiasSpinner = 1057;

constexpr FalloffSpinner kSpinners[] = {
    {kStartRangeStartSpinner, kLinkStart, FalloffSlot::kRangeStart},
    {kStartRangeEndSpinner, kLinkStart, FalloffSlot::kRangeEnd},
    {kStartBiasSpinner, kLinkStart, FalloffSlot::kBias},
    {kEndRangeStartSpinner, kLinkEnd, FalloffSlot::kRangeStart},
    {kEndRangeEndSpinner, kLinkEnd, FalloffSlot::kRangeEnd},
    {kEndBiasSpinner, kLinkEnd, FalloffSlot::kBias},
};

/// A bound that passes the other one takes it along.
void KeepRangeOrdered(musc& tree, const FalloffSpinner& moved, float value) {
  // Only the two range slots may come here; `EditFalloff` returns early for the bias, which has no
  // opposite bound.
  const FalloffSlot other =
      moved.slot == FalloffSlot::kRangeStart ? FalloffSlot::kRangeEnd : FalloffSlot::kRangeStart;
  for (const Link* link : tree.table) {
    const Falloff& falloff = link->falloff[moved.end];
    // The new value is already in the links, so a range out of order shows that the moved bound
    // has passed the other. With a range of 0.2 to 0.6 and the start moved to 0.8, the end becomes
    // 0.8 too.
    if (tree.is_selected(link->tableIndex) && falloff.start > falloff.end) {
      // `kCurrent` with the link's own index confines the correction to this link; other selected
      // links may still have their bounds in order.
      tree.set_falloff(value, EditMode::kCurrent, link->tableIndex, moved.end, other);
    }
  }
}

bool EditFalloff(Dialog& page, SkinMod& skin, const FalloffSpinner& spinner,
                 const DialogEvent& event) {
  const auto set = [&](musc& tree, float value, EditMode mode, int current) {
    tree.set_falloff(value, mode, current, spinner.end, spinner.slot);
    if (spinner.slot == FalloffSlot::kBias) return;
    KeepRangeOrdered(tree, spinner, value);
    // The opposite bound may have moved as well, so its spinner has to be brought up to date.
    ShowFalloffValues(page, skin);
  };
  // Passed on as a function, so that `EditLinks` decides when the undo record is made.
  const auto record = [&] { PutRecord<FalloffRestore>(skin); };
  return EditLinks(skin, event, {StringId::kFalloffPageTitle, record, set});
}

}  // namespace

// Also called after a range edit, so it must only display values and never change a link.
void ShowFalloffValues(Dialog& page, const SkinMod& skin) {
  for (const FalloffSpinner& spinner : kSpinners) {
    ShowSelectedValue(page.Spinner(spinner.id), skin, [&](const Link& link) {
      return link.FalloffValue(spinner.end, spinner.slot);
    });
  }
  ShowSelectedSwitch(page.Button(kStartCreaseCheck), skin,
                     [](const Link& link) { return link.startPlane.enabled; });
  ShowSelectedSwitch(page.Button(kEndCreaseCheck), skin,
                     [](const Link& link) { return link.endPlane.enabled; });
}

bool FalloffPageProc(Dialog& page, SkinMod& skin, const DialogEvent& event) {
  // Spinner events are taken out first, whatever their type; an event that belongs to none of
  // these spinners goes on to the dispatch below.
  for (const FalloffSpinner& spinner : kSpinners) {
    if (SpinnerOf(event) == spinner.id) return EditFalloff(page, skin, spinner, event);
  }
  return Dispatch(
      event, [&](const Opened&) { ShowFalloffValues(page, skin); },
      [&](const Command& command) {
        // Any command other than the start check box counts as the end one, so a further button on
        // this page would need a test of its own.
        const LinkEnd end = command.id == kStartCreaseCheck ? kLinkStart : kLinkEnd;
        skin.SetSelectedFalloffFlag(end, command.checked);
      });
}

}  // namespace vantor::carnelle
