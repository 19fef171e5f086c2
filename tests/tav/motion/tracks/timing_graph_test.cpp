/*
 * Checks the curve that maps frames to u, the searches over its points, and the helpers that move,
 * snap, cut and join graphs. Graphs come from GraphAt, whose insertions also work out the handles,
 * and results are compared with figures worked out by hand. Direct edits of a frame or a u leave
 * the handles as they were, so a test that needs fitting ones calls ComputeGraphHandles or inserts
 * a point.
 */
#include "tav/motion/tracks/timing_graph.h"

#include <initializer_list>
#include <vector>

#include <gmock/gmock.h>

#include "tav/motion/tracks/extras/graph_ranges.h"
#include "tav/motion/tracks/graph_anchors.h"
#include "tav/motion/tracks/motion_services.h"
#include "tests/tav/motion/tracks/keyed_lists.h"

namespace vantor::tav {
namespace {

using testing::ElementsAre;

TimingGraph GraphAt(std::initializer_list<TimeValue> frames) {
  TimingGraph graph;
  for (const TimeValue frame : frames) InsertGraphPoint(graph, graph.Count(), frame);
  return graph;
}

// The inner point's slope is that of the chord between its neighbours, 2/480 per tick; the end
// handles lie on the straight line of their gap. Halfway through the first gap, at 80, the handle
// heights are 1/3 and 7/9, and (0 + 3 * 1/3 + 3 * 7/9 + 1) / 8 = 0.541667.
TEST(TimingGraph, CurveMeetsKeysAndEasesBetweenUnevenGaps) {
  const TimingGraph graph = GraphAt({0, 160, 480});
  EXPECT_NEAR(GraphUAtFrame(graph, 80), 0.541667, 1e-5);
  EXPECT_NEAR(GraphUAtFrame(graph, 240), 1.296875, 1e-5);
  for (const auto& [time, u] : {IntPair{-5, 0}, {0, 0}, {160, 1}, {480, 2}, {9000, 2}}) {
    EXPECT_EQ(GraphUAtFrame(graph, time), u) << time;
  }
}

TEST(TimingGraph, CurveNeverRunsBackward) {
  const TimingGraph indexed = GraphAt({0, 10, 900, 905, 910, 4000});
  TimingGraph lengths = indexed;  // Lengths that pull the handles past their neighbours.
  for (int i = 0; const float u : {0.0f, 1.0f, 2.0f, 500.0f, 501.0f, 502.0f}) {
    lengths.EditPoints()[i++].u = u;
  }
  // Writing u through EditPoints leaves the handles that the index values gave, so they are worked
  // out again for the jump from 2 to 500.
  ComputeGraphHandles(lengths);
  for (const TimingGraph& graph : {indexed, lengths}) {
    for (TimeValue time = 0; time < 4000; ++time) {
      ASSERT_GE(GraphUAtFrame(graph, time + 1), GraphUAtFrame(graph, time) * (1 - 1e-6f)) << time;
    }
  }
}

// Next and previous wrap around: past 300 the next key is 0, and at or before 100 the previous one
// is 2. The key in force stops at 0 instead, and the index after reaches the count, 3, past the
// last key.
TEST(TimingGraph, SearchesAnswerOnBetweenAndBeyondKeys) {
  const TimingGraph graph = GraphAt({100, 200, 300});
  struct Case {
    TimeValue time;
    int inForce, after, before, next, prev;
  };
  for (const Case& c : {Case{50, 0, 0, 0, 0, 2},
                        {100, 0, 1, 0, 1, 2},
                        {250, 1, 2, 1, 2, 1},
                        {300, 2, 2, 1, 0, 1},
                        {350, 2, 3, 2, 0, 2}}) {
    SCOPED_TRACE(c.time);
    EXPECT_EQ(GraphHasFrame(graph, c.time), c.time % 100 == 0);
    EXPECT_EQ(GraphKeyIndexAtFrame(graph, c.time), c.inForce);
    EXPECT_EQ(GraphIndexAfterFrame(graph, c.time), c.after);
    EXPECT_EQ(GraphIndexBeforeFrame(graph, c.time), c.before);
    EXPECT_EQ(GraphNextKeyIndex(graph, c.time), c.next);
    EXPECT_EQ(GraphPrevKeyIndex(graph, c.time), c.prev);
  }
  EXPECT_EQ(GraphKeyIndexAtFrame({}, 0), -1);
}

// A search first tries where the last one ended, which must not outlive a change of the points.
TEST(TimingGraph, SearchesFollowEveryChangeOfThePoints) {
  TimingGraph graph = GraphAt({100, 200, 300});
  EXPECT_EQ(GraphKeyIndexAtFrame(graph, 250), 1);
  InsertGraphPoint(graph, 1, 150);
  EXPECT_EQ(GraphKeyIndexAtFrame(graph, 250), 2);
  // Moving the 200 to 260 puts it past 250, so the 150 at index 1 is in force; the deletion then
  // brings that one down to index 0.
  graph.EditPoints()[2].frame = 260;
  EXPECT_EQ(GraphKeyIndexAtFrame(graph, 250), 1);
  DeleteGraphPoint(graph, 0);
  EXPECT_EQ(GraphKeyIndexAtFrame(graph, 250), 0);
  EXPECT_EQ(GraphCountBefore(graph, 260), 1);
  EXPECT_EQ(GraphCountUpTo(graph, 260), 2);
  InitTimingGraph(graph);
  EXPECT_EQ(GraphKeyIndexAtFrame(graph, 250), -1);
}

// A time on a key widens to the keys either side of it. The second function goes two keys out,
// from 300 back to 100, while 900 stops at the last key, 400.
TEST(TimingGraph, SpansWidenByWholeKeysAndStopAtTheEnds) {
  const TimingGraph graph = GraphAt({0, 100, 200, 300, 400});
  IntPair span;
  GraphFrameSpan1(graph, 200, 200, span.first, span.second);
  EXPECT_EQ(span, (IntPair{100, 300}));
  GraphFrameSpan1(graph, 150, 150, span.first, span.second);
  EXPECT_EQ(span, (IntPair{100, 200}));
  GraphFrameSpan2(graph, 300, 900, span.first, span.second);
  EXPECT_EQ(span, (IntPair{100, 400}));
}

// The old handle of point 1 still reflects the gap to 480: 160 + 320 / 3 = 266.667 in time and 1 +
// 106.667 * 2 / 480 = 1.44444 in u. The insertion works the handles out again, hence the match
// with a fresh graph.
TEST(TimingGraph, MovingAPointKeepsHandlesUntilTheNextInsertion) {
  TimingGraph graph = GraphAt({0, 160, 480});
  SetGraphPointFrame(graph, 2, 800);
  EXPECT_NEAR(graph.Point(1).nxt.x, 266.667, 1e-3);
  EXPECT_NEAR(graph.Point(1).nxt.y, 1.44444, 1e-5);

  InsertGraphPoint(graph, 3, 900);
  const TimingGraph fresh = GraphAt({0, 160, 800, 900});
  for (int i = 0; i < 4; ++i) EXPECT_EQ(graph.Point(i), fresh.Point(i));
}

TEST(TimingGraph, InsertedPointInheritsMarksButNotTheLock) {
  TimingGraph graph = GraphAt({0, 200});
  graph.Marks(1) = {.selected = true, .locked = true, .stepIndex = 4};
  // The new point takes index 1 and the marks of the point it pushes to index 2, which keeps its
  // own lock.
  InsertGraphPoint(graph, 1, 100);
  EXPECT_EQ(graph.Marks(1), (KeyMarks{.selected = true, .stepIndex = 4}));
  EXPECT_TRUE(graph.Marks(2).locked);
}

// Frames round to the nearest multiple of 160 with halves going up: 79 goes to 0, 80 to 160 and
// 240 to 320. Three keys then share 160, where the curve answers with the last of them, index 3.
TEST(TimingGraph, SnapsToTheHostsFramesAndSurvivesKeysThatMeet) {
  TimingGraph graph = GraphAt({79, 80, 200, 239, 240});
  SnapGraphFrames(graph);
  EXPECT_THAT(FramesOf(graph), ElementsAre(0, 160, 160, 160, 320));
  EXPECT_FALSE(GraphFramesIncreasing(graph));
  ComputeGraphHandles(graph);
  EXPECT_EQ(GraphUAtFrame(graph, 160), 3);
  EXPECT_NEAR(GraphUAtFrame(graph, 80), 0.5, 0.25);

  SetMotionServices({.ticksPerFrame = [] { return 200; }});
  SnapGraphFrames(graph);
  // The services outlive this test, so the defaults are put back before the check.
  SetMotionServices({});
  EXPECT_THAT(FramesOf(graph), ElementsAre(0, 200, 200, 200, 400));
}

// Evenly spaced points have their handles a third of the way to each neighbour, in time and in u.
TEST(GraphRanges, ExtractedSpanStartsAtZeroAndIsNumberedAfresh) {
  const TimingGraph src = GraphAt({0, 160, 320, 480, 640});
  TimingGraph dst = GraphAt({7, 9});
  ExtractGraphRange(src, dst, 160, 480);
  EXPECT_THAT(FramesOf(dst), ElementsAre(0, 160, 320));
  for (int i = 0; i < dst.Count(); ++i) EXPECT_EQ(dst.U(i), i);
  EXPECT_NEAR(dst.Point(1).prv.x, 160 - 160 / 3.0, 1e-3);
  EXPECT_NEAR(dst.Point(1).nxt.y, 1 + 1 / 3.0, 1e-6);
}

// Destination points before the time stay, the rest go, and the spliced ones are moved on by the
// time. At 320, the 0 and 160 stay, and 0 and 80 arrive as 320 and 400.
TEST(GraphRanges, SpliceKeepsWhatPrecedesTheTimeAndShiftsTheRest) {
  struct Case {
    TimeValue time;
    std::vector<TimeValue> frames;
  };
  for (const auto& [time, frames] :
       {Case{320, {0, 160, 320, 400}}, {200, {0, 160, 200, 280}}, {0, {0, 80}}, {-50, {-50, 30}}}) {
    TimingGraph dst = GraphAt({0, 160, 320, 480});
    SpliceGraphAt(GraphAt({0, 80}), dst, time);
    EXPECT_EQ(FramesOf(dst), frames) << time;
    for (int i = 0; i < dst.Count(); ++i) EXPECT_EQ(dst.U(i), i) << time;
  }
  // A first point at or after the time would leave the graph out of time order.
  TimingGraph later = GraphAt({500, 900});
  SpliceGraphAt(GraphAt({0, 80}), later, 100);
  EXPECT_THAT(FramesOf(later), ElementsAre(100, 180));
}

// The anchor's base goes by a second name, the setter's "aux".
TEST(GraphAnchors, EachNameReachesItsOwnFieldOfItsOwnPoint) {
  TimingGraph graph = GraphAt({0, 160});
  SetGraphPointStepFraction(graph, 1, 0.25f);
  SetGraphPointStepIndex(graph, 1, 3);
  SetGraphPointAnchorKind(graph, 1, AnchorKind::kInGap);
  SetGraphPointAnchorAux(graph, 1, 480);
  SetGraphPointAnchorOffset(graph, 1, 96);
  EXPECT_EQ(graph.Marks(1), (KeyMarks{.stepFraction = 0.25f,
                                      .stepIndex = 3,
                                      .anchorKind = AnchorKind::kInGap,
                                      .anchorBase = 480,
                                      .anchorOffset = 96}));
  EXPECT_EQ(graph.Marks(0), KeyMarks{});
  EXPECT_EQ(GraphPointStepFraction(graph, 1), 0.25f);
  EXPECT_EQ(GraphPointStepIndex(graph, 1), 3);
  EXPECT_EQ(GraphPointAnchorKind(graph, 1), AnchorKind::kInGap);
  EXPECT_EQ(GraphPointAnchorBase(graph, 1), 480);
  EXPECT_EQ(GraphPointAnchorOffset(graph, 1), 96);
  EXPECT_EQ(GraphPointFrame(graph, 1), 160);
  EXPECT_EQ(GraphPointU(graph, 1), 1);
}

}  // namespace
}  // namespace vantor::tav
