// Points are given to the link whose curve they lie nearest to, between its joint planes, and are
// rigid on a link where no curve holds them.

#include <cstring>
#include <random>

#include <gmock/gmock.h>

#include "skin/deform/attach/nearest_curve_point.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

TEST(NearestCurveParameter, IsNoFartherThanTheBestOfDenseSamples) {
  constexpr int kSamples = 10000;
  constexpr float kSize = 100.0f;
  std::mt19937 random(3);
  std::uniform_real_distribution<float> place(-kSize / 2, kSize / 2);
  const auto point = [&] { return Point3{place(random), place(random), place(random)}; };
  for (int trial = 0; trial < 300; ++trial) {
    const Cubic<Point3> curve = {point(), point(), point(), point()};
    const Point3 p = point();
    float best = std::numeric_limits<float>::infinity();
    for (int k = 0; k <= kSamples; ++k) {
      best = std::min(best, Distance(p, BezierPoint3(curve, static_cast<float>(k) / kSamples)));
    }
    const float u = NearestCurveParameter(p, curve);
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    ASSERT_LE(Distance(p, BezierPoint3(curve, u)), best + 1e-5f * kSize) << "trial " << trial;
  }
}

TEST(NearestCurveParameter, OfEquallyNearEndsTakesTheStart) {
  const Cubic<Point3> loop = {Point3{0, 0, 0}, {10, 10, 0}, {-10, 10, 0}, {0, 0, 0}};
  EXPECT_EQ(NearestCurveParameter({0, -5, 0}, loop), 0.0f);
  const Cubic<Point3> line = {Point3{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  EXPECT_EQ(NearestCurveParameter({5, 1, 0}, line), 1.0f);
  EXPECT_NEAR(NearestCurveParameter({1.5f, 1, 0}, line), 0.5f, 1e-6f);
}

/// Three bones along z.
class ChainAttachment : public testing::Test {
 protected:
  ChainAttachment() {
    rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 90}});
    skin = std::make_unique<Skin>(rig);
    skin->tree->store_rest();
  }

  const LinkTable& Table() const { return skin->tree->table; }

  Rig rig;
  std::unique_ptr<Skin> skin;
};

TEST_F(ChainAttachment, CoordinatesAreAboutTheCurveWithAnglesFrom0To360) {
  const Link& link = *Table().Get(2);
  const Point3 onCurve = link.curve.At(0.5f).value;
  VertexAttachment attachment{.linkIndex = 2};
  attachment.Compute(onCurve, Table());
  EXPECT_NEAR(attachment.u, 0.5f, 1e-5f);
  EXPECT_EQ(attachment.distance, 0.0f);
  EXPECT_EQ(attachment.angle, 0.0f);

  std::vector<float> angles;
  for (const float degrees : {0.0f, 90.0f, 330.0f}) {
    const Point3 spoke = link.DeformPointBend({.distance = 4, .angle = degrees, .u = 0.5f});
    attachment.Compute(spoke, Table());
    EXPECT_NEAR(attachment.angle, degrees, 1e-3f);
    EXPECT_NEAR(attachment.distance, 4.0f, 1e-5f);
  }
}

TEST_F(ChainAttachment, RigidAndUnusableIndicesRebuildInTheLinksFrameOrAtTheOrigin) {
  const Point3 p{3, -2, 45};
  VertexAttachment top{.linkIndex = 0};
  top.MakeRigid(p, Table());
  EXPECT_EQ(top.linkIndex, 0);
  EXPECT_THAT(top.Evaluate(Table(), kDeformAll),
              testing::Truly([&](const Point3& q) { return Distance(p, q) < 1e-4f; }));
  const int count = Table().Count();
  for (const int index : {count, -count, 1000, -1000}) {
    EXPECT_EQ((VertexAttachment{.distance = 1, .linkIndex = index}.Evaluate(Table(), kDeformAll)),
              Point3{})
        << "index " << index;
  }
}

