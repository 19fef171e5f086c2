// Times in files: the timing graph of a track, and the ground contacts of a leg.
//
// Before `kVersionWithTicks` both counted frames; the readers always give ticks.
#pragma once

#include "host/geom/interval.h"
#include "tav/motion/files/motion_stream.h"
#include "tav/motion/footsteps/leg_score.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

/// Some fifteen hours. A time farther from zero fails the load: sums of times must not overflow.
inline constexpr TimeValue kLatestStoredTime = 1 << 28;

/// The handles are stored, but the reader computes them anew. Of a key's marks only the lock and
/// the step fraction are stored.
void ReadTimingGraph(TimingGraph& graph, MotionStream& stream);
void WriteTimingGraph(const TimingGraph& graph, MotionStream& stream);

/// Converts a graph that counts in frames of `kNominalTicksPerFrame`.
void GraphFramesToTicks(TimingGraph& graph);

/// Whether the contacts name real footsteps is for `FootScoresConsistent` to say.
void ReadLegScore(LegScore& score, MotionStream& stream);
void WriteLegScore(const LegScore& score, MotionStream& stream);

/// Returns the contact's end.
TimeValue ReadFootstepInterval(FootstepInterval& contact, MotionStream& stream);

}  // namespace vantor::tav
