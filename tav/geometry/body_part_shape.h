// The meshes that the nodes of a figure show.
//
// A shape is built in its link's frame: x runs from the joint (0) to the next joint (1), y and z
// across the link. The node's transform carries the link's length and thickness, so one mesh serves
// a part of any size.
#pragma once

#include <cstdint>

#include "host/geom/mesh.h"

namespace vantor::tav {

/// The values are stored in scene files.
enum class ShapeKind : std::int32_t {
  kBox = 0,  ///< The sizes are the half extents in y and z.
  kHead = 1,
  kPlate = 2,
  kDigit = 3,       ///< A box lying on y = 0; the first size is its half width.
  kOctahedron = 4,  ///< The first size is the radius.
  kWaist = 5,       ///< With the next three: the fixed spine blocks of older scenes.
  kMidriff = 6,
  kChest = 7,
  kShoulders = 8,
  kSpineBlock = 9,  ///< Tapered by the link's place in the spine.
  kOctagon = 10,    ///< Flat; the first size is the radius.
  kFoot = 11,       ///< The sizes are the lengths behind the ankle and before it.
  kPelvis = 14,     ///< The sizes are the half extents in y and x.
  kLeftThigh = 15,
  kRightThigh = 16,
  kLeftCalf = 17,
  kRightCalf = 18,
  kLeftUpperArm = 19,
  kRightUpperArm = 20,
  kLeftForearm = 21,
  kRightForearm = 22,
};

/// Everything that a body part's mesh is made from.
struct BodyPartShape {
  ShapeKind kind = ShapeKind::kBox;
  float firstSize = 0.1f;
  float secondSize = 0.1f;
  int spineLink = 1;
  int spineLinkCount = 1;
  bool flip = false;  ///< Turns the plate and the shapes made of blocks inside out.
};

/// The signs of the Body node and the footsteps node, which are no part of the picture.
constexpr bool IsMarkerShape(ShapeKind kind) {
  return kind == ShapeKind::kOctahedron || kind == ShapeKind::kOctagon;
}

/// Whether a stored number is a shape kind. 12 and 13 count as kinds, though they have no mesh.
bool IsShapeKind(std::int32_t number);

/// Replaces `mesh` by the shape. A kind without a mesh, a foot of no length and a spine of no links
/// leave it as it is.
void BuildBodyPartShape(const BodyPartShape& shape, Mesh& mesh);

}  // namespace vantor::tav
