/*
 * Builds the meshes of body parts directly, without a window, and checks them by geometry: whether
 * a surface is closed, which way it faces and how far it extends. Closedness and volume are
 * computed from the faces alone, so they do not depend on how a shape is built. The last test
 * writes chunks to memory and loads them into an object, to see which kinds and sizes it accepts.
 */
#include "tav/geometry/body_part_shape.h"

#include <map>
#include <utility>

#include <gmock/gmock.h>

#include "tav/geometry/skel_object.h"
#include "tests/support/near.h"

namespace vantor::tav {
namespace {

using enum ShapeKind;

Mesh MeshOf(const BodyPartShape& shape) {
  // Starts from an empty mesh, so a shape that builds nothing gives back an empty one.
  Mesh mesh;
  BuildBodyPartShape(shape, mesh);
  return mesh;
}

/// Six times the enclosed volume; negative for a surface that is inside out.
float SignedVolume(const Mesh& mesh) {
  float sum = 0;
  // A corner times the face's normal is six times the tetrahedron between the face and the origin.
  // The parts outside the body cancel only if the surface is closed, so the result means nothing
  // for an open one.
  for (const Face& face : mesh.faces) sum += Dot(mesh.vertices[face.v[0]], mesh.AreaNormal(face));
  return sum;
}

/// Every edge is run through once in each direction.
bool IsClosed(const Mesh& mesh) {
  // Edges are counted with their direction: the face 0, 1, 2 gives (0, 1), (1, 2) and (2, 0), and
  // a neighbour has to give (1, 0). A count of 2 means that two faces disagree about their side. A
  // mesh without faces would pass, which is why the test also compares the counts.
  std::map<std::pair<int, int>, int> uses;
  for (const Face& face : mesh.faces) {
    for (int i = 0; i < 3; ++i) ++uses[{face.v[i], face.v[(i + 1) % 3]}];
  }
  return std::ranges::all_of(uses, [&](const auto& use) {
    return use.second == 1 && uses.contains({use.first.second, use.first.first});
  });
}

TEST(BodyPartShape, SolidsAreClosedWithTheirOutsideOut) {
  struct Case {
    ShapeKind kind;
    std::size_t vertices, faces;
    // Whether the last value of the shape, when true, turns the surface inside out.
    bool flips;
  };
  // For one closed solid without holes, the vertices less half the faces make 2, as 37 - 35 does
  // for the head. The rows with 16 and 24 give 4, as two separate solids do.
  for (const auto& [kind, vertices, faces, flips] : {Case{kBox, 8, 12, true},
                                                     {kHead, 37, 70, false},
                                                     {kPlate, 16, 28, true},
                                                     {kDigit, 8, 12, true},
                                                     {kOctahedron, 6, 8, false},
                                                     {kWaist, 16, 24, true},
                                                     {kShoulders, 16, 24, true},
                                                     {kSpineBlock, 16, 24, true},
                                                     {kFoot, 8, 12, true},
                                                     {kPelvis, 8, 12, true},
                                                     {kLeftThigh, 16, 28, false},
                                                     {kRightThigh, 16, 28, false},
                                                     {kLeftCalf, 12, 20, false},
                                                     {kRightCalf, 12, 20, false},
                                                     {kLeftUpperArm, 16, 28, false},
                                                     {kRightUpperArm, 16, 28, false},
                                                     {kLeftForearm, 12, 20, false},
                                                     {kRightForearm, 12, 20, false}}) {
    SCOPED_TRACE(static_cast<int>(kind));
    const Mesh mesh = MeshOf({kind, 0.2f, 0.8f, 1, 4});
    EXPECT_EQ(mesh.vertices.size(), vertices);
    EXPECT_EQ(mesh.faces.size(), faces);
    EXPECT_TRUE(IsClosed(mesh));
    EXPECT_GT(SignedVolume(mesh), 0);
    EXPECT_EQ(SignedVolume(MeshOf({kind, 0.2f, 0.8f, 1, 4, true})) < 0, flips);
  }
}

TEST(BodyPartShape, SizesSetTheExtents) {
  // Sizes have different meanings by kind. A box takes them as half extents across a length of 1,
  // while a digit is 2 x 0.2 = 0.4 wide and ignores the 9. The foot's bounds fit 8 and 32 as
  // shares of their sum: 8 / 40 = 0.2 on one side and 0.8 on the other.
  const std::pair<BodyPartShape, Box3> cases[] = {
      {{kBox, 0.1f, 0.4f}, {{0, -0.1f, -0.4f}, {1, 0.1f, 0.4f}}},
      {{kDigit, 0.2f, 9}, {{0, 0, -0.2f}, {1, 0.4f, 0.2f}}},
      {{kPelvis, 0.3f, 0.2f}, {{-0.2f, -0.3f, -0.5f}, {0.2f, 0.3f, 0.5f}}},
      {{kFoot, 8, 32}, {{0, -0.2f, -0.5f}, {1, 0.8f, 0.5f}}},
      {{kOctagon, 6}, {{-6, -6, 0}, {6, 6, 0}}},
      {{kHead}, {{-0.026f, -0.43f, -0.338f}, {1.006f, 0.612f, 0.338f}}},
      // A quarter of the depth 0.4, and of the breadth at the shoulders, 1.1.
      {{.kind = kSpineBlock, .spineLink = 0, .spineLinkCount = 1},
       {{0.025f, -0.1f, -0.275f}, {0.975f, 0.1f, 0.275f}}},
  };
  for (const auto& [shape, box] : cases) {
    const Box3 bounds = MeshOf(shape).Bounds();
    EXPECT_THAT(bounds.min, IsNear(box.min, 1e-4f)) << static_cast<int>(shape.kind);
    EXPECT_THAT(bounds.max, IsNear(box.max, 1e-4f)) << static_cast<int>(shape.kind);
  }
}

TEST(BodyPartShape, AShapeWithoutSizeOrMeshLeavesTheOldOne) {
  const Mesh box = MeshOf({kBox});
  for (const BodyPartShape& shape :
       {BodyPartShape{kFoot, 0, 0}, {kSpineBlock, 1, 1, 0, 0}, {ShapeKind{12}}}) {
    // A new copy for each shape, so that a change by one cannot carry over to the next.
    Mesh mesh = box;
    BuildBodyPartShape(shape, mesh);
    EXPECT_EQ(mesh, box);
  }
}

TEST(SkelObject, ReadsOlderFilesAndRefusesUnknownShapesAndSizesNoBodyHas) {
  const auto load = [](SkelObject& object, int kind, float firstSize = 0.1f) {
    // Only the first size and the kind vary; the second size stays at 0.4. Nothing is written to
    // disk.
    ISave save;
    save.WriteChunk(0x2601, 7, 7, 7, firstSize, 0.4f, 0, kind);
    ILoad file(save.Bytes());
    return object.Load(file);
  };
  SkelObject object({kHead});
  // Has the head's mesh built before the load, so that the comparison below would notice if the
  // old mesh were kept.
  object.GetRenderMesh(0);
  ASSERT_EQ(load(object, 0), IOResult::kOk);
  EXPECT_EQ(object.GetRenderMesh(0), MeshOf({kBox, 0.1f, 0.4f}));
  // Kinds beyond either end of the range fail the load.
  EXPECT_EQ(load(object, 23), IOResult::kError);
  EXPECT_EQ(load(object, -1), IOResult::kError);
  // A digit is twice its size wide: at 2^127 a corner went to infinity.
  EXPECT_EQ(load(object, static_cast<int>(kDigit), 0x1p127f), IOResult::kError);
  EXPECT_EQ(load(object, static_cast<int>(kBox), -2e12f), IOResult::kError);
  // A size that would be huge for a box is accepted here, since a foot keeps a height of 1
  // whatever its sizes are.
  EXPECT_EQ(load(object, static_cast<int>(kFoot), 250.0f), IOResult::kOk);
}

}  // namespace
}  // namespace vantor::tav
