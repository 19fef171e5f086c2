// How far a deformed mesh has pulled apart: a test's measure of a skin that no longer follows.
#pragma once

#include <algorithm>
#include <vector>

#include "host/geom/mesh.h"
#include "host/geom/point3.h"

namespace vantor {

/// The longest that an edge of the mesh becomes, as a multiple of its length at rest. A point
/// left behind, or thrown out, stretches the edges round it many times over.
inline float WorstStretch(const Mesh& rest, const std::vector<Point3>& points) {
  float worst = 0;
  for (const Face& face : rest.faces) {
    for (int k = 0; k < 3; ++k) {
      const int a = face.v[k], b = face.v[(k + 1) % 3];
      worst = std::max(
          worst, Distance(points[a], points[b]) / Distance(rest.vertices[a], rest.vertices[b]));
    }
  }
  return worst;
}

}  // namespace vantor
