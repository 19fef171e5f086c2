// Dragging the keys of a cross-section in the section view.
//
// Every step of a drag starts again from the ring as it was at the press, so dragging back restores
// it. A radial drag waits until the mouse has moved four pixels; after that each selected key's
// radius follows the mouse, kept within the view and the ring's range. A turn moves the selected
// keys round by whole points, and a key that would land on one that is not being dragged jumps on
// past it to the next free point.

#pragma once

#include "host/geom/bit_array.h"
#include "skin/deform/sections/cross_section.h"

namespace vantor::carnelle {

struct KeyDrag {
  CrossSection start;  ///< The ring at the press.
  BitArray selected;   ///< Its points that were selected then.
  float startRadius = 0;
  float startDegrees = 0;
  float radialApplied = 0;  ///< The radius change given to the keys so far.
};

/// The radius change `dR` (radius units) for keys of `ring` that `selected` names. `pixel` is one
/// pixel in radius units. False while the drag is too short to count.
bool DragRadially(CrossSection& ring, const BitArray& selected, float dR, float& applied,
                  float pixel);

/// Places the keys of `drag.start` on `ring` turned by `dA` degrees, and selects where the selected
/// ones went.
void TurnKeys(CrossSection& ring, BitArray& selection, const KeyDrag& drag, float dA);

}  // namespace vantor::carnelle
