/*
 * Builds one closed polyhedron out of a jaw outline, three elliptical rings and a crown point, and
 * lists its faces as index runs. The vertices lie ring by ring, eight to a ring, with the crown
 * last, so the polygon code can find each corner by arithmetic alone. The head is built on first
 * use and then shared as a constant.
 */
#include "tav/playback/playback_head.h"

#include <cmath>
#include <numbers>

namespace vantor::tav {
namespace {

constexpr int kRingSize = 8;
constexpr int kRings = 4;

/// The jaw, round the neck, from just left of the chin on.
constexpr std::array<Vec4, kRingSize> kJaw{{{0.000001f, 0.444446f, -0.111114f},
                                            {0.000001f, 0.444446f, 0.111114f},
                                            {0.0f, 0.2f, 0.25f},
                                            {0.0f, -0.2f, 0.25f},
                                            {0.0f, -0.4f, 0.15f},
                                            {0.0f, -0.4f, -0.15f},
                                            {0.0f, -0.2f, -0.25f},
                                            {0.0f, 0.2f, -0.25f}}};

/// The rings above the jaw: height, and the half-depth and half-width there.
struct Ring {
  float x, depth, width;
};
constexpr std::array<Ring, kRings - 1> kUpperRings{
    {{0.3f, 0.53f, 0.33f}, {0.62f, 0.556f, 0.361f}, {0.88f, 0.42f, 0.28f}}};
constexpr Vec4 kCrown{1.0f, 0.0f, 0.0f};
// The crown follows the 4 * 8 ring vertices, at index 32, which makes 33 vertices in all.
constexpr int kCrownIndex = kRings * kRingSize;

/// The quads of the face, from the chin up, are cut into triangles where it bends most.
constexpr int kFaceBands = 2;

// `j` wraps round the ring, so that a band closes on itself: `At(1, 8)` is 8, the same as `At(1,
// 0)`. `ring` does not wrap.
int At(int ring, int j) { return ring * kRingSize + (j % kRingSize); }

void Add(std::vector<int>& polygons, std::initializer_list<int> vertices) {
  polygons.push_back(static_cast<int>(vertices.size()));
  polygons.insert(polygons.end(), vertices);
}

PlaybackHead Build() {
  PlaybackHead head;
  std::ranges::copy(kJaw, head.vertices.begin());
  for (int ring = 1; ring < kRings; ++ring) {
    const Ring& r = kUpperRings[ring - 1];
    for (int j = 0; j < kRingSize; ++j) {
      // The half step puts vertices 0 and 1 at -22.5 and 22.5 degrees, either side of +y, to line
      // up with the first two points of the jaw.
      const double angle = std::numbers::pi / kRingSize * (2 * j - 1);
      head.vertices[At(ring, j)] = {r.x, static_cast<float>(r.depth * std::cos(angle)),
                                    static_cast<float>(r.width * std::sin(angle))};
    }
  }
  head.vertices[kCrownIndex] = kCrown;

  std::vector<int>& polygons = head.polygons;
  // The underside is two pentagons that share the edge from 0 to 4. They run against the ring's
  // order because they are seen from below.
  Add(polygons, {4, 3, 2, 1, 0});
  Add(polygons, {0, 7, 6, 5, 4});
  for (int ring = 0; ring + 1 < kRings; ++ring) {
    for (int j = 0; j < kRingSize; ++j) {
      // In band 0 with `j` = 7 this gives 7, 0, 8 and 15. The two bottom corners come first, which
      // keeps the winding anticlockwise from outside.
      const int a = At(ring, j), b = At(ring, j + 1), c = At(ring + 1, j + 1), d = At(ring + 1, j);
      const bool face = ring < kFaceBands && (j == 0 || j == kRingSize - 1);
      if (face) {
        Add(polygons, {a, b, c});
        Add(polygons, {a, c, d});
      } else {
        Add(polygons, {a, b, c, d});
      }
    }
  }
  for (int j = 0; j < kRingSize; ++j)
    Add(polygons, {At(kRings - 1, j), At(kRings - 1, j + 1), kCrownIndex});
  return head;
}

}  // namespace

std::vector<std::span<const int>> PlaybackHead::Polygons() const {
  std::vector<std::span<const int>> list;
  // Each step skips a count and its vertices. The spans point into `polygons`, so they hold only
  // while this head lives and the vector is unchanged.
  for (std::size_t at = 0; at < polygons.size(); at += polygons[at] + 1) {
    list.push_back(std::span(polygons).subspan(at + 1, polygons[at]));
  }
  return list;
}

const PlaybackHead& ThePlaybackHead() {
  static const PlaybackHead head = Build();
  return head;
}

}  // namespace vantor::tav
