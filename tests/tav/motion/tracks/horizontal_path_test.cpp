/*
 * Builds small floor routes from lists of stops and checks what a rebuild makes of them: the
 * distance graph, the arc samples, and the points, velocities and headings read back by time. Most
 * routes come from Route, which inserts evenly timed keys and then rebuilds; a test that moves
 * keys or frames afterwards rebuilds again before it reads through the graph. Turning adds a body
 * rotation track on the same frames for the lean, facing and pruning tests. Expected values are
 * mostly worked out by hand from round distances, while a long random run compares rebuilds after
 * edits with rebuilds from nothing.
 */
#include "tav/motion/tracks/horizontal_path.h"

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/footsteps/footstep_sequence.h"
#include "tav/motion/tracks/body_heading.h"
#include "tav/motion/tracks/extras/horizontal_extras.h"
#include "tav/motion/tracks/horizontal_shaping.h"
#include "tav/motion/tracks/motion_options.h"
#include "tests/tav/motion/math/near.h"
#include "tests/tav/motion/tracks/keyed_lists.h"

namespace vantor::tav {
namespace {

using testing::ElementsAre;
using enum FootState;

// Divides evenly by 2, 4 and 10, so the fractions of a gap used below are exact frames.
constexpr TimeValue kGap = 1600;

struct Stop {
  float x, z;
  FootState state = kPlant;
};

// Stop number i lands on frame 1600 * i, because the count is read before the key goes in. The
// rebuild comes last, when the whole route is known, and readers of the returned path depend on
// it.
HorizontalPath Route(const std::vector<Stop>& stops) {
  HorizontalPath path;
  for (const auto& [x, z, state] : stops) {
    InsertKeyInOrder(path, {.position = {x, 0, z}, .state = state}, kGap * path.Count());
  }
  RebuildHorizontalPath(path);
  return path;
}

// A turning key at each key of `path`, with yaws `step` apart.
BodyRotPath Turning(const HorizontalPath& path, float first, float step = 0) {
  BodyRotPath turning;
  for (int i = 0; i < path.Count(); ++i) {
    BodyRotKey key{.rot = {0, first + step * i, 0}};
    // The key holds its rotation both as angles and as a quaternion. Filling the quaternion from
    // the angles before the insertion keeps the two in agreement for whichever form a reader uses.
    BodyRotKeyRotToQuat(key);
    InsertKeyInOrder(turning, key, path.Frame(i));
  }
  return turning;
}

// Sets off along +x; `side` is +1 to turn right, -1 to turn left.
HorizontalPath Arc(float radius, float step, float side) {
  constexpr int kStops = 7;
  std::vector<Stop> stops;
  stops.reserve(kStops);
  for (int i = 0; i < kStops; ++i) {
    // Points on a circle about (0, side * radius), starting at the origin. With radius 600 and
    // step 0.4, stop 3 is at angle 1.2, which gives x = 559.2 and z = side * 382.6.
    stops.push_back({radius * std::sin(step * i), side * radius * (1 - std::cos(step * i))});
  }
  return Route(stops);
}

TEST(HorizontalPath, MeetsEveryKeyButTheLastAndStaysFinite) {
  for (const HorizontalPath& path :
       {Route({{0, 0}, {80, 20}, {100, -40, kLift}, {300, 0, kTouch}, {320, 90}, {200, 100}}),
        Route({{0, 0}, {10.1f, 30.3f}, {20.2f, 60.6f}, {30.3f, 90.9f}, {40.4f, 121.2f}}),
        Route({{5, 5}, {5, 5}, {5, 5, kLift}, {50, 5}, {50, 5}, {90, 5}})}) {
    // The graph's value at the last key is the length of the route, and it scales both the
    // position tolerance and the speed limit below.
    const float length = path.graph.U(path.Count() - 1);
    for (int i = 0; i < path.Count() - 1; ++i) {
      EXPECT_THAT(HorizontalPointAtFrame(path, path.Frame(i)),
                  IsNear(path.keys[i].position, 1e-4f * length));
    }
    // Runs from a gap before the first key to beyond the last one of these five- and six-key
    // routes. Steps of 37 do not divide the gap, so samples fall at many different places within
    // the segments.
    for (TimeValue time = -kGap; time < 7 * kGap; time += 37) {
      Vec4 velocity;
      // A NaN fails this comparison as surely as an excessive speed does, so it is also the check
      // for finite values; the lean test below works the same way.
      ASSERT_LT(HorizontalVelocityAt(path, time, velocity), length) << time;
      // The distance travelled never shrinks, but for the rounding of a flat stretch.
      const float travelled = GraphUAtFrame(path.graph, time);
      ASSERT_GE(GraphUAtFrame(path.graph, time + 37), travelled * (1 - 1e-6f)) << time;
    }
    BodyRotPath turning = Turning(path, 0);
    ComputeBodyRotLean(path, turning, 200);
    for (const BodyRotKey& key : turning.keys) EXPECT_LT(std::abs(key.rot.x), 2);
  }
}

TEST(HorizontalPath, StartsAtRestAndStopsTwoSamplesShort) {
  const HorizontalPath path = Route({{0, 0}, {30, 0}});
  EXPECT_NEAR(path.graph.U(1), 30, 1e-3);
  // A quarter of the way in time, 3/16 - 2/64 = 5/32 of the 30 units is covered, that is 4.6875. A
  // steady pace would already have covered 7.5.
  EXPECT_NEAR(HorizontalPointAtFrame(path, kGap / 4).x, 30 * 5 / 32.0, 1e-3);  // 3t² - 2t³.
  // The graph counts the full 30 units at the last key, yet the point read there is 2 short of it.
  // This is why the test above leaves out the last key.
  EXPECT_NEAR(HorizontalPointAtFrame(path, kGap).x, 28, 1e-3);
}

// A rebuild begins where the keys first differ from those of the last one, and looks for that only
// from the first key and point that were written since; what it gives must not tell the two apart.
// So the edits reach the keys and the graph by every way there is, whole copies too.
TEST(HorizontalPath, ARebuildAfterAnyEditGivesWhatOneFromNothingGives) {
  std::mt19937 random(5);
  const auto pick = [&](int n) { return static_cast<int>(random() % n); };
  // Coordinates are multiples of ten from -100 to 90, a grid coarse enough that keys can line up
  // or coincide.
  const auto key = [&] {
    const auto coordinate = [&] { return static_cast<float>(pick(20) * 10 - 100); };
    return HorizontalKey{.position = {coordinate(), 0, coordinate()},
                         .state = FootState{pick(8) - 3}};  // Outside -2..3 the tangents stay.
  };
  HorizontalPath path, clip = Route({{0, 0}, {30, 0}}), earlier;
  for (int round = 0; round < 900; ++round) {
    const int index = path.Empty() ? 0 : pick(path.Count());
    // An empty route takes the appending case, since the other edits need a key at index to work
    // on.
    switch (path.Empty() ? 0 : pick(13)) {
      case 0:
      case 1:
      case 2:
        InsertKeyInOrder(path, key(), GraphLastFrame(path.graph) + kGap * (1 + pick(3)));
        break;
      case 3:
        // Any quarter gap from frame 0 to 15600, so the key may go before, between or after the
        // others, or ask for a frame that is already taken.
        InsertKeyInOrder(path, key(), pick(40) * kGap / 4);
        break;
      case 4:
      case 5:
        DeleteHorizontalKey(path, index);
        break;
      case 6:
        path.keys[index].position.z += 10;
        path.keys[pick(path.Count())].state = key().state;
        break;
      case 7: {  // Keys may come to share a frame, as snapping can make them.
        // The new frame lies between those of the neighbours, both ends included, so the order of
        // the keys holds while equal frames become possible. The last key has no right neighbour
        // and may move up to one gap past its left one.
        const TimeValue low = index > 0 ? path.Frame(index - 1) : 0;
        const TimeValue high = index + 1 < path.Count() ? path.Frame(index + 1) : low + kGap;
        SetGraphPointFrame(path.graph, index, low + pick(high - low + 1));
        MarkHorizontalLocks(path, /*all=*/true);
        break;
      }
      case 8:
        path.graph.Marks(index).locked = !path.graph.Marks(index).locked;
        break;
      case 9:
        // Writes a distance straight into the graph, leaving the keys as they were, so the rebuild
        // has to notice a change in the points alone.
        path.graph.EditPoints()[index].u += 1;
        break;
      case 10:
        (pick(2) == 0 ? path.keys.begin()[index] : path.keys.back()).position.x -= 10;
        break;
      case 11:
        if (pick(2) == 0) {
          path = earlier;
        } else {
          CopyHorizontalPath(path, earlier);
        }
        break;
      default:
        SpliceHorizontalPathAt(clip, path, path.Frame(index), {5, 0, 5});
    }
    if (round % 50 == 0) earlier = path;  // Not rebuilt yet.
    // Takes the keys and the graph but not the arc samples, so its rebuild has no earlier table to
    // start from. Both must be copied before path is rebuilt, or the comparison would begin from
    // finished results.
    HorizontalPath fresh;
    fresh.keys = path.keys;
    fresh.graph = path.graph;
    RebuildHorizontalPath(path);
    RebuildHorizontalPath(fresh);
    if (path.Empty()) continue;  // Nothing is built; the old table stays.
    // Compared for exact equality: a partial rebuild must repeat the arithmetic of a full one to
    // the last bit, because small differences would otherwise pile up from one edit to the next.
    ASSERT_EQ(path.keys, fresh.keys) << round;
    ASSERT_EQ(path.arcSamples, fresh.arcSamples) << round;
    for (int i = 0; i < path.Count(); ++i) ASSERT_EQ(path.graph.Point(i), fresh.graph.Point(i));
  }
}

TEST(HorizontalPath, StaysAtItsOnlyKey) {
  HorizontalPath path = Route({{3, 4}});
  // An empty turning track gives no facing to compare with, and a single key gives no direction of
  // travel, so the route does not count as forward.
  MarkHorizontalKeysForward(path, {});
  EXPECT_EQ(HorizontalPointAtFrame(path, 500), Vec4(3, 0, 4));
  EXPECT_FALSE(HorizontalForwardAtFrame(path, 500));
}

TEST(HorizontalPath, FlightIsStraightEvenAndLocked) {
  // The flight covers 100 units in one gap, hence 10 for each tenth on top of the 30 where it
  // begins. The stops on either side lie well off that line, so any bend carried into the flight
  // would show in z.
  const HorizontalPath path =
      Route({{0, 50}, {30, 0, kLift}, {130, 0, kTouch}, {150, -60}, {0, 0}});
  for (const int tenth : {1, 3, 5, 9}) {
    EXPECT_THAT(HorizontalPointAtFrame(path, kGap + tenth * kGap / 10),
                IsNear(Vec4(30 + 10 * tenth, 0, 0), 0.05f));
  }
  for (int i = 0; i < path.Count(); ++i) EXPECT_EQ(path.graph.Marks(i).locked, i == 1 || i == 2);
}

TEST(HorizontalPath, ComesToRestInASharpKinkEvenWhenKeysShareAFrame) {
  HorizontalPath path = Route({{0, 0}, {10, 50}, {20, 0}, {30, 50}, {40, 0}});
  // A handle level with its own point makes the distance curve leave flat, which means no speed at
  // that key. Point 1 leaves upward at first, and becomes flat once keys 0, 1 and 2 share frame 0.
  EXPECT_EQ(path.graph.Point(2).nxt.y, path.graph.U(2));
  EXPECT_GT(path.graph.Point(1).nxt.y, path.graph.U(1));
  for (const int i : {1, 2}) SetGraphPointFrame(path.graph, i, 0);
  RebuildHorizontalPath(path);
  EXPECT_EQ(path.graph.Point(1).nxt.y, path.graph.U(1));
  // Keys on one frame leave no time between them: the point stays at the key's end of the chord,
  // drawn in by the full turn there (0.3 of the way back toward key 0).
  Vec4 point;
  InterpHorizontalSegment(path, 1, 0, kTouch, 99, point);
  EXPECT_THAT(point, IsNear(Vec4(3, 0, 15), 1e-4f));
  InterpHorizontalSegment(path, 1, 0, kLift, 99, point);
  EXPECT_THAT(point, IsNear(Vec4(10, 0, 50), 1e-4f));
}

TEST(HorizontalPath, SpliceBeforeTheFirstKeyKeepsNone) {
  auto path = ListOf<HorizontalPath>({{500, {}}, {900, {}}});
  // Both old keys lie after the splice time and are dropped. The clip is shifted by 100 frames and
  // moved by (5, 0, 7), so halfway through its 30 units the point is at x = 15 + 5.
  SpliceHorizontalPathAt(Route({{0, 0}, {30, 0}}), path, 100, {5, 0, 7});
  EXPECT_THAT(FramesOf(path.graph), ElementsAre(100, 100 + kGap));
  ASSERT_EQ(path.Count(), 2);
  EXPECT_THAT(HorizontalPointAtFrame(path, 100 + kGap / 2), IsNear(Vec4(20, 0, 7), 1e-3f));
}

TEST(HorizontalShaping, SmoothingDrawsCornersInByTheirTurn) {
  HorizontalPath path = Route({{0, 0}, {50, 50}, {100, 0}, {150, -50}});
  // Key 1 turns a right angle and moves the whole 10 units toward the inside of its corner. Key 2
  // has to be judged by where its neighbours stood before smoothing; measured against the moved
  // key 1 it would seem to turn.
  SmoothHorizontalPath(path, 10, 0, 9);
  EXPECT_THAT(path.keys[1].position, IsNear(Vec4(50, 0, 40), 1e-3f));
  EXPECT_THAT(path.keys[2].position, IsNear(Vec4(100, 0, 0), 1e-2f));  // On the old, straight line.
}

TEST(HorizontalShaping, SegmentPointsAreDrawnTowardTheCorner) {
  const HorizontalPath path = Route({{0, 0}, {100, 0}, {100, 100}});
  struct Case {
    int key;
    TimeValue time;
    FootState side;
    float limit;
    Vec4 expected;
  };
  // Halfway along the first segment the plain point is x = 50, and the right angle at key 1 draws
  // it 0.3 of the remaining 50 closer, to 65. A limit of 10 then holds it within 10 of the key, at
  // 90. The end keys have no turn, so the points beside them stay on the chord, and a time past
  // the last key gives that key.
  for (const Case& c : {Case{1, kGap / 2, kTouch, 99, {65, 0, 0}},
                        {1, kGap * 3 / 2, kLift, 99, {100, 0, 35}},
                        {1, kGap / 2, kTouch, 10, {90, 0, 0}},
                        {0, kGap / 2, kLift, 99, {50, 0, 0}},
                        {2, kGap * 3 / 2, kTouch, 99, {100, 0, 50}},
                        {2, kGap * 3, kLift, 99, {100, 0, 100}}}) {
    Vec4 point;
    InterpHorizontalSegment(path, c.key, c.time, c.side, c.limit, point);
    EXPECT_THAT(point, IsNear(c.expected, 1e-3f));
  }
}

TEST(HorizontalShaping, PruningReachesFartherAsKeysGo) {
  struct Case {
    MotionOptions options;
    int route, turning;
  };
  // The two prunings affect each other: with the route's keys kept, the turning track loses one
  // key instead of three, while keeping the turning keys does not change what the route loses.
  for (const Case& c :
       {Case{{}, 3, 3}, {{.KeepHorizontalKeys = true}, 6, 5}, {{.KeepTurningKeys = true}, 3, 6}}) {
    const ScopedMotionOptions options(c.options);
    HorizontalPath path = Route({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0, kWalk}, {5, 0}});
    BodyRotPath turning = Turning(path, 0);
    PruneHorizontalKeys(path, turning, 1, 2, FootstepSequence{});
    EXPECT_EQ(path.Count(), c.route);
    EXPECT_EQ(turning.Count(), c.turning);
  }
}

TEST(BodyHeading, ForwardMeansWithinSixtyDegreesOfTheFacing) {
  HorizontalPath path = Route({{0, 0}, {100, 0}, {200, 0}});
  for (const float yaw : {0.0f, -1.0f, 1.1f, 3.0f}) {
    // The limit is pi / 3, about 1.047, so yaws 0 and -1 count as forward while 1.1 and 3 do not.
    // Key 0 stays unmarked even when the first segment is forward, so the answer for that segment
    // cannot come from the flag of the key that begins it.
    MarkHorizontalKeysForward(path, Turning(path, yaw));
    EXPECT_FALSE(path.keys[0].forward);
    EXPECT_EQ(HorizontalForwardAtFrame(path, 10), std::abs(yaw) < std::numbers::pi / 3) << yaw;
  }
}

TEST(BodyHeading, BodyLeansTowardTheInsideOfABend) {
  constexpr float kStep = 0.4f;
  for (const float side : {1.0f, -1.0f}) {
    const HorizontalPath path = Arc(600, kStep, side);
    // The yaw changes by one step per key against the sign of side, which keeps the body facing
    // along the arc as it bends.
    BodyRotPath turning = Turning(path, 0, -side * kStep);
    ComputeBodyRotLean(path, turning, 200);
    Vec4 rotation;
    Mat4 body;
    BodyRotMatrixAt(turning, 3, rotation, body);
    // Points from key 3 to the centre of the circle. Row 1 of the body matrix must tip that way by
    // more than 0.2, and the curvature must be 1 / 600 within a tenth, signed by the side of the
    // bend.
    const Vec4 inward = Normalized(Vec4(0, 0, side * 600) - path.keys[3].position);
    EXPECT_GT(Dot3(body[1], inward), 0.2f);
    EXPECT_NEAR(HorizontalCurvatureAt(path, 3.5f), side / 600, 0.1 / 600);
  }
}

TEST(HorizontalPath, RespacingEvensThePaceBeforeATakeOff) {
  HorizontalPath path = Route({{0, 0, kTouch}, {20, 0, kLift}, {100, 0}, {200, 0}});
  RespaceHorizontalLiftKeys(path);
  EXPECT_NEAR(path.keys[1].position.x, 50, 0.05);
}

// On a straight route of 100 between keys 0 and 2, halfway in time, an even pace puts key 1 at 50;
// after a walking key a take-off goes 0.85 of the way there and a walking key 0.55.
TEST(HorizontalPath, RespacingARangeMovesEachKindOfKeyItsShareOfTheWay) {
  struct Case {
    FootState before, key;
    int first, last;
    float x;
  };
  // The share is measured from key 0, not from where key 1 stood: 0.85 * 50 = 42.5 and 0.55 * 50 =
  // 27.5. Key 1 stays at 20 when the range starts after it or when it is a planted key.
  for (const auto& [before, key, first, last, x] : {Case{kTouch, kLift, 1, 2, 50},
                                                    {kWalk, kLift, 0, 3, 42.5f},
                                                    {kPlant, kWalk, 1, 1, 50},
                                                    {kWalk, kWalk, 1, 1, 27.5f},
                                                    {kTouch, kLift, 2, 3, 20},
                                                    {kPlant, kPlant, 0, 3, 20}}) {
    HorizontalPath path = Route({{0, 0, before}, {20, 0, key}, {100, 0}, {200, 0}});
    RespaceHorizontalKeysInRange(path, first, last);
    EXPECT_NEAR(path.keys[1].position.x, x, 0.05)
        << static_cast<int>(before) << " " << static_cast<int>(key) << " " << first;
  }
}

TEST(HorizontalPath, TangentsShareAThirdOfTheChordAcrossEachKeyAndLeaveTheHeight) {
  HorizontalPath path;
  const Vec4 raised{0, 7, 0};
  for (int i = 0; const Vec4& position : {Vec4{0, 0, 0}, {30, 0, 0}, {30, 0, 30}}) {
    const HorizontalKey key{
        .position = position, .state = kPlant, .inTangent = raised, .outTangent = raised};
    InsertKeyInOrder(path, key, kGap * i++);
  }
  ComputeHorizontalTangents(path);
  // The middle key's direction is that of the chord from key 0 to key 2, (1, 0, 1) over root 2,
  // and each tangent reaches a sixth of that chord's 30 root 2.
  EXPECT_THAT(path.keys[0].outTangent, IsNear(Vec4(10, 7, 0), 1e-5f));
  EXPECT_THAT(path.keys[1].inTangent, IsNear(Vec4(25, 7, -5), 1e-5f));
  EXPECT_THAT(path.keys[1].outTangent, IsNear(Vec4(35, 7, 5), 1e-5f));
  EXPECT_THAT(path.keys[2].inTangent, IsNear(Vec4(30, 7, 20), 1e-5f));

  // With one key there is no chord to take a direction from, so the tangent must come back as it
  // was.
  HorizontalPath alone = ListOf<HorizontalPath>({{0, {.outTangent = raised}}});
  ComputeHorizontalTangents(alone);
  EXPECT_EQ(alone.keys[0].outTangent, raised);
}

TEST(HorizontalPath, GraphHandlesTakeThePaceOfTheKeysThatGuideThem) {
  // Distances 0, 20 and 60 at frames 0, 160 and 320: a smooth key takes its pace across both
  // neighbours, a landing from the segment before and a take-off from the one after.
  struct Case {
    FootState state;
    float pace;
    bool locked;
  };
  for (const auto& [state, pace, locked] : {Case{kPlant, 60.0f / 320, false},
                                            {kTouch, 20.0f / 160, true},
                                            {kLift, 40.0f / 160, true}}) {
    auto path = ListOf<HorizontalPath>({{0, {.position = {0, 0, 0}}},
                                        {160, {.position = {30, 0, 0}, .state = state}},
                                        {320, {.position = {60, 0, 0}}}});
    // The distances differ on purpose from the positions 0, 30 and 60, so a pace taken from the
    // keys instead of the graph would fail. Locks are set beforehand to show that the middle
    // point's is cleared for a planted key while the first point's stays.
    for (int i = 0; const float u : {0.0f, 20.0f, 60.0f}) {
      GraphPoint& point = path.graph.EditPoints()[i++];
      point.u = u;
      point.locked = true;
    }
    ComputeHorizontalGraphHandles(path);
    SCOPED_TRACE(static_cast<int>(state));
    const float third = 160.0f / 3;
    const auto expectHandle = [](const GraphHandle& handle, float x, float y) {
      EXPECT_NEAR(handle.x, x, 1e-3f);
      EXPECT_NEAR(handle.y, y, 1e-4f);
    };
    // The outer handles are level with their points, so the route starts and ends at rest. For the
    // planted key the pace is 0.1875, which over a third of a segment, 53.3 frames, makes 10, so
    // its handles sit at 10 and 30.
    expectHandle(path.graph.Point(0).nxt, third, 0);
    expectHandle(path.graph.Point(1).prv, 160 - third, 20 - third * pace);
    expectHandle(path.graph.Point(1).nxt, 160 + third, 20 + third * pace);
    expectHandle(path.graph.Point(2).prv, 320 - third, 60);
    EXPECT_EQ(path.graph.Marks(1).locked, locked);
    EXPECT_TRUE(path.graph.Marks(0).locked);
  }
}

}  // namespace
}  // namespace vantor::tav
