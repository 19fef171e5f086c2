// Selecting keys in the track view. Each change is an undo step of its own, so that restoring the
// hold during the drag that follows does not take it back.
#pragma once

#include "host/app/trackview/track_editor.h"
#include "host/geom/pixels.h"
#include "host/ui/command_mode.h"

namespace vantor::app {

enum class KeyClick { kMissed, kSelected, kDeselected };

/// Selects the key at `point` alone, unless it is selected already; Ctrl toggles it, Alt deselects.
KeyClick ClickKey(TrackEditor& editor, const PlacedRow& row, IPoint2 point, ModifierKeys keys);

/// Selects the keys in `box` alone; Ctrl adds them, Alt deselects them. A box as small as a click
/// holds none.
void SelectKeysIn(TrackEditor& editor, const Rect& box, ModifierKeys keys);

/// The box that tracks take for a click at `point`.
Rect ClickBox(IPoint2 point);

}  // namespace vantor::app
