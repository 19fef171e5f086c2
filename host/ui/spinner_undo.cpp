/*
 * Routes spinner events to the hold: changes go through ApplyChange, which opens it, and endings
 * through EndGesture, which closes it. Between events the open hold is the one thing that carries
 * over.
 */
#include "host/ui/spinner_undo.h"

#include "host/scene/hold.h"

namespace vantor {
namespace {

void EndGesture(const SpinnerEdit& edit, bool accepted) {
  accepted ? theHold.Accept(edit.undoName) : theHold.Cancel();
  if (edit.finish) edit.finish();
}

void ApplyChange(const SpinnerEdit& edit, const SpinnerChanged& change) {
  if (change.first) {
    theHold.Begin();
    edit.record();
  }
  edit.apply(change);
  if (!change.dragging) EndGesture(edit, true);
}

}  // namespace

std::optional<int> SpinnerOf(const DialogEvent& event) {
  std::optional<int> id;
  Dispatch(
      event, [&](const SpinnerPressed& press) { id = press.id; },
      [&](const SpinnerChanged& change) { id = change.id; },
      [&](const SpinnerReleased& release) { id = release.id; });
  return id;
}

bool EditWithUndo(const DialogEvent& event, const SpinnerEdit& edit) {
  return Dispatch(
      event, [](const SpinnerPressed&) {},
      [&](const SpinnerChanged& change) {
        if (!(change.dragging && edit.onlyOnRelease)) ApplyChange(edit, change);
      },
      [&](const SpinnerReleased& release) {
        // No change means that no hold was opened, so there is none to accept or cancel.
        if (!release.changed) return;
        if (!edit.onlyOnRelease) return EndGesture(edit, release.accepted);
        // The fields left out keep their defaults, which must mean a first change outside a drag,
        // so that this one call opens and closes the hold.
        if (release.accepted) ApplyChange(edit, {release.id, release.value, release.intValue});
      });
}

}  // namespace vantor
