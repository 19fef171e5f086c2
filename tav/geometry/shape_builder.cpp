/*
 * Keeps the mesh under construction and checks each face's corners against the vertices added so
 * far, so vertices must come before the faces that use them. Blocks are made of quads, and
 * mirroring ends by turning the faces round again.
 */
#include "tav/geometry/shape_builder.h"

#include <algorithm>
#include <utility>

#include "host/geom/assertion.h"

namespace vantor::tav {
namespace {

// The group must lie between 0 and 31 to fit the mask.
constexpr std::uint32_t MaskOf(int group) { return 1u << group; }

}  // namespace

int ShapeBuilder::AddVertex(const Point3& position) {
  mesh_.vertices.push_back(position);
  return VertexCount() - 1;
}

bool ShapeBuilder::HasVertices(std::span<const int> corners) const {
  return std::ranges::all_of(corners, [&](int corner) { return corner < VertexCount(); });
}

void ShapeBuilder::AddTriangle(std::array<int, 3> corners, int group,
                               std::array<bool, 3> visibleEdges) {
  if (assert1(HasVertices(corners))) mesh_.faces.push_back({corners, visibleEdges, MaskOf(group)});
}

void ShapeBuilder::AddQuad(std::array<int, 4> corners, int group) {
  const auto [a, b, c, d] = corners;
  if (assert1(HasVertices(corners))) mesh_.AddQuad(a, b, c, d, MaskOf(group));
}

void ShapeBuilder::AddBlock(int first, int firstGroup, bool insideOut) {
  using Sides = std::array<std::array<int, 4>, 6>;
  constexpr Sides kOutward = {
      {{0, 1, 2, 3}, {0, 3, 7, 4}, {1, 5, 6, 2}, {0, 4, 5, 1}, {7, 3, 2, 6}, {4, 7, 6, 5}}};
  int group = firstGroup;
  for (std::array<int, 4> side : kOutward) {
    for (int& corner : side) corner += first;
    // Reading the four corners backwards reverses the winding.
    if (insideOut) std::ranges::reverse(side);
    AddQuad(side, group++);
  }
}

void ShapeBuilder::TurnInsideOut() {
  for (Face& face : mesh_.faces) {
    std::swap(face.v[0], face.v[2]);
    // Swapping corners 0 and 2 exchanges the first two edges, while the third still joins the same
    // corners.
    std::swap(face.edgeVisible[0], face.edgeVisible[1]);
  }
}

void ShapeBuilder::MirrorInZ() {
  for (Point3& vertex : mesh_.vertices) vertex.z = -vertex.z;
  // The reflection alone would leave each face looking inwards.
  TurnInsideOut();
}

}  // namespace vantor::tav
