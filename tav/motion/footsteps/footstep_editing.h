// Adding, removing and reordering footsteps, and timing a new one.
//
// Each edit keeps the sequence and the two scores pointing at each other. A footstep takes its
// tilt, its keyed bit and its freeform mark along when an insertion or deletion moves it. The
// caller rebuilds the placement matrices and the motion afterwards.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/math/vec4.h"

namespace vantor::tav {

enum class GaitType : int { kWalk = 1, kRun = 2, kJump = 3 };

/// Inserts an unkeyed, unmarked footstep before sequence position `pos`; the selections stay by
/// position. False, with nothing changed, for a position or a leg that does not exist.
bool FootInsertStep(FootstepSequence& seq, int pos, int leg, TimeValue time, TimeValue dur,
                    Vec4 loc, float dir);

/// Removes a footstep and its contact. False when there is none at `pos`.
bool FootDeleteStep(FootstepSequence& seq, int pos);

/// Removes the last footstep, if there is one.
void FootDropLast(FootstepSequence& seq);

/// Exchanges two footsteps in sequence order. Each keeps its contact; freeform marks stay by
/// position. Nothing happens unless both exist.
void FootSwapSteps(FootstepSequence& seq, int i, int j);

/// Clears the freeform mark of the footstep before `pos` that lifts last: the flight that followed
/// it is no longer the same.
void FootClearFreeformBefore(FootstepSequence& seq, int pos);

/// Makes the figure's footsteps a pair standing `halfSpacing` to either side of (x, y, z), from
/// tick 0 for five frames, and records the figure's proportions. Footstep 0 is the left foot when
/// `firstLeg` is 0, else the right.
void FootCreateStandingPair(FigureRecord& figure, float x, float y, float z, float dir,
                            float halfSpacing, int firstLeg);

/// What `FootNewStepStart` answers when there is no footstep to follow.
inline constexpr TimeValue kNoStepToFollow = -1;

/// When a footstep of `leg`, lasting `dur` and about to be inserted at `pos`, should touch down.
/// `gap` is the flight of a run or jump, `overlap` the double support of a walk. With `adjustOther`
/// a walk lengthens the other foot's unkeyed contact so that it carries the step. `newJump` starts
/// a new flight where the foot could have landed beside the other.
TimeValue FootNewStepStart(FootstepSequence& seq, int pos, int leg, GaitType gait, TimeValue gap,
                           TimeValue dur, TimeValue overlap, bool adjustOther, bool newJump);

}  // namespace vantor::tav
