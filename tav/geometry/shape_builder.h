// Collects the vertices and faces of a generated shape.
#pragma once

#include <array>
#include <span>

#include "host/geom/mesh.h"
#include "host/geom/point3.h"

namespace vantor::tav {

/// Corners are given anticlockwise as seen from outside; `group` is a smoothing group's bit number.
class ShapeBuilder {
 public:
  /// Appends a vertex and returns its index.
  int AddVertex(const Point3& position);
  int VertexCount() const { return static_cast<int>(mesh_.vertices.size()); }

  void AddTriangle(std::array<int, 3> corners, int group,
                   std::array<bool, 3> visibleEdges = {true, true, true});

  /// Two triangles, with the diagonal from the first corner to the third hidden.
  void AddQuad(std::array<int, 4> corners, int group);

  /// The six sides of the eight vertices from `first` on, in smoothing groups from `firstGroup` on.
  /// The first four are one side, and each of the others faces the one four before it.
  void AddBlock(int first, int firstGroup, bool insideOut);

  /// Reverses the winding of every face.
  void TurnInsideOut();

  /// Reflects the shape in the plane z = 0, keeping its outside out.
  void MirrorInZ();

  const Mesh& GetMesh() const { return mesh_; }

 private:
  bool HasVertices(std::span<const int> corners) const;

  Mesh mesh_;
};

}  // namespace vantor::tav
