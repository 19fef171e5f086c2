/*
 * Turns a BodyPartShape into a mesh. MakeShape picks a generator by kind; the generators fill a
 * ShapeBuilder with vertices first and then with the faces that index them, and BuildBodyPartShape
 * copies the finished mesh out. Shapes made of blocks rest on one corner order, which decides
 * which way their faces look. A generator that has nothing to build gives nullopt, and the
 * caller's mesh then stays untouched.
 */
#include "tav/geometry/body_part_shape.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "tav/geometry/mannequin.h"
#include "tav/geometry/shape_builder.h"

namespace vantor::tav {
namespace {

// A bit number, not a mask: group 1 becomes mask 2. A block takes six groups in a row, one for
// each side, so its edges stay sharp.
constexpr int kFirstGroup = 1;
constexpr int kSidesOfBlock = 6;
constexpr int kCornersOfBlock = 8;

using BlockCorners = std::array<Point3, kCornersOfBlock>;

// The first four corners must run anticlockwise as seen from outside, and corner i + 4 must lie
// opposite corner i; AddBlock's table of sides relies on both.
ShapeBuilder MakeBlock(const BlockCorners& corners, bool flip) {
  ShapeBuilder shape;
  for (const Point3& corner : corners) shape.AddVertex(corner);
  shape.AddBlock(0, kFirstGroup, flip);
  return shape;
}

// `low` must be below `high` on each axis, since swapping the two on one axis would mirror the
// corners and turn the faces inwards.
ShapeBuilder MakeBox(const Point3& low, const Point3& high, bool flip) {
  return MakeBlock({{{low.x, low.y, high.z},
                     {high.x, low.y, high.z},
                     {high.x, high.y, high.z},
                     {low.x, high.y, high.z},
                     {low.x, low.y, low.z},
                     {high.x, low.y, low.z},
                     {high.x, high.y, low.z},
                     {low.x, high.y, low.z}}},
                   flip);
}

/// A wedge from the ankle (x = 0) down to the sole, one unit from heel to toes.
std::optional<ShapeBuilder> MakeFoot(float behind, float before, bool flip) {
  const float length = behind + before;
  // Both lengths are divided by their sum, so a sum of zero has to leave here.
  if (length == 0) return std::nullopt;
  // With 1 behind and 3 before, toes is 0.75 and heel is -0.25: always one unit apart, with the
  // ankle at y = 0. The toe end starts at x = 0.5 and the heel end at x = 0, which makes the
  // wedge.
  const float toes = before / length;
  const float heel = -behind / length;
  return MakeBlock({{{0.5f, toes, 0.5f},
                     {1, toes, 0.5f},
                     {1, toes, -0.5f},
                     {0.5f, toes, -0.5f},
                     {0, heel, 0.5f},
                     {1, heel, 0.5f},
                     {1, heel, -0.5f},
                     {0, heel, -0.5f}}},
                   flip);
}

/// The four corners of a torso's quarter at negative y and z: outer bottom, outer top, inner top,
/// inner bottom.
using TorsoQuarter = std::array<Point3, 4>;

/// Two blocks either side of the backbone, each symmetrical from front to back.
ShapeBuilder MakeTorso(const TorsoQuarter& quarter, int secondBlockGroup, bool flip) {
  ShapeBuilder shape;
  // The quarter and its mirror image in y make the eight corners of one block, so vertices 0 to 7
  // are the block at negative z and 8 to 15 the one at positive z.
  for (const float zSign : {1.f, -1.f}) {
    for (const float ySign : {1.f, -1.f}) {
      for (const Point3& p : quarter) shape.AddVertex({p.x, p.y * ySign, p.z * zSign});
    }
  }
  shape.AddBlock(0, kFirstGroup, flip);
  // Mirroring in z reverses the winding, so the second block needs the opposite flip to face the
  // same way as the first.
  shape.AddBlock(kCornersOfBlock, secondBlockGroup, !flip);
  return shape;
}

/// Half the torso's breadth, `along` the spine from hips (0) to shoulders (1): least at the waist.
float TorsoBreadth(float along) {
  // Gives 0.95 at the hips, 0.90 at a quarter, 1.0 halfway and about 1.1 at the shoulders. The
  // limit is a little over 0.25 so that a joint exactly at a quarter, as in a spine of four links,
  // takes the narrow value.
  if (along > 0.251f) return 0.95f + 0.15f * ((along - 0.25f) * 1.333f);
  return 0.95f - 0.05f * (4 * along);
}

// Links count from 0 at the hips. A spine of one link is first and last at once, so both its ends
// are tapered.
std::optional<ShapeBuilder> MakeSpineBlock(int link, int linkCount, bool flip) {
  if (linkCount <= 0) return std::nullopt;
  const auto n = static_cast<float>(linkCount);
  const bool isFirst = link <= 0;
  const bool isLast = link == linkCount - 1;
  // The gap left at each end of the link grows with the number of links: with four, the block runs
  // from 0.1 to 0.9, and the outer edge of the last one stops at 0.7 to slope the shoulders.
  const float bottom = 0.025f * n;
  const float top = 1 - bottom;
  const float shoulder = isLast ? 1 - 3 * bottom : top;
  const auto k = static_cast<float>(link);
  // The top of link k and the bottom of link k + 1 use the same fraction of the spine, so
  // neighbouring blocks have equal breadth where they meet.
  TorsoQuarter quarter = {{{bottom, isFirst ? -0.2f : -0.3f, -TorsoBreadth(k / n)},
                           {shoulder, isLast ? -0.2f : -0.3f, -TorsoBreadth((k + 1) / n)},
                           {top, isLast ? -0.4f : -0.6f, -0.1f},
                           {bottom, isFirst ? -0.4f : -0.6f, -0.1f}}};
  // A link is as thick as it is long, so the more links a spine has, the more each must be widened.
  for (Point3& corner : quarter) {
    // The measures above are those of a spine of four links, where the factor is 1; eight links
    // double y and z.
    corner.y *= n / 4;
    corner.z *= n / 4;
  }
  // The second block takes groups 7 to 12, so no side of it is smoothed with the first block's 1
  // to 6.
  return MakeTorso(quarter, kFirstGroup + kSidesOfBlock, flip);
}

ShapeBuilder MakeFixedSpineBlock(ShapeKind kind, bool flip) {
  static const std::array<TorsoQuarter, 4> kQuarters = {{
      {{{0, -0.2f, -0.95f}, {0.8f, -0.3f, -0.9f}, {0.8f, -0.6f, -0.1f}, {0, -0.4f, -0.1f}}},
      {{{0, -0.3f, -0.95f}, {0.8f, -0.3f, -1.0f}, {0.8f, -0.6f, -0.1f}, {0, -0.6f, -0.1f}}},
      {{{0, -0.3f, -1.0f}, {0.8f, -0.3f, -1.05f}, {0.8f, -0.6f, -0.1f}, {0, -0.6f, -0.1f}}},
      {{{0, -0.3f, -1.05f}, {0.6f, -0.2f, -1.1f}, {0.8f, -0.4f, -0.1f}, {0, -0.6f, -0.1f}}},
  }};
  // The table follows the order of the enum: kChest is 7 and kWaist 5, so it takes entry 2. Only
  // the four kinds from kWaist to kShoulders may come here.
  const int index = static_cast<int>(kind) - static_cast<int>(ShapeKind::kWaist);
  return MakeTorso(kQuarters[index], kFirstGroup, flip);
}

ShapeBuilder MakeOctahedron(float radius) {
  constexpr int kGroup = 0;
  constexpr float kQuarterTurn = 1.5707964f;
  ShapeBuilder shape;
  const int top = shape.AddVertex({0, 0, radius});
  for (const float angle : {0.f, kQuarterTurn, 2 * kQuarterTurn, 3 * kQuarterTurn}) {
    shape.AddVertex(Point3{std::cos(angle), std::sin(angle), std::cos(kQuarterTurn)} * radius);
  }
  const int bottom = shape.AddVertex({0, 0, -radius});
  // Vertex 0 is the top, 1 to 4 the ring and 5 the bottom; i % 4 + 1 leads from 4 back to 1. The
  // lower triangles run round the other way so that they face outwards too.
  for (int i = 1; i <= 4; ++i) shape.AddTriangle({top, i, i % 4 + 1}, kGroup);
  for (int i = 1; i <= 4; ++i) shape.AddTriangle({bottom, i % 4 + 1, i}, kGroup);
  return shape;
}

ShapeBuilder MakeOctagon(float r) {
  const float c = r * std::cos(0.785398163375f);
  ShapeBuilder shape;
  const int centre = shape.AddVertex({0, 0, 0});
  for (const auto& [x, y] :
       {std::pair{r, 0.f}, {c, c}, {0, r}, {-c, c}, {-r, 0}, {-c, -c}, {0, -r}, {c, -c}}) {
    shape.AddVertex({x, y, 0});
  }
  for (int i = 1; i <= 8; ++i) {
    // Only the edge between two rim vertices is visible, so the spokes to the centre don't show.
    // All the triangles face +z.
    shape.AddTriangle({centre, i, i % 8 + 1}, kFirstGroup, {false, true, false});
  }
  return shape;
}

ShapeBuilder MakePlate(bool flip) {
  static const std::array<Point3, 16> kVertices = {{
      {1, 0.09f, -0.11f},
      {0.6f, 0.17f, -0.11f},
      {0.6f, 0.17f, 0.11f},
      {1, 0.09f, 0.11f},
      {0.2f, 0.2f, -0.11f},
      {0.2f, 0.2f, 0.11f},
      {0, 0.12f, -0.08f},
      {0, 0.12f, 0.08f},
      {0, -0.12f, -0.08f},
      {0, -0.12f, 0.08f},
      {0.2f, -0.2f, -0.11f},
      {0.2f, -0.2f, 0.11f},
      {0.4f, -0.2f, -0.11f},
      {0.4f, -0.2f, 0.11f},
      {1, -0.09f, -0.11f},
      {1, -0.09f, 0.11f},
  }};
  // The outlines of the two sides, anticlockwise about z.
  constexpr std::array kLow = {0, 1, 4, 6, 8, 10, 12, 14};
  // Entry i must have the same x and y as entry i of kLow, because the rim quads join the two
  // outlines entry by entry.
  constexpr std::array kHigh = {3, 2, 5, 7, 9, 11, 13, 15};
  ShapeBuilder shape;
  for (const Point3& vertex : kVertices) shape.AddVertex(vertex);
  for (int i = 0; i < 8; ++i) {
    shape.AddQuad({kLow[i], kLow[(i + 1) % 8], kHigh[(i + 1) % 8], kHigh[i]}, kFirstGroup);
  }
  // Three quads fill each eight-sided outline, working in from its ends: entries 0, 1, 6, 7, then
  // 1, 2, 5, 6, then 2, 3, 4, 5. The low side lists them backwards to face -z.
  for (int i = 0; i < 3; ++i) {
    shape.AddQuad({kHigh[i], kHigh[i + 1], kHigh[6 - i], kHigh[7 - i]}, kFirstGroup + 1);
    shape.AddQuad({kLow[7 - i], kLow[6 - i], kLow[i + 1], kLow[i]}, kFirstGroup + 2);
  }
  if (flip) shape.TurnInsideOut();
  return shape;
}

ShapeBuilder Mirrored(ShapeBuilder shape) {
  shape.MirrorInZ();
  return shape;
}

// The flip reaches only the plate and the shapes made of blocks; the other generators don't take
// it.
std::optional<ShapeBuilder> MakeShape(const BodyPartShape& shape) {
  const float s1 = shape.firstSize;
  const float s2 = shape.secondSize;
  switch (shape.kind) {
    using enum ShapeKind;
    case kBox:
      return MakeBox({0, -s1, -s2}, {1, s1, s2}, shape.flip);
    case kHead:
      return MakeHead();
    case kPlate:
      return MakePlate(shape.flip);
    case kDigit:
      return MakeBox({0, 0, -s1}, {1, 2 * s1, s1}, shape.flip);
    case kOctahedron:
      return MakeOctahedron(s1);
    case kWaist:
    case kMidriff:
    case kChest:
    case kShoulders:
      return MakeFixedSpineBlock(shape.kind, shape.flip);
    case kSpineBlock:
      return MakeSpineBlock(shape.spineLink, shape.spineLinkCount, shape.flip);
    case kOctagon:
      return MakeOctagon(s1);
    case kFoot:
      return MakeFoot(s1, s2, shape.flip);
    case kPelvis:
      // Unlike the other boxes this one is centred on the joint, reaching as far behind x = 0 as
      // beyond it.
      return MakeBox({-s2, -s1, -0.5f}, {s2, s1, 0.5f}, shape.flip);
    case kLeftThigh:
      return MakeLeftThigh();
    case kRightThigh:
      return Mirrored(MakeLeftThigh());
    case kLeftCalf:
      return MakeLeftCalf();
    case kRightCalf:
      return Mirrored(MakeLeftCalf());
    case kLeftUpperArm:
      return Mirrored(MakeRightUpperArm());
    case kRightUpperArm:
      return MakeRightUpperArm();
    case kLeftForearm:
      return Mirrored(MakeRightForearm());
    case kRightForearm:
      return MakeRightForearm();
  }
  // Kinds 12 and 13 pass IsShapeKind and end up here.
  return std::nullopt;
}

}  // namespace

bool IsShapeKind(std::int32_t number) {
  // The limit is the last enumerator, so a kind added after it must take its place here or scenes
  // that hold it will fail to load.
  return number >= 0 && number <= static_cast<std::int32_t>(ShapeKind::kRightForearm);
}

void BuildBodyPartShape(const BodyPartShape& shape, Mesh& mesh) {
  if (const auto built = MakeShape(shape)) mesh = built->GetMesh();
}

}  // namespace vantor::tav
