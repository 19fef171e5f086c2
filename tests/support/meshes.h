// Meshes for tests, as the OBJ text that a person would import.

#pragma once

#include <cmath>
#include <numbers>
#include <string>

#include "host/geom/point3.h"

namespace vantor {

/// OBJ text of a tube round the line from `start` to `end` (world points): rings of points, joined
/// by quads split in two.
inline std::string TubeObjText(Point3 start, Point3 end, float radius, int rings, int segments) {
  const Point3 axis = Normalize(end - start);
  const Point3 side =
      Normalize(Cross(axis, std::abs(axis.z) < 0.9f ? Point3{0, 0, 1} : Point3{1, 0, 0}));
  const Point3 up = Cross(side, axis);
  std::string text;
  for (int ring = 0; ring < rings; ++ring) {
    const Point3 centre = start + (end - start) * (static_cast<float>(ring) / (rings - 1));
    for (int k = 0; k < segments; ++k) {
      const float angle = 2 * std::numbers::pi_v<float> * k / segments;
      const Point3 p = centre + (up * std::cos(angle) - side * std::sin(angle)) * radius;
      // OBJ (x, y, z) is the world's (x, -z, y).
      text += "v " + std::to_string(p.x) + " " + std::to_string(p.z) + " " + std::to_string(-p.y) +
              "\n";
    }
  }
  for (int ring = 0; ring + 1 < rings; ++ring) {
    for (int k = 0; k < segments; ++k) {
      const int a = ring * segments + k + 1;
      const int b = ring * segments + (k + 1) % segments + 1;
      text += "f " + std::to_string(a) + " " + std::to_string(b) + " " +
              std::to_string(b + segments) + "\n";
      text += "f " + std::to_string(a) + " " + std::to_string(b + segments) + " " +
              std::to_string(a + segments) + "\n";
    }
  }
  return text;
}

}  // namespace vantor
