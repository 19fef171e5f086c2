// Passes that revise the existing keys of both legs.

#pragma once

#include "host/geom/interval.h"

namespace vantor::tav {

struct FigureRecord;

/// Turns the foot to its footstep's heading in each key of [a, b] at which it is down.
void AutoOrientSupportFeet(FigureRecord& figure, TimeValue a, TimeValue b);

/// Bends the toes up in every key whose heel is raised.
void AutoRollToes(FigureRecord& figure);

/// Scales the reach of every key, for legs that have become `factor` times as long.
void AutoScaleLegKeys(FigureRecord& figure, float factor);

/// Solves every key again with the knee turned half round.
void AutoRebuildLegKeys(FigureRecord& figure);

/// Derives every key's swivel angle, which files do not hold.
void AutoStoreSwivelAngles(FigureRecord& figure);

}  // namespace vantor::tav
