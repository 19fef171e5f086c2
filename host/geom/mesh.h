// A surface of triangles over shared vertices.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/geom/box3.h"
#include "host/geom/matrix3.h"
#include "host/geom/point3.h"

namespace vantor {

struct Face {
  /// Vertex indices, counter-clockwise as seen from outside.
  std::array<int, 3> v{};
  /// Edge i runs from v[i] to the next corner. The diagonals of a polygon are not drawn.
  std::array<bool, 3> edgeVisible{true, true, true};
  /// Neighbours that share a bit are shaded as one smooth surface; 0 is a flat facet.
  std::uint32_t smoothingGroups = 0;

  friend bool operator==(const Face&, const Face&) = default;
};

struct RayHit {
  float distance = 0;  ///< In lengths of the ray's direction.
  Point3 normal;
};

struct Mesh {
  std::vector<Point3> vertices;
  std::vector<Face> faces;

  /// Adds the triangles (a, b, c) and (c, d, a), with the diagonal hidden.
  void AddQuad(int a, int b, int c, int d, std::uint32_t smoothingGroups);

  /// Adds a convex polygon as a fan about its first corner, with only its outline visible.
  void AddPolygon(std::span<const int> corners, std::uint32_t smoothingGroups);

  /// Outward, and as long as twice the face's area.
  Point3 AreaNormal(const Face& face) const;

  /// Around the vertices after they are transformed.
  Box3 Bounds(const Matrix3& transform = {}) const;

  /// Where the ray first meets a face, from either side.
  std::optional<RayHit> IntersectRay(const Ray& ray) const;

  friend bool operator==(const Mesh&, const Mesh&) = default;
};

}  // namespace vantor