TEST_F(ChainAttachment, AFlexiblePointGoesWhereTheWholeChainCarriesIt) {
  const Point3 p{3, -2, 45};
  VertexAttachment flexible{.linkIndex = 2};
  flexible.Compute(p, Table());
  ASSERT_TRUE(flexible.IsFlexible());
  EXPECT_LT(Distance(flexible.Evaluate(Table(), kDeformAll), p), 1e-4f);
  // The top node's turn, taken before its rest transform, carries the chain as a whole.
  const Matrix3 carried = RotateYMatrix(0.7f) * TranslationMatrix({40, -25, 10});
  rig.PoseOne(kPoseTime, 0, rig.rest[0] * carried * Inverse(rig.rest[0]));
  Interval valid = kForever;
  skin->tree->update(kPoseTime, valid, false, kDeformAll);
  EXPECT_LT(Distance(flexible.Evaluate(Table(), kDeformAll), p * carried), 1e-3f);
}

TEST_F(ChainAttachment, APointBeyondEveryLinkIsRigidOnTheNearestNode) {
  skin->SetMesh(Mesh{{{0, 0, -20}, {2, 0, 15}, {0, 1, 140}}});
  skin->Attach();
  const std::vector<VertexAttachment>& attachments = skin->set.attachments;
  EXPECT_EQ(attachments[0].linkIndex, 0) << "below the start, nearest the top node";
  EXPECT_EQ(attachments[1].linkIndex, 1) << "between the joints of link 1";
  EXPECT_EQ(attachments[2].linkIndex, -3) << "past the end, nearest the last node";
}

/// Attaches `stray`, which lies in the span of the bone to node `other` but is not its point, and
/// `onBone`, beside the bone to node `own`. The stray point is held by none, rigid on `own`; the
/// other bends with its bone; both stay as `other` turns.
void ExpectTheStrayPointToStayWithItsBone(Rig& rig, int own, int other, const Matrix3& turn,
                                          const Point3& stray, const Point3& onBone) {
  Skin skin(rig);
  skin.SetMesh(Mesh{{stray, onBone}});
  skin.Attach();
  const LinkTable& table = skin.tree->table;
  const VertexAttachment& held = skin.set.attachments[0];
  const VertexAttachment& beside = skin.set.attachments[1];
  ASSERT_FALSE(held.IsFlexible());
  EXPECT_EQ(table.Get(held.AbsoluteIndex())->node, rig.nodes[own]);
  ASSERT_TRUE(beside.IsFlexible());
  EXPECT_EQ(table.Get(beside.linkIndex)->node, rig.nodes[own]);

  rig.PoseOne(kPoseTime, other, turn);
  skin.NodesMoved();
  const std::vector<Point3> posed = skin.DeformAfresh(kPoseTime, kDeformAll);
  EXPECT_LT(Distance(posed[0], stray), 1e-3f);
  EXPECT_LT(Distance(posed[1], onBone), 1e-3f);
}

// Below the end of a short leg, a point lies in the span of an arm that hangs far to one side: the
// only link whose planes hold it. It is held by none, and stays with the leg as the arm swings;
// a point beside the leg bends with it as before.
TEST(FarHolder, APointFarOffTheOnlyLinkThatHoldsItIsRigidOnTheNearestNode) {
  Rig rig;
  const int hip = rig.Add(-1, {});
  const int foot = rig.Add(hip, TranslationMatrix({0, 0, -30}));
  const int shoulder = rig.Add(hip, TranslationMatrix({40, 0, 0}));
  rig.Add(shoulder, TranslationMatrix({40, 0, -100}));
  // 20 from the leg, 40 from the arm.
  ExpectTheStrayPointToStayWithItsBone(rig, foot, shoulder, RotateYMatrix(1.0f), {0, 0, -50},
                                       {3, 0, -15});
}

// Just past the tip of a short toe, a point lies in the span of a longer toe beside it, a little
// farther off: the toe beside is not its bone, and it stays with its own toe's end as the other
// bends. A point on the short toe bends with it as before.
TEST(PastTheNearestEnd, APointPastTheTipOfItsBoneIsRigidOnItsEnd) {
  Rig rig;
  const int foot = rig.Add(-1, {});
  const int shortTip = rig.Add(foot, TranslationMatrix({0, 0, -30}));
  const int longTip = rig.Add(foot, TranslationMatrix({7, 0, -40}));
  // 2.8 from the short toe's end, 3.5 from the long toe.
  ExpectTheStrayPointToStayWithItsBone(rig, shortTip, longTip, RotateXMatrix(0.8f), {2, 0, -32},
                                       {-2, 0, -20});
}

