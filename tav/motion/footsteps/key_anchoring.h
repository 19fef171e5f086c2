// Keys that follow the footsteps in time.
//
// Anchoring records each key's time as a fraction of the phase that it lies in; after the contacts
// have moved, retiming puts the key at the same fraction of the same phase. Leg keys are anchored
// to their own leg's contacts and swings, all other keys to the figure's support phases.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

/// Anchors every point of a track's graph. Nothing without transitions.
void AnchorKeysToTransitions(const FootstepSequence& seq, TimingGraph& graph);

/// Moves every point back to its anchor. A point whose transition is gone stays where it is.
void RetimeKeysFromTransitions(const FootstepSequence& seq, TimingGraph& graph);

/// Where a tick lies in the life of one leg.
struct LegPhase {
  int contact = 0;
  AnchorKind kind{};
  TimeValue base = 0;  ///< Start of the stretch that holds the tick.
  TimeValue span = 0;
  float fraction = 0;  ///< 0 in a stretch of no length.
};

/// The contact or swing that holds `t`; `first` and `last` bound the stretches before and after all
/// contacts. All 0 for a leg without contacts.
LegPhase LegPhaseOfFrame(const FootstepSequence& seq, int leg, TimeValue t, TimeValue first,
                         TimeValue last);

/// Anchors the keys of each leg that has contacts.
void AnchorLegKeysToScores(const FootstepSequence& seq, FigureRecord& figure);

/// Moves the legs' keys back to their anchors. Keys after the last contact keep their distance
/// from it.
void RetimeLegKeysFromScores(const FootstepSequence& seq, FigureRecord& figure);

}  // namespace vantor::tav
