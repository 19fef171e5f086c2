// The picture of the track view.
//
// Controllers draw with black outlines and black text, so the key area is lighter than the rest of
// the program.
#pragma once

#include "host/app/dialogs/image_surface.h"
#include "host/app/trackview/track_editor.h"

namespace vantor::app {

void PaintTrackView(const TrackEditor& editor, ImageSurface& surface);

}  // namespace vantor::app
