// The scene as the track view lists it: a row for each node's controller and for each track below
// that, in the order of the hierarchy.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "host/scene/scene.h"

namespace vantor::app {

/// Names tracks by address. They may have died since, so nothing is ever read through it.
using TrackSet = std::set<const void*>;

struct TrackRow {
  Node* node = nullptr;
  Control* track = nullptr;
  std::string name;
  int depth = 0;
  bool hasChildren = false;
  bool visible = true;  ///< False below a collapsed row.
};

/// A node whose track is secondary has no row; its children stand in its place.
std::vector<TrackRow> ListTracks(const Scene& scene, const TrackSet& collapsed);

}  // namespace vantor::app
