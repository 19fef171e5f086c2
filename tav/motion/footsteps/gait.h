// From two legs' contacts to the gait of the whole figure.
//
// The scores are merged into transitions, one wherever the set of supporting legs changes. Each
// transition gives two foot keys, at its start and in its middle, which say whether each foot is
// touching down, planted, lifting or swinging. Motion is generated at the foot keys.

#pragma once

#include <array>

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"

namespace vantor::tav {

/// Rebuilds the transitions, their gait states and the foot keys. Nothing without footsteps.
void FootComputeGait(FootstepSequence& seq);

/// Rebuilds the transitions. The last one is always the final lift-off.
void FootBuildTransitions(FootstepSequence& seq);

/// Marks each flight and the phases on either side of it, except a flight among the first two
/// transitions or at the last.
void FootMarkGaitStates(FootstepSequence& seq);

/// Rebuilds the foot keys from the transitions. The figure stands at the first and the last key.
void FootBuildFeetKeys(FootstepSequence& seq);

/// Sets each footstep's body heading: its own while it carries the body alone, the mean of the two
/// while both feet are down, whichever comes last.
void FootComputeBodyHeadings(FootstepSequence& seq);

/// Remembers the transitions for `FootTransitionsUnchanged`.
void FootSaveTransitions(FootstepSequence& seq);

/// Whether the support phases follow each other as they did when saved, whatever their timing.
bool FootTransitionsUnchanged(const FootstepSequence& seq);

/// Whether foot key `k` is the first or the last.
bool IsEndFootKey(const FootstepSequence& seq, int k);

/// Whether foot key `k` lies in the ticks [a, b].
bool FootKeyInRange(const FootstepSequence& seq, int k, TimeValue a, TimeValue b);

/// The leg's contact at a foot key, held to its score in case the keys predate an edit; -1 when the
/// leg has none.
int FootKeyContact(const FootstepSequence& seq, const FootKey& key, int leg);

/// The footstep of the leg's contact at a foot key; the other leg's when it has no contacts.
int FootKeyStep(const FootstepSequence& seq, const FootKey& key, int leg);

/// The leg's contact and footstep at the first foot key at or after `t`, and the support that leads
/// up to it. All 0 for a leg without contacts or a sequence without foot keys.
void FootKeyLegAt(const FootstepSequence& seq, TimeValue t, int leg, int& contact, int& footstep,
                  SupportCode& code);

/// `FootKeyLegAt` for both legs at once.
void FootKeyAt(const FootstepSequence& seq, TimeValue t, std::array<int, 2>& contacts,
               std::array<int, 2>& footsteps, SupportCode& code);

}  // namespace vantor::tav
