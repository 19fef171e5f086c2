// The editor's arithmetic without its window: the fitted pair, key and section drags, the
// clipboard.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "skin/deform/links/link.h"
#include "skin/editor/key_drag.h"
#include "skin/editor/section_clipboard.h"
#include "skin/editor/section_drag.h"
#include "skin/editor/working_pair.h"

namespace vantor::carnelle {
namespace {

/// A quantised radius: the range 0.01 to 3 in 32767 steps.
constexpr float kRadiusStep = 1e-4f;

// Gives the points in ascending order, so expected lists must be sorted too.
std::vector<int> KeysOf(const CrossSection& ring) {
  std::vector<int> keys;
  for (int i = 0; i < ring.PointCount(); ++i)
    if (ring.IsKey(i)) keys.push_back(i);
  return keys;
}

std::vector<int> BitsOf(const BitArray& bits) {
  std::vector<int> set;
  for (int i = 0; i < bits.Size(); ++i)
    if (bits[i]) set.push_back(i);
  return set;
}

VertexAttachment On(int link, float distance, float degrees, float u) {
  return {.weight = 1, .distance = distance, .angle = degrees, .u = u, .linkIndex = link};
}

// A reference into the pair itself: the pair has to outlive it.
const std::vector<CrossSection>& Rings(const WorkingPair& pair) {
  return pair.lists[0].groups.front().sections;
}

// A column is 60 degrees, six ring points. A point at 330 degrees lies in the last column, whose
// far side wraps to point 0, hence keys 0 and 30. Along the link, u = 0.5 falls between rows 2 and
// 3, and u = 1 counts in the last bin, rows 4 and 5, instead of one past the end.
TEST(WorkingPair, APointCountsAtTheFourCornersOfItsBin) {
  struct Case {
    VertexAttachment at;
    std::vector<int> rows;
    std::vector<int> keys;  ///< Ring points with a key: 6 per column.
  };
  for (const auto& [at, rows, keys] : {
           Case{On(1, 2, 0, 1.0f), {4, 5}, {0, 6}},
           {On(1, 2, 59.9f, 0.0f), {0, 1}, {0, 6}},
           {On(1, 2, 330, 0.5f), {2, 3}, {0, 30}},
           // A full turn, or more, is the same as none.
           {On(1, 2, 360, 0.1f), {0, 1}, {0, 6}},
           {On(1, 2, 719, 0.1f), {0, 1}, {0, 30}},
       }) {
    WorkingPair pair;
    pair.Start(nullptr, 1, -1);
    pair.Accumulate(at);
    pair.Apply();
    for (int row = 0; row < WorkingPair::kRows; ++row) {
      const bool counted = std::ranges::find(rows, row) != rows.end();
      // A row that no point reached gets no keys at all, not keys with a default radius.
      EXPECT_EQ(KeysOf(Rings(pair)[row]), counted ? keys : std::vector<int>{})
          << "row " << row << " angle " << at.angle;
      if (counted) {
        // A single point is its own mean, so the radius is its distance, give or take one
        // quantising step.
        EXPECT_NEAR(Rings(pair)[row].Radius(keys[0]), 2.0f, kRadiusStep);
      }
    }
  }
}

TEST(WorkingPair, TakesTheMeanOfTheLinksFlexiblePointsAlone) {
  // Only the first two count. The others are left out for a negative link index, another link, a
  // distance of 0, a u outside the link and an angle that is not a number. Their distance of 9
  // makes a slip plain: one of them let in would raise the mean from 1.5 to 4.
  WorkingPair pair;
  pair.Start(nullptr, 3, -1);
  for (const VertexAttachment& at : {On(3, 1, 10, 0.1f), On(3, 2, 10, 0.1f), On(-3, 9, 10, 0.1f),
                                     On(4, 9, 10, 0.1f), On(3, 0, 10, 0.1f),
                                     // Local offsets of a rigid skin, in the same fields.
                                     On(3, 9, 10, 7.5f), On(3, 9, std::nanf(""), 0.1f)}) {
    pair.Accumulate(at);
  }
  pair.Apply();
  EXPECT_THAT(KeysOf(Rings(pair)[0]), testing::ElementsAre(0, 6));
  EXPECT_NEAR(Rings(pair)[0].Radius(0), 1.5f, kRadiusStep);
  // u = 0.1 reaches rows 0 and 1 only.
  EXPECT_TRUE(KeysOf(Rings(pair)[2]).empty());
}

TEST(WorkingPair, ItsProfilePassesThroughItsRings) {
  WorkingPair pair;
  pair.Start(nullptr, 1, -1);
  // One point for each row, all at distance 2 and angle 0, so that the profile has a ring to pass
  // through along the whole link.
  for (const float u : {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f}) pair.Accumulate(On(1, 2, 0, u));
  pair.Apply();
  // Every ring has radius 2 at angle 0, so the spline through them is level there.
  for (const float u : {0.0f, 0.1f, 0.55f, 0.8f, 1.0f}) {
    // The ring's radius scales the distance given: 2 times 3 is 6. The quantising error is scaled
    // by the same 3, hence the wider tolerance.
    EXPECT_NEAR(pair.RadiusAt(On(0, 3, 0, u), false), 6.0f, 3 * kRadiusStep) << u;
  }
  // The child's list stays a tube of radius 1.
  EXPECT_NEAR(pair.RadiusAt(On(0, 3, 120, 0.5f), true), 3.0f, 3 * kRadiusStep);
}

CrossSection Ring(std::initializer_list<std::pair<int, float>> keys) {
  CrossSection ring;
  ring.InitAt(0.5f, 36);
  // The range comes before the keys, because a radius is held as a step within it. InterpolateKeys
  // comes last, to fill the points between the keys.
  ring.SetRadiusRange(kMinimumRadius, kMaximumRadius);
  for (const auto& [point, radius] : keys) ring.SetKey(point, radius);
  ring.InterpolateKeys();
  return ring;
}

KeyDrag DragOf(const CrossSection& ring, std::initializer_list<int> selected) {
  KeyDrag drag{ring, BitArray(ring.PointCount())};
  for (const int point : selected) drag.selected.Set(point);
  return drag;
}

// Points are 10 degrees apart. At 30 degrees key 0 would land on 3, where the unselected key
// stays, so it goes on to 4. The turn counts from the start of the drag and not from the last
// step: 10 after 30 gives 1, not 5. A slight turn back of -0.5 already rounds down to point 35.
TEST(KeyDrag, ATurnedKeyJumpsOverOneThatStaysAndComesBackWhenTurnedBack) {
  CrossSection ring = Ring({{0, 1.5f}, {3, 2.0f}});
  const KeyDrag drag = DragOf(ring, {0});
  BitArray selection(36);
  struct Step {
    float degrees;
    int landsAt;
  };
  // 30 degrees is three points on, which is taken; -30 is three points back.
  for (const auto& [degrees, landsAt] :
       {Step{30, 4}, Step{10, 1}, Step{-30, 33}, Step{-0.5f, 35}, Step{0, 0}}) {
    TurnKeys(ring, selection, drag, degrees);
    EXPECT_THAT(BitsOf(selection), testing::ElementsAre(landsAt)) << degrees;
    std::vector<int> expected{landsAt, 3};
    std::ranges::sort(expected);
    EXPECT_EQ(KeysOf(ring), expected) << degrees;
    EXPECT_NEAR(ring.Radius(landsAt), 1.5f, kRadiusStep);
    EXPECT_NEAR(ring.Radius(3), 2.0f, kRadiusStep);
  }
  // All the radii are compared, interpolated ones included: turning back must undo the steps
  // between without a trace.
  EXPECT_EQ(ring.radii, drag.start.radii);
}

TEST(KeyDrag, ARadialDragWaitsForFourPixelsAndStaysInsideTheView) {
  constexpr float kPixel = 1.0f / 63;
  CrossSection ring = Ring({{0, 1.5f}, {9, 1.0f}});
  BitArray selected(36);
  selected.Set(0);
  // Carried from call to call through one drag: it has to start at 0, and tells later calls that
  // the drag is under way and how much of it the ring already holds.
  float applied = 0;
  // 3.5 pixels are short of the four that start a drag, so nothing changes and the call says so.
  EXPECT_FALSE(DragRadially(ring, selected, 3.5f * kPixel, applied, kPixel));
  EXPECT_NEAR(ring.Radius(0), 1.5f, kRadiusStep);
  EXPECT_TRUE(DragRadially(ring, selected, 0.5f, applied, kPixel));
  EXPECT_NEAR(ring.Radius(0), 2.0f, 2 * kRadiusStep);
  // Once started, small moves count, and each step replaces the last.
  EXPECT_TRUE(DragRadially(ring, selected, 0.01f, applied, kPixel));
  // 0.01 is less than a pixel but counts now. It is measured from the radius at the start: 1.5 +
  // 0.01, not 2.0 + 0.01.
  EXPECT_NEAR(ring.Radius(0), 1.51f, 3 * kRadiusStep);
  DragRadially(ring, selected, 5.0f, applied, kPixel);
  // Outwards the key stops eight pixels short of the greatest radius, at about 2.873; inwards,
  // below, it may go right down to the smallest.
  EXPECT_NEAR(ring.Radius(0), 3.0f - 8 * kPixel, 2 * kRadiusStep);
  DragRadially(ring, selected, -5.0f, applied, kPixel);
  EXPECT_NEAR(ring.Radius(0), kMinimumRadius, kRadiusStep);
  // The key at 9 was not selected and has to come through all the drags unmoved.
  EXPECT_NEAR(ring.Radius(9), 1.0f, kRadiusStep);
}

// Takes cross sections and muscle sections alike, as both have a position.
std::vector<float> PlacesOf(const auto& sections) {
  std::vector<float> places;
  places.reserve(std::size(sections));
  for (const auto& section : sections) places.push_back(section.position);
  return places;
}

BitArray Bits(int size, std::initializer_list<int> set) {
  BitArray bits(size);
  for (const int i : set) bits.Set(i);
  return bits;
}

// Places start at 0, 0.25, 0.5, 0.75 and 1. Moving 1 and 2 by 0.3 is cut to 0.24, which leaves the
// leading one 0.01 short of its neighbour at 0.75. Both move by that same amount, so their spacing
// holds. The first and last section do not move even when selected.
TEST(SectionDrag, SectionsKeepTheirGapAndTheEndsStay) {
  struct Case {
    std::initializer_list<int> selected;
    float du;
    std::vector<float> places;
  };
  for (const auto& [selected, du, places] : {
           Case{{1, 2}, 0.3f, {0, 0.49f, 0.74f, 0.75f, 1}},
           {{2, 3}, -0.4f, {0, 0.25f, 0.26f, 0.51f, 1}},
           {{1}, -0.1f, {0, 0.15f, 0.5f, 0.75f, 1}},
           {{0, 4}, 0.2f, {0, 0.25f, 0.5f, 0.75f, 1}},
       }) {
    std::vector<CrossSection> group(5);
    for (int i = 0; i < 5; ++i) group[i].position = 0.25f * i;
    MoveGroupSections(group, Bits(5, selected), du);
    EXPECT_THAT(PlacesOf(group), testing::Pointwise(testing::FloatNear(1e-6f), places)) << du;
  }
}

TEST(SectionDrag, MuscleSectionsStayOnTheLink) {
  std::vector<MuscleSection> sections(2);
  sections[0].position = 0.2f;
  sections[1].position = 0.9f;
  // Only 0.1 is left above the section at 0.9, so both move by 0.1. The second move starts from
  // there and is cut to -0.3 by the lower one. Unlike the cross sections, these may reach 0 and 1
  // themselves.
  MoveMuscleSections(sections, Bits(2, {0, 1}), 0.5f);
  EXPECT_THAT(PlacesOf(sections),
              testing::Pointwise(testing::FloatNear(1e-6f), std::vector<float>{0.3f, 1.0f}));
  MoveMuscleSections(sections, Bits(2, {0, 1}), -0.5f);
  EXPECT_THAT(PlacesOf(sections),
              testing::Pointwise(testing::FloatNear(1e-6f), std::vector<float>{0.0f, 0.7f}));
}

/// A link whose first list has one group of `rows` rings, ring k of radius `radii[k]`.
void GiveRings(Link& link, std::initializer_list<float> radii) {
  // Rebuild replaces whatever rings the link had, so one link can be given rings again within a
  // test.
  CrossSectionList& list = link.sections[kFirstList];
  list.Rebuild(static_cast<int>(radii.size()), 4, 36, Quaternion{}, kMinimumRadius, kMaximumRadius);
  int row = 0;
  for (const float radius : radii) {
    CrossSection& ring = list.groups[0].sections[row++];
    for (const int key : {0, 9, 18, 27}) ring.SetKey(key, radius);
    ring.InterpolateKeys();
  }
}

std::vector<float> RadiiOf(const Link& link) {
  std::vector<float> radii;
  // Point 0 is one of the keys that GiveRings sets, so the value read does not depend on
  // interpolation.
  for (const CrossSection& ring : link.sections[kFirstList].groups[0].sections)
    radii.push_back(ring.Radius(0));
  return radii;
}

TEST(SectionClipboard, ARadiusPasteRepeatsTheCopiedSectionsInTurn) {
  Link from, to;
  GiveRings(from, {1.0f, 2.0f, 3.0f});
  GiveRings(to, {0.5f, 0.5f, 0.5f, 0.5f});
  SectionClipboard clipboard;
  clipboard.Copy({1, -1, &from, nullptr, Bits(3, {1, 2}), {}, Bits(1, {0})});
  // Rows 1 and 2 were copied, with radii 2 and 3. Pasted on rows 0, 1 and 3 they give 2, 3 and
  // then 2 again, as the copied rows start over. Row 2 is not selected and keeps 0.5.
  SectionPair pair{2, -1, &to, nullptr, Bits(4, {0, 1, 3}), {}, Bits(1, {0})};
  ASSERT_TRUE(clipboard.PasteRadii(pair));
  EXPECT_THAT(RadiiOf(to), testing::Pointwise(testing::FloatNear(kRadiusStep),
                                              std::vector<float>{2.0f, 3.0f, 0.5f, 2.0f}));
  // The copy is the clipboard's own: changing the link after it does not change the paste.
  GiveRings(from, {9, 9, 9});
  GiveRings(to, {0.5f, 0.5f, 0.5f, 0.5f});
  ASSERT_TRUE(clipboard.PasteRadii(pair));
  EXPECT_NEAR(RadiiOf(to)[0], 2.0f, kRadiusStep);
}

TEST(SectionClipboard, NothingIsPastedWithoutACopiedLinkOrSelection) {
  Link from, to;
  GiveRings(from, {1.0f, 2.0f});
  GiveRings(to, {0.5f, 0.5f});
  SectionPair pair{2, -1, &to, nullptr, Bits(2, {0, 1}), {}, Bits(1, {0})};
  // A new clipboard has no copied link, and both kinds of paste have to report that by returning
  // false.
  EXPECT_FALSE(SectionClipboard{}.PasteRadii(pair));
  EXPECT_FALSE(SectionClipboard{}.PasteWhole(pair));
  SectionClipboard noRows;
  // Here a link is copied but none of its rows are selected. With nothing to repeat, the paste
  // must refuse before it takes the rows in turn.
  noRows.Copy({1, -1, &from, nullptr, Bits(2, {}), {}, Bits(1, {0})});
  EXPECT_FALSE(noRows.PasteRadii(pair));
  // Refusing also means leaving the target as it was, which the return value alone would not show.
  EXPECT_THAT(RadiiOf(to), testing::Each(testing::FloatNear(0.5f, kRadiusStep)));
}

}  // namespace
}  // namespace vantor::carnelle
