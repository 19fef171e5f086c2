// Passes and checks that no generation runs at present: alternatives to those in use, kept for
// experiments with the gait.

#pragma once

#include "host/geom/interval.h"
#include "tav/motion/footsteps/footstep_sequence.h"

namespace vantor::tav {

/// Sets anew, from the evaluated posture, every arm and leg key that is bound to an object.
void AutoRekeyMarkedLimbKeys(FigureRecord& figure);

/// `AutoInsertBodyKeys` for foot key `k`, appending.
void AutoAppendBodyKeys(const FootstepSequence& seq, FigureRecord& figure, int k);

/// Reports on standard output each inner contact between two flights whose ends differ more in
/// height than a bounce at their speeds can bridge.
void AutoCheckGroundImpulse(const FigureRecord& figure);

/// Sets each low inner swing key to a multiple of the height at which its foot would touch.
void AutoRaiseTransKeys(FigureRecord& figure);

/// Makes the swing keys of the ticks [a, b] plain blends of their lift and touch keys.
void AutoBlendTransKeys(FigureRecord& figure, TimeValue a, TimeValue b);

/// Puts the figure-space end of every key whose foot is down on its footstep.
void AutoSnapSupportKeys(FigureRecord& figure);

/// Adds a key after the middle of each forward walking contact, which keeps the heel down longer.
void AutoInsertPlantKeys(FigureRecord& figure);

/// Swings the tail the harder the faster the body moves.
void AutoSwingTailOld(FigureRecord& figure);

/// The smaller of `a` and `b`, into `out`.
void AirSmallerInt(int a, int b, int& out);
void AirSmallerFloat(float a, float b, float& out);

/// `AirBounceExponent`, but never below the least one.
float AirExponentFloor(float depth, float speed, TimeValue ticks);

/// `AirBounceExponentLow` for a contact of `duration` ticks that is split in the middle.
bool AirBounceSplitLow(float landingSpeed, float takeoffSpeed, float drop, float depth,
                       TimeValue duration);

}  // namespace vantor::tav
