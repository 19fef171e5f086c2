// Makes one undo step of a typed value or of a whole spinner drag.
//
// The hold opens at the first change and is accepted at the release; a dropped drag cancels it, and
// a press that changes nothing leaves no step. The events say where in a gesture they stand, so a
// page keeps no state for this:
//
//   if (const auto id = SpinnerOf(event)) {
//     return EditWithUndo(event, {.undoName = NameOf(*id),
//                                 .record = [&] { theHold.Put(SnapshotOf(lamp)); },
//                                 .apply = [&](const SpinnerChanged& to) { lamp.Set(to); }});
//   }
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "host/ui/dialog_event.h"

namespace vantor {

struct SpinnerEdit {
  std::string undoName;
  /// Puts the restore record: once a gesture, inside the hold, before the first change.
  std::function<void()> record;
  std::function<void(const SpinnerChanged&)> apply;
  /// After the hold has been accepted or cancelled: the place for a full redraw. May be empty.
  std::function<void()> finish = {};
  /// For a change too slow to follow the mouse: a drag is applied once, like a typed value.
  bool onlyOnRelease = false;
};

/// The spinner that was pressed, changed or released; nothing for any other event.
std::optional<int> SpinnerOf(const DialogEvent& event);

/// Takes `edit` through one event; returns whether that was a spinner's.
bool EditWithUndo(const DialogEvent& event, const SpinnerEdit& edit);

}  // namespace vantor
