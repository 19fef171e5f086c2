// Listings of tracks on standard output, for debugging.
#pragma once

#include "tav/motion/tracks/body_rot_path.h"
#include "tav/motion/tracks/timing_graph.h"

namespace vantor::tav {

void PrintTimingGraph(const TimingGraph& graph);
void PrintBodyRotPath(const BodyRotPath& path);

}  // namespace vantor::tav