// Where a chain runs on so nearly straight that its two bones keep their planes square to each,
// the planes leave a thin wedge between them, held by neither; a bone that starts beside the chain
// holds a point there, a little farther off. The point bends with the chain at the joint, and
// stays when the other bone swings.
TEST(PastTheNearestEnd, APointBetweenThePlanesOfAStraightJointBendsWithTheJoint) {
  Rig rig;
  const int top = rig.Add(-1, {});
  const int joint = rig.Add(top, TranslationMatrix({0, 0, -30}));
  const int end = rig.Add(joint, TranslationMatrix({0, 0.02f, -60}));
  const int side = rig.Add(top, TranslationMatrix({20, 0, -30}));
  Skin skin(rig);
  const Point3 inWedge{0, -30, -30.01f};  // 30 from the joint, 34 from the bone beside.
  skin.SetMesh(Mesh{{inWedge}});
  skin.Attach();
  const VertexAttachment& attachment = skin.set.attachments[0];
  ASSERT_TRUE(attachment.IsFlexible());
  const Node* node = skin.tree->table.Get(attachment.linkIndex)->node;
  EXPECT_TRUE(node == rig.nodes[joint] || node == rig.nodes[end]);
  EXPECT_LT(Distance(skin.DeformAfresh(kRestTime, kDeformAll)[0], inWedge), 0.02f);

  rig.PoseOne(kPoseTime, side, RotateXMatrix(0.8f));
  skin.NodesMoved();
  EXPECT_LT(Distance(skin.DeformAfresh(kPoseTime, kDeformAll)[0], inWedge), 0.02f);
}

// A mesh may hold a point at any finite place, far beyond a length whose square fits in a float.
// Such a point is not bent, whether attached afresh or again as the flexible point that it was: it
// is held rigidly where it lies, and the bones carry it.
TEST(FarAttachment, APointTooFarToBendIsHeldRigidlyWhereItLies) {
  const Point3 near{3, 0, 45};
  const Matrix3 carried = RotateYMatrix(0.7f) * TranslationMatrix({40, -25, 10});
  // Past the bound, and past the largest length whose square is a float.
  for (const auto& [far, again] : {std::pair{Point3{-2 * kFarthestBent, 0, 45}, false},
                                   {Point3{-2 * kFarthestBent, 0, 45}, true},
                                   {Point3{-1.06e24f, 0, 45}, false},
                                   {Point3{-1.06e24f, 0, 45}, true}}) {
    SCOPED_TRACE(testing::Message() << far.x << (again ? " attached again" : " attached afresh"));
    Rig rig;
    rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 90}});
    Skin skin(rig);
    skin.SetMesh(Mesh{{near, far}});
    skin.Attach();
    if (again) {
      skin.set.attachments[1] = {.distance = 5, .u = 0.5f, .linkIndex = 2};
      skin.set.Reattach(Matrix3{}, *skin.object, *skin.tree);
    }
    ASSERT_TRUE(skin.set.attachments[0].IsFlexible());
    ASSERT_FALSE(skin.set.attachments[1].IsFlexible());

    const std::vector<Point3> rest = skin.DeformAfresh(kRestTime, kDeformAll);
    EXPECT_LT(Distance(rest[0], near), 1e-3f);
    EXPECT_LE(Distance(rest[1], far), 1e-6f * Length(far));
    rig.PoseOne(kPoseTime, 0, rig.rest[0] * carried * Inverse(rig.rest[0]));
    skin.NodesMoved();
    const Point3 posed = skin.DeformAfresh(kPoseTime, kDeformAll)[1];
    ASSERT_TRUE(IsFinite(posed));
    EXPECT_LE(Distance(posed, far * carried), 1e-5f * Length(far));
  }
}

