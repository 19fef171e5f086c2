/*
 * Exercises a pivot path, a list of pivots in order of frame, through insertion, lookup by time,
 * removal of a step and extraction of a span of steps. The shared kPivots is constant, so the case
 * that removes pivots works on a copy. Comparisons look at frame and step and leave the other
 * fields alone.
 */
#include "tav/motion/limbs/pivot_path.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tav/motion/figure/figure_record.h"

namespace vantor::tav {
namespace {

using testing::ElementsAre;

MATCHER_P2(IsPivot, frame, step, "") { return arg.frame == frame && arg.step == step; }

const PivotPath kPivots = {{100, 3}, {120, 3}, {130, 4}, {160, 6}};

TEST(PivotPath, NewPivotGoesAheadOfOthersAtItsFrame) {
  PivotPath path;
  for (const Pivot& pivot : {Pivot{10, 0}, {5, 1}, {10, 2}}) InsertPivot(path, pivot);
  EXPECT_THAT(path, ElementsAre(IsPivot(5, 1), IsPivot(10, 2), IsPivot(10, 0)));
}

TEST(PivotPath, PivotInForceIsTheLastOneBegun) {
  // A time before the first pivot still yields the first one, and a pivot is in force from its own
  // frame on: 119 gives 100, but 120 gives 120.
  for (const auto& [time, begun] : {std::pair{-5, 100}, {119, 100}, {120, 120}, {900, 160}}) {
    Pivot pivot;
    FindPivotAt(kPivots, pivot, time);
    EXPECT_EQ(pivot.frame, begun);
  }
}

TEST(PivotPath, RemovingAStepGivesTheTimesToRebuild) {
  FigureRecord figure;
  figure.endFrame = 500;
  // Removing step 3 takes the pivots at 100 and 120, so the times run from 100 to 129, just before
  // the next pivot. The last step runs to endFrame. The absent step 5 gives an empty range, 160 to
  // 159, and step 7, past them all, gives endFrame twice.
  const struct {
    int step, first, last;
    size_t left;
  } cases[] = {{3, 100, 129, 2}, {6, 160, 500, 3}, {5, 160, 159, 4}, {7, 500, 500, 4}};
  for (const auto& expected : cases) {
    PivotPath path = kPivots;
    TimeValue first = 0, last = 0;
    RemoveStepPivots(figure, path, expected.step, first, last);
    EXPECT_EQ(std::tuple(first, last, path.size()),
              std::tuple(expected.first, expected.last, expected.left));
  }
}

TEST(PivotPath, ExtractedSpanCountsFromZero) {
  PivotPath span;
  ExtractPivotSpan(kPivots, span, 4, 6);
  // Steps 4 to 6, both included, hold the pivots at 130 and 160. Taking off frame 130 and step 4
  // leaves (0, 0) and (30, 2).
  EXPECT_THAT(span, ElementsAre(IsPivot(0, 0), IsPivot(30, 2)));
}

}  // namespace
}  // namespace vantor::tav
