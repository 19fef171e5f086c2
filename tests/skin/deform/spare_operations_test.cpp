// The operations that nothing calls at present still do what their names say.

#include <gmock/gmock.h>

#include "skin/deform/math/extras/bezier_forms.h"
#include "skin/deform/math/extras/matrix_forms.h"
#include "skin/deform/math/extras/vector_forms.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

// For results that go through rounding; values that are merely stored or chosen are compared
// exactly instead.
constexpr float kRounding = 1e-6f;

TEST(SpareMath, AProjectivePointIsDividedByItsFourthComponent) {
  Matrix44 leaning;  // (x, y, z, 1) gains x in its fourth component.
  // Points multiply from the left as rows, so m[0][3] is what x adds to the fourth component and
  // m[3] is the row that moves the point.
  leaning.m[0][3] = 1.0f;
  Matrix44 halving;  // Moves by (3, 0, 3), and every point's fourth component is 2.
  halving.m[3] = {3.0f, 0.0f, 3.0f, 2.0f};
  // With leaning, (2, 0, 0) gets the fourth component 1 + 2 = 3, hence 2/3. With halving, (1, 1,
  // 1) moves to (4, 1, 4) and is divided by 2. The identity divides by 1 and changes nothing.
  for (const auto& [frame, p, expected] :
       {std::tuple{leaning, Point3{2, 0, 0}, Point3{2.0f / 3.0f, 0, 0}},
        {halving, {1, 1, 1}, {2, 0.5f, 2}},
        {Matrix44::Identity(), {1, -2, 3}, {1, -2, 3}}}) {
    EXPECT_LT(Distance(TransformProjective(p, frame), expected), kRounding);
  }
}

TEST(SpareMath, TurnsAboutTheCoordinateAxesAreRightHanded) {
  // A quarter turn about each axis carries the next axis onto the one after it.
  for (const auto& [axis, from, to] : {std::tuple{0, Point3{0, 1, 0}, Point3{0, 0, 1}},
                                       {1, {0, 0, 1}, {1, 0, 0}},
                                       {2, {1, 0, 0}, {0, 1, 0}}}) {
    EXPECT_LT(Distance(TransformAffine(from, Matrix44::RotationAboutAxis(axis, 90.0f)), to),
              kRounding)
        << "axis " << axis;
  }
}

TEST(SpareMath, AVectorTakesTheLengthAskedForAndZeroStaysZero) {
  // {3, 0, 4} has length 5, so length 10 doubles it.
  EXPECT_LT(Distance(SetLength({3, 0, 4}, 10.0f), {6, 0, 8}), kRounding);
  // A null vector has no direction to stretch, so it stays null instead of becoming NaN.
  EXPECT_EQ(SetLength({}, 5.0f), Point3{});
}

TEST(SpareMath, ABezierSampleGivesTheValueAndTheDerivative) {
  // Bernstein weights at 1/2 are 1/8, 3/8, 3/8, 1/8; the derivative there is
  // 3 (P1 - P0) / 4 + 3 (P2 - P1) / 2 + 3 (P3 - P2) / 4.
  const Cubic<Point3> arch = {Point3{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  const CurveSample<Point3> middle = BezierSample(arch, 0.5f);
  // x is 3/8 + 3/8 = 0.75 and y is 3/8 + 1/8 = 0.5. In the derivative the first and last terms
  // cancel in x, and the middle one leaves 1.5 in y.
  EXPECT_LT(Distance(middle.value, {0.75f, 0.5f, 0}), kRounding);
  EXPECT_LT(Distance(middle.derivative, {0, 1.5f, 0}), kRounding);
  // At the start the derivative is three times the first leg, 3 (P1 - P0).
  EXPECT_LT(Distance(BezierSample(arch, 0.0f).derivative, {3, 0, 0}), kRounding);
}

TEST(SpareOperations, TheTreeReadsAFalloffValueOfAnyLinkAndNothingOfNone) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 90}});
  Skin skin(rig);
  musc& tree = *skin.tree;
  // Different values at the two ends and in two slots, so that reading the wrong end or slot
  // shows.
  tree.set_falloff(0.25f, EditMode::kCurrent, 2, kLinkEnd, FalloffSlot::kBias);
  tree.set_falloff(0.4f, EditMode::kCurrent, 2, kLinkStart, FalloffSlot::kRangeStart);
  EXPECT_FLOAT_EQ(tree.falloff_value(2, kLinkEnd, FalloffSlot::kBias), 0.25f);
  EXPECT_FLOAT_EQ(tree.falloff_value(2, kLinkStart, FalloffSlot::kRangeStart), 0.4f);
  EXPECT_EQ(tree.falloff_value(2, kLinkStart, FalloffSlot::kRangeEnd), 1.0f) << "the default";
  EXPECT_EQ(tree.falloff_value(3, kLinkEnd, FalloffSlot::kBias), 1.0f) << "another link";
  // The indices just outside the table on both sides. They answer 0, which differs from the
  // default of 1 that an untouched link gives.
  for (const int none : {-1, tree.table.Count()}) {
    EXPECT_EQ(tree.falloff_value(none, kLinkEnd, FalloffSlot::kBias), 0.0f) << none;
  }
}