TEST_F(ChainAttachment, ANewPointCountAttachesEveryPointAgainAndBadIndicesAreSafe) {
  skin->SetMesh(rig.Tube(4.0f, 3, 6));
  skin->Attach();
  AttachmentSet& set = skin->set;
  set.attachments[0].linkIndex = 77;
  set.attachments[1].linkIndex = -77;
  const Point3 before = set.points[0];
  const std::vector<Point3> points = skin->DeformAfresh(kRestTime, kDeformAll);
  EXPECT_EQ(points[0], before) << "a link that is not in the tree never changes";
  EXPECT_NEAR(Distance(points[2], skin->rest[2]), 0.0f, 0.02f);

  Mesh fewer = rig.Tube(4.0f, 2, 5);
  auto& object =
      static_cast<TriObject&>(rig.scene.CreateNode(*new TriObject(fewer), "fewer").GetObject());
  for (const bool again : {false, true}) {
    again ? set.Reattach(Matrix3{}, object, *skin->tree)
          : set.Attach(Matrix3{}, object, *skin->tree);
    ASSERT_EQ(set.attachments.size(), fewer.vertices.size());
    ASSERT_EQ(set.pointSelection.Size(), object.NumPoints());
    set.MarkAllLinksChanged();
    set.Deform(&object, *skin->tree, kRestTime, kDeformAll);
    EXPECT_LE(FarthestApart({object.Points().begin(), object.Points().end()}, fewer.vertices),
              0.02f);
  }
}

TEST_F(ChainAttachment, LinkSumsCountTheFlexiblePointsOnce) {
  skin->SetMesh(rig.Tube(4.0f, 3, 6));
  for (int attach = 0; attach < 2; ++attach) skin->Attach();
  int count = 0;
  float sum = 0.0f;
  for (const Link& link : skin->tree->links) {
    count += link.attachedCount;
    sum += link.distanceSum;
  }
  EXPECT_EQ(count, std::ssize(skin->set.attachments));
  EXPECT_NEAR(sum, 4.0f * count, 1e-3f * count);
}

TEST(AttachByGrid, AFinerMeshKeepsTheRigidRegionMadeByHand) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 90}});
  Skin skin(rig);
  skin.SetMesh(rig.Tube(4.0f, 6, 8));
  skin.Attach();
  skin.Deform(kRestTime, kDeformAll);
  // By hand: the points of the middle bone's upper half go rigid on the last link.
  AttachmentSet& set = skin.set;
  const auto inRegion = [](const Point3& p) { return p.z > 45.0f && p.z < 60.0f; };
  for (int i = 0; i < std::ssize(skin.rest); ++i) set.pointSelection.Set(i, inRegion(skin.rest[i]));
  skin.tree->selected.Set(3);
  set.AttachNearestJoint(nullptr, *skin.tree, PointScope::kSelected);
  skin.tree->selected.ClearAll();
  set.pointSelection.ClearAll();

  Mesh finer = rig.Tube(4.0f, 12, 16);
  Node& node = rig.scene.CreateNode(*new TriObject(finer), "finer");
  auto& object = static_cast<TriObject&>(node.GetObject());
  set.AttachByGrid(Matrix3{}, object, *skin.tree);
  int inside = 0;
  int kept = 0;
  for (int i = 0; i < object.NumPoints(); ++i) {
    const Point3& p = finer.vertices[i];
    if (p.z < 47.0f || p.z > 58.0f) continue;
    ++inside;
    kept += set.attachments[i].linkIndex == -3;
  }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(kept, inside);
  EXPECT_TRUE(std::ranges::any_of(set.attachments, &VertexAttachment::IsFlexible));
}

TEST(VertexGrid, FlatAndThinSetsGetThicknessAndABoundedNumberOfCells) {
  const auto gridOf = [](const std::vector<Point3>& points) {
    AttachmentSet set;
    set.points = points;
    set.attachments.assign(points.size(), VertexAttachment{.linkIndex = 2});
    VertexGrid grid;
    grid.Build(set);
    return grid;
  };
  const VertexGrid plane = gridOf({{0, 0, 5}, {10, 0, 5}, {0, 4, 5}, {10, 4, 5}});
  EXPECT_FLOAT_EQ(plane.Extents().z, 0.04f * 4.0f);
  const VertexGrid line = gridOf({{1, 1, 0}, {1, 1, 50}});
  EXPECT_FLOAT_EQ(line.Extents().x, 0.04f * 50.0f);
  EXPECT_FLOAT_EQ(line.Extents().y, 0.04f * line.Extents().x);
  const VertexGrid single = gridOf({{3, 3, 3}});
  EXPECT_EQ(single.Extents(), (Point3{1, 1, 1}));

  std::vector<Point3> sheet;
  for (int i = 0; i <= 100; ++i) sheet.push_back({float(i), 1e-5f * float(i % 2), float(i)});
  const VertexGrid flat = gridOf(sheet);
  const auto [nx, ny, nz] = flat.CellCounts();
  EXPECT_LE(static_cast<double>(nx) * ny * nz, 4096.0);
  std::array<int, 3> links;
  ASSERT_EQ(flat.NearestLinks({500, 500, 500}, links), 1) << "far outside, in a border cell";
  EXPECT_EQ(links[0], 2);
}

