// What a press in the track view begins, by where it falls and by the tool.
//
// A drag that edits restores the hold before each step and sends the whole change since the press,
// so rounding never accumulates and a dropped drag leaves nothing behind. Times move by whole
// frames.
#pragma once

#include <functional>

#include "host/app/trackview/track_editor.h"
#include "host/geom/pixels.h"
#include "host/ui/command_mode.h"

namespace vantor::app {

/// The rest of a press. Either part may do nothing.
struct Gesture {
  std::function<void(IPoint2)> move = [](IPoint2) {};
  std::function<void(bool accepted)> finish = [](bool) {};
};

/// Does what the press itself does, such as selecting.
Gesture BeginGesture(TrackEditor& editor, IPoint2 point, ModifierKeys keys);

}  // namespace vantor::app