TEST(SpareOperations, SectionsAreCopiedAppendedAndFreed) {
  CrossSection original;
  original.InitAt(0.3f, 8);
  original.SetKey(2, 1.5f);
  // Set apart from position to show that InitCopy does not carry it over: the copy's blended
  // position starts from its plain position, 0.3.
  original.blendedPosition = 0.7f;
  CrossSection copy;
  copy.InitCopy(original);
  EXPECT_EQ(copy.position, 0.3f);
  EXPECT_EQ(copy.blendedPosition, 0.3f);
  EXPECT_EQ(copy.radii, original.radii);

  // Appended sections stand in the order they came, whatever their positions; inserted ones by
  // position.
  LinkMuscle sections;
  // Inserted as 0.8 then 0.2, they stand as 0.2, 0.8; the appended 0.5 then comes last although it
  // belongs between them.
  for (const float u : {0.8f, 0.2f}) sections.Insert(MuscleSection{.position = u});
  sections.Append(MuscleSection{.position = 0.5f});
  ASSERT_EQ(sections.SectionCount(), 3);
  EXPECT_EQ(sections.sections.back().position, 0.5f);
  EXPECT_EQ(sections.sections.front().position, 0.2f);

  MuscleSection muscle;
  muscle.Init(4, 0.6f, 12, 1, 2.0f);
  ASSERT_EQ(muscle.TargetCount(), 4);
  muscle.Free();
  // Free does more than empty the lists: the position goes back to 0 as well.
  EXPECT_EQ(muscle.TargetCount(), 0);
  EXPECT_EQ(muscle.Samples(), 0);
  EXPECT_EQ(muscle.position, 0.0f);
}

TEST(SpareOperations, SmallQueriesAnswerFromTheTreeAndTheRings) {
  Rig rig;
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}});
  Skin skin(rig);
  const LinkTable& table = skin.tree->table;
  EXPECT_EQ(table.Get(2)->Parent(), table.Get(1));
  EXPECT_EQ(table.Get(0)->Parent(), nullptr);
  // A copy of the link's place, so clearing it does not unhook the link in the skin's own tree.
  TreeNode place = *table.Get(1);
  place.Clear();
  EXPECT_EQ(place.parent, nullptr);
  EXPECT_EQ(place.firstChild, nullptr);
  EXPECT_EQ(place.tableIndex, 1) << "the table's index is no neighbour";

  // Eight points 45 degrees apart, counted upwards round the ring.
  CrossSection ring;
  ring.InitAt(0.5f, 8);
  // From 6 to 1 the count runs over 7 and 0, three steps of 45 degrees. From a point to itself is
  // a whole turn, not none, as when a single key has the ring to itself.
  for (const auto& [from, to, degrees] :
       {std::tuple{1, 3, 90.0f}, {6, 1, 135.0f}, {2, 2, 360.0f}}) {
    EXPECT_EQ(ring.SpanAngle(from, to), degrees) << from << " to " << to;
  }

  CrossSectionList list;
  EXPECT_EQ(list.Last(), nullptr);
  list.groups.resize(2);
  for (const float u : {0.0f, 0.4f, 1.0f}) list.groups[0].sections.push_back({.position = u});
  // Both groups hold equal sections, so only the address can tell whose last one is returned.
  list.groups[1].sections = list.groups[0].sections;
  ASSERT_NE(list.Last(), nullptr);
  EXPECT_EQ(list.Last(), &list.groups[0].sections.back()) << "the first group's";

  EXPECT_EQ(PointSet::Kind(), 0);
  EXPECT_EQ(AttachmentSet::Kind(), 2);
  EXPECT_EQ(LinkBase::Kind(), 0);
}

}  // namespace
}  // namespace vantor::carnelle
