/*
 * Works out a brightness for the three corners of each face, from vertices in camera space. A
 * first pass adds the faces' normals into SmoothNormals, and a second reads the sums back, so the
 * first must be complete before any corner is lit. Faces without smoothing groups use their own
 * flat normal.
 */
#include "host/app/viewport/mesh_lighting.h"

#include <algorithm>
#include <cstdint>

namespace vantor::app {
namespace {

constexpr Point3 kToKeyLight{-0.42f, 0.58f, -0.7f};
constexpr Point3 kToFillLight{0.8f, -0.1f, -0.59f};
// A normal between the two lights can come out slightly above 1, so the factor is not bound to 0
// to 1.
constexpr float kAmbient = 0.3f, kKey = 0.72f, kFill = 0.22f;

float Brightness(Point3 normal) {
  normal = Normalize(normal);
  return kAmbient + kKey * std::max(0.f, Dot(normal, kToKeyLight)) +
         kFill * std::max(0.f, Dot(normal, kToFillLight));
}

/// One normal for each smooth surface that meets at a vertex. Most vertices have only one, so each
/// has a slot of its own and chains any more from it.
class SmoothNormals {
 public:
  explicit SmoothNormals(std::size_t vertices) : slots_(vertices) {}

  // `groups` must not be 0, which matches no slot in use. If groups 1 and then 2 meet at vertex 5,
  // the first takes slot 5 and the second a new slot at the end. The reference holds only until
  // the next call that adds a slot, as the vector may move.
  Point3& At(int vertex, std::uint32_t groups) {
    int i = vertex;
    while (slots_[i].groups != 0 && (slots_[i].groups & groups) == 0) {
      if (slots_[i].next == kEnd) {
        slots_[i].next = static_cast<int>(slots_.size());
        slots_.emplace_back();
      }
      i = slots_[i].next;
    }
    slots_[i].groups |= groups;
    return slots_[i].sum;
  }

 private:
  static constexpr int kEnd = -1;
  struct Slot {
    Point3 sum;
    std::uint32_t groups = 0;
    int next = kEnd;
  };

  std::vector<Slot> slots_;
};

}  // namespace

std::vector<std::array<float, 3>> LightMesh(const Mesh& mesh, std::span<const Point3> vertices,
                                            bool perspective) {
  const auto areaNormal = [&](const Face& face) {
    const Point3 first = vertices[face.v[0]];
    // Left unnormalized: its length is twice the face's area, so larger faces weigh more in a
    // smooth sum.
    return Cross(vertices[face.v[1]] - first, vertices[face.v[2]] - first);
  };
  SmoothNormals smooth(vertices.size());
  for (const Face& face : mesh.faces) {
    if (face.smoothingGroups == 0) continue;
    const Point3 normal = areaNormal(face);
    for (const int vertex : face.v) smooth.At(vertex, face.smoothingGroups) += normal;
  }

  std::vector<std::array<float, 3>> brightness;
  brightness.reserve(mesh.faces.size());
  for (const Face& face : mesh.faces) {
    const Point3 flat = areaNormal(face);
    // In perspective the eye is at the origin, so a vertex's position is also the direction of
    // sight to it.
    const Point3 sight = perspective ? vertices[face.v[0]] : Point3{0, 0, 1};
    // A normal that points away from the viewer is turned round, and the smooth normals of that
    // face with it.
    const float side = Dot(flat, sight) > 0 ? -1 : 1;
    const auto corner = [&](int i) {
      return Brightness(side *
                        (face.smoothingGroups ? smooth.At(face.v[i], face.smoothingGroups) : flat));
    };
    brightness.push_back({corner(0), corner(1), corner(2)});
  }
  return brightness;
}

}  // namespace vantor::app
