// The legs at the moments at which a foot touches down, carries the body or lifts.

#pragma once

#include <array>

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

/// Keys arms, spine and head over the whole motion, and the legs and the Body Vertical track at the
/// selected foot keys of the ticks [a, b]. The body's path must exist.
void AniLegKeysFromFootKeys(const FootstepSequence& seq, FigureRecord& figure, TimeValue a,
                            TimeValue b);

/// Whether foot key `k` gets leg keys: the first and the last always; in [a, b] and outside
/// freeform spans, those where a foot touches or lifts, and the middle of a walk's single support.
bool FootKeySelected(const FootstepSequence& seq, int k, TimeValue a, TimeValue b);

/// Puts each foot's figure-space end on its footstep at foot key `k`, a swinging foot on its way to
/// the next. Gives each leg's footstep, the one after it, and that one's position. A leg without
/// contacts takes the other leg's.
void FootKeyContacts(const FootstepSequence& seq, FigureRecord& figure, int k,
                     std::array<int, 2>& current, std::array<int, 2>& next,
                     std::array<Vec4, 2>& nextLoc);

/// Gives the leg its state at foot key `k`; in a swing, lifts its end halfway to `nextLoc`.
void AutoPlaceSwingFoot(const FootstepSequence& seq, FigureRecord& figure, int k, int leg,
                        const Vec4& nextLoc, GaitState gait);

/// Raises the trailing leg's heel until the leg reaches it with `scale` of its length.
void AutoLegExtension(FigureRecord& figure, int leg, TimeValue t, float scale);

}  // namespace vantor::tav
