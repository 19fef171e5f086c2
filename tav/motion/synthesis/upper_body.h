// What the rest of the figure does while the legs walk: the arms swing against them, the spine
// sways over the supporting one, the head nods and the tail waves.
//
// Each is deliberately a little irregular, so that no two steps look the same.

#pragma once

#include <functional>

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"

namespace vantor::tav {

struct LimbRecord;

/// Appends a key to both arms if foot key `k` is an extreme of their swing: a touch-down in a walk,
/// a lift-off into a flight, or an end of the motion.
void AutoArmSwingKeys(const FootstepSequence& seq, FigureRecord& figure, int k);

/// Bends the wrist and curls the fingers by an amount that wanders with `n`.
void AutoVaryHand(LimbRecord& arm, int n);

/// Appends a key to the spine and the head if foot key `k` is the middle of a single support, a
/// two-footed take-off, the landing of a freeform span, or an end of the motion.
void AutoSpineHeadKeys(const FootstepSequence& seq, FigureRecord& figure, int k);

/// Adds to the tail's keys a slow wave that runs from root to tip for the whole motion, as strong
/// at each key as `amplitudeAt` says for its tick.
void SwingTail(FigureRecord& figure, const std::function<float(TimeValue)>& amplitudeAt);

/// `SwingTail`, starting with a flick and steady from then on.
void AutoSwingSecondChain(FigureRecord& figure);

}  // namespace vantor::tav
