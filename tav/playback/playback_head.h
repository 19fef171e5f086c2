// The head of the playback's wire figure: a small polyhedron in the head's link frame, from the
// chin and neck at x = 0 to the crown at x = 1, deepest along y, which faces forward.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "tav/motion/math/vec4.h"

namespace vantor::tav {

struct PlaybackHead {
  static constexpr int kVertices = 33;
  static constexpr int kPolygons = 38;

  std::array<Vec4, kVertices> vertices;
  /// Each polygon as its vertex count followed by its vertices, wound anticlockwise as seen from
  /// outside.
  std::vector<int> polygons;

  /// The polygons one by one, without their counts.
  std::vector<std::span<const int>> Polygons() const;
};

const PlaybackHead& ThePlaybackHead();

}  // namespace vantor::tav
