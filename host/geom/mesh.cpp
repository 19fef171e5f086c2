/*
 * Builds a mesh's faces and works out face normals, bounds and ray hits from them. Faces hold
 * indices into the vertices that are used unchecked, so each must be in range. A ray is tried
 * against every face in turn, with no search structure.
 */
#include "host/geom/mesh.h"

namespace vantor {
namespace {

/// Solves origin + t * direction = a + u * (b - a) + v * (c - a) by Cramer's rule, for t.
std::optional<float> DistanceToTriangle(const Ray& ray, Point3 a, Point3 b, Point3 c) {
  const Point3 normal = Cross(b - a, c - a);
  // Positive when the ray meets the front, negative from behind; zero when it runs parallel or the
  // triangle has no area. Dividing by the signed value lets both sides count.
  const float determinant = -Dot(ray.direction, normal);
  if (determinant == 0) return std::nullopt;

  const Point3 moment = Cross(ray.origin - a, ray.direction);
  const float u = Dot(c - a, moment) / determinant;
  const float v = -Dot(b - a, moment) / determinant;
  const float t = Dot(ray.origin - a, normal) / determinant;
  if (u < 0 || v < 0 || u + v > 1 || t < 0) return std::nullopt;
  return t;
}

}  // namespace

void Mesh::AddQuad(int a, int b, int c, int d, std::uint32_t smoothingGroups) {
  faces.push_back({{a, b, c}, {true, true, false}, smoothingGroups});
  faces.push_back({{c, d, a}, {true, true, false}, smoothingGroups});
}

void Mesh::AddPolygon(std::span<const int> corners, std::uint32_t smoothingGroups) {
  for (std::size_t i = 2; i < corners.size(); ++i) {
    // Four corners 0 to 3 give (0, 1, 2) with its last edge hidden and (0, 2, 3) with its first;
    // fewer than three give nothing.
    faces.push_back({{corners[0], corners[i - 1], corners[i]},
                     {i == 2, true, i + 1 == corners.size()},
                     smoothingGroups});
  }
}

Point3 Mesh::AreaNormal(const Face& face) const {
  const Point3 a = vertices[face.v[0]];
  return Cross(vertices[face.v[1]] - a, vertices[face.v[2]] - a);
}

Box3 Mesh::Bounds(const Matrix3& transform) const {
  Box3 box;
  for (const Point3& vertex : vertices) box += vertex * transform;
  return box;
}

std::optional<RayHit> Mesh::IntersectRay(const Ray& ray) const {
  std::optional<RayHit> nearest;
  for (const Face& face : faces) {
    const auto distance =
        DistanceToTriangle(ray, vertices[face.v[0]], vertices[face.v[1]], vertices[face.v[2]]);
    // On equal distances the earlier face wins.
    if (distance && (!nearest || *distance < nearest->distance)) {
      nearest = RayHit{*distance, Normalize(AreaNormal(face))};
    }
  }
  return nearest;
}

}  // namespace vantor
