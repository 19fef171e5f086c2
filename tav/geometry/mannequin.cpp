#include "tav/geometry/mannequin.h"

#include <array>
#include <initializer_list>

namespace vantor::tav {
namespace {

enum SmoothingGroup { kSkin = 1, kFirstEnd, kLastEnd, kFirstFlank };

/// Joins the ring of `count` vertices from `ring` on to the ring that follows it. The diagonals of
/// the second half lean the other way, so that a symmetrical outline gives a symmetrical surface.
void JoinRings(ShapeBuilder& shape, int ring, int count, auto groupOfSide) {
  for (int side = 0; side < count; ++side) {
    const int a = ring + side;
    const int b = ring + (side + 1) % count;
    if (2 * side < count) {
      shape.AddQuad({a, b, b + count, a + count}, groupOfSide(side));
    } else {
      shape.AddQuad({b, b + count, a + count, a}, groupOfSide(side));
    }
  }
}

/// A four-sided cut through a limb.
struct LimbSection {
  float x;
  float front, back;                    ///< y
  float frontHalfWidth, backHalfWidth;  ///< z
  float shift = 0;                      ///< z of its middle
};

ShapeBuilder LoftLimb(std::initializer_list<LimbSection> sections) {
  constexpr int kSides = 4;
  ShapeBuilder shape;
  for (const LimbSection& s : sections) {
    shape.AddVertex({s.x, s.front, s.shift - s.frontHalfWidth});
    shape.AddVertex({s.x, s.front, s.shift + s.frontHalfWidth});
    shape.AddVertex({s.x, s.back, s.shift + s.backHalfWidth});
    shape.AddVertex({s.x, s.back, s.shift - s.backHalfWidth});
  }
  const int last = shape.VertexCount() - kSides;
  for (int ring = 0; ring < last; ring += kSides) {
    JoinRings(shape, ring, kSides, [](int side) { return kFirstFlank + side; });
  }
  shape.AddQuad({3, 2, 1, 0}, kFirstEnd);
  shape.AddQuad({last, last + 1, last + 2, last + 3}, kLastEnd);
  return shape;
}

/// Half of a cut through the head: its point on the profile, then cheek, side and back.
struct HeadSection {
  Point3 profile, cheek, side, back;
};

const std::array<HeadSection, 5> kHeadSections = {{
    // Chin and jaw
    {{-0.026f, 0.40f, 0}, {0.00f, 0.33f, 0.13f}, {0.12f, 0.02f, 0.23f}, {0.17f, -0.17f, 0.12f}},
    // Upper lip
    {{0.29f, 0.46f, 0}, {0.26f, 0.39f, 0.19f}, {0.29f, 0.03f, 0.30f}, {0.30f, -0.29f, 0.16f}},
    // Tip of the nose and cheekbones
    {{0.35f, 0.612f, 0}, {0.44f, 0.41f, 0.21f}, {0.46f, 0.02f, 0.33f}, {0.46f, -0.39f, 0.19f}},
    // Brow
    {{0.64f, 0.45f, 0}, {0.65f, 0.43f, 0.23f}, {0.68f, 0.01f, 0.338f}, {0.68f, -0.43f, 0.20f}},
    // Hairline
    {{0.89f, 0.39f, 0}, {0.90f, 0.33f, 0.19f}, {0.93f, 0.00f, 0.25f}, {0.90f, -0.30f, 0.15f}},
}};

}  // namespace

ShapeBuilder MakeHead() {
  constexpr int kSides = 7;
  ShapeBuilder shape;
  for (const HeadSection& s : kHeadSections) {
    for (const Point3& p : {s.profile, s.cheek, s.side, s.back}) shape.AddVertex(p);
    for (const Point3& p : {s.back, s.side, s.cheek}) shape.AddVertex({p.x, p.y, -p.z});
  }
  const int last = shape.VertexCount() - kSides;
  for (int ring = 0; ring < last; ring += kSides) {
    // The planes either side of the profile are left flat, which draws chin, nose and brow.
    JoinRings(shape, ring, kSides, [&](int side) {
      const bool isFace = side == 0 || side == kSides - 1;
      return isFace ? kFirstFlank + (ring + side) % (2 * kSides) : kSkin;
    });
  }
  const int throat = shape.AddVertex({0, 0, 0});
  const int crown = shape.AddVertex({1.006f, 0.02f, 0});
  for (int side = 0; side < kSides; ++side) {
    const int next = (side + 1) % kSides;
    shape.AddTriangle({throat, next, side}, kFirstEnd);
    shape.AddTriangle({crown, last + side, last + next}, kSkin);
  }
  return shape;
}

ShapeBuilder MakeLeftThigh() {
  return LoftLimb({{0.00f, 0.090f, -0.115f, 0.075f, 0.095f},
                   {0.20f, 0.150f, -0.150f, 0.105f, 0.135f, 0.005f},
                   {0.62f, 0.130f, -0.110f, 0.090f, 0.115f, 0.005f},
                   {0.99f, 0.085f, -0.070f, 0.065f, 0.085f}});
}

ShapeBuilder MakeLeftCalf() {
  return LoftLimb({{0.01f, 0.080f, -0.070f, 0.060f, 0.085f},
                   {0.33f, 0.070f, -0.140f, 0.060f, 0.110f, 0.005f},
                   {0.99f, 0.045f, -0.050f, 0.040f, 0.050f}});
}

ShapeBuilder MakeRightUpperArm() {
  return LoftLimb({{0.00f, 0.085f, -0.085f, 0.085f, 0.085f},
                   {0.15f, 0.150f, -0.150f, 0.130f, 0.130f, 0.010f},
                   {0.55f, 0.130f, -0.135f, 0.100f, 0.110f},
                   {0.99f, 0.085f, -0.085f, 0.080f, 0.080f}});
}

ShapeBuilder MakeRightForearm() {
  return LoftLimb({{0.01f, 0.085f, -0.085f, 0.080f, 0.080f},
                   {0.27f, 0.125f, -0.115f, 0.100f, 0.100f, 0.005f},
                   {0.99f, 0.080f, -0.080f, 0.050f, 0.050f}});
}

}  // namespace vantor::tav
