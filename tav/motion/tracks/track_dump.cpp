/*
 * Prints a timing graph, or a body rotation track as its graph followed by its keys, without
 * changing either.
 */
#include "tav/motion/tracks/track_dump.h"

#include <cstdio>

namespace vantor::tav {

void PrintTimingGraph(const TimingGraph& graph) {
  std::printf("GRAPH SHOW:\n");
  for (int i = 0; i < graph.Count(); ++i) {
    // Point() is used so that the u and handles shown are those in force, even while a renumbering
    // is pending.
    const GraphPoint point = graph.Point(i);
    std::printf("%d. frame:%d u: %f prv: %f %f nxt: %f %f", i, point.frame, point.u, point.prv.x,
                point.prv.y, point.nxt.x, point.nxt.y);
  }
}

void PrintBodyRotPath(const BodyRotPath& path) {
  std::printf("BODY GRAPH\n");
  PrintTimingGraph(path.graph);
  std::printf("BODY KEYS\n");
  for (int i = 0; i < path.Count(); ++i) {
    const BodyRotKey& key = path.keys[i];
    // The cast gives printf the int that `%d` reads.
    std::printf("%d.state = %d\n", i, static_cast<int>(key.state));
    std::printf("%d.freeform = %d\n", i, key.freeform);
    std::printf("%d.rot =  (%f,%f,%f,%f)\n", i, key.rot.x, key.rot.y, key.rot.z, key.rot.w);
    std::printf("%d.quat = (%f,%f,%f,%f)\n", i, key.quat.x, key.quat.y, key.quat.z, key.quat.w);
  }
}

}  // namespace vantor::tav