TEST(LocalOffsets, PointsFollowTheParentRigidlyAndAreBentAgainAfterwards) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 90}});
  Skin skin(rig);
  skin.SetMesh(rig.Tube(4.0f, 4, 8));
  skin.Attach();
  skin.Deform(kRestTime, kDeformAll);
  const std::vector<VertexAttachment> bent = skin.set.attachments;

  skin.set.ToLocalOffsets(*skin.tree);
  const float tolerance = 4e-3f * 4.0f + 1e-5f * rig.Size();
  EXPECT_LE(FarthestApart(skin.DeformAfresh(kRestTime, DeformFlags{}), skin.rest), tolerance);

  // Turning node 2 carries the points of the bone that starts there, whose parent's frame is the
  // node's, and leaves those of the bone that ends there.
  rig.PoseOne(kPoseTime, 2, RotateXMatrix(0.8f));
  skin.NodesMoved();
  const Matrix3 turned = Inverse(rig.rest[2]) * rig.nodes[2]->GetNodeTM(kPoseTime);
  const std::vector<Point3> offsets = skin.DeformAfresh(kPoseTime, DeformFlags{});
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    const Point3 expected = bent[i].linkIndex == 3 ? skin.rest[i] * turned : skin.rest[i];
    EXPECT_LE(Distance(offsets[i], expected), tolerance) << "point " << i;
  }

  skin.tree->store_rest();
  skin.set.FromLocalOffsets(*skin.tree);
  for (std::size_t i = 0; i < bent.size(); ++i) {
    EXPECT_EQ(skin.set.attachments[i].linkIndex, bent[i].linkIndex);
    if (!bent[i].IsFlexible()) continue;
    EXPECT_NEAR(skin.set.attachments[i].u, bent[i].u, 1e-4f) << i;
    EXPECT_NEAR(skin.set.attachments[i].distance, bent[i].distance, 1e-3f) << i;
  }
}

TEST(VertexGrid, ReadBackItAnswersAsBeforeAndShortOrAbsurdDataIsRefused) {
  AttachmentSet set;
  std::mt19937 random(9);
  std::uniform_real_distribution<float> place(-20.0f, 20.0f);
  for (int i = 0; i < 400; ++i) {
    set.points.push_back({place(random), place(random), place(random)});
    set.attachments.push_back({.linkIndex = 1 + i % 5});
  }
  VertexGrid grid;
  grid.Build(set);
  ISave save;
  ASSERT_EQ(grid.Save(save), IOResult::kOk);
  const std::vector<std::byte>& bytes = save.Bytes();

  VertexGrid read;
  ILoad in(bytes);
  ASSERT_EQ(read.Load(in), IOResult::kOk);
  for (int trial = 0; trial < 50; ++trial) {
    const Point3 p{place(random), place(random), place(random)};
    std::array<int, 3> expected, got;
    const int count = grid.NearestLinks(p, expected);
    ASSERT_EQ(read.NearestLinks(p, got), count);
    EXPECT_TRUE(std::equal(got.begin(), got.begin() + count, expected.begin()));
  }

  for (const std::size_t size : {std::size_t{3}, std::size_t{40}, bytes.size() - 1}) {
    const std::vector<std::byte> cut(bytes.begin(), bytes.begin() + size);
    ILoad shortened(cut);
    EXPECT_NE(VertexGrid().Load(shortened), IOResult::kOk) << "cut at " << size;
  }
  std::vector<std::byte> huge = bytes;
  const std::int32_t cells = 1 << 20;
  for (int axis = 0; axis < 3; ++axis) {
    std::memcpy(huge.data() + sizeof(std::int32_t) * (1 + axis), &cells, sizeof cells);
  }
  ILoad absurd(huge);
  EXPECT_NE(VertexGrid().Load(absurd), IOResult::kOk);
}

}  // namespace
}  // namespace vantor::carnelle
