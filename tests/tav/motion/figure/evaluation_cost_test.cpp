// What one frame costs: no allocation, whatever the motion.

#include <gtest/gtest.h>

#include "tav/motion/figure/evaluation.h"
#include "tests/tav/motion/allocation_count.h"
#include "tests/tav/motion/gaits.h"

namespace vantor::tav {
namespace {

TEST(EvaluationCost, AFrameAllocatesNothing) {
  for (const auto& [gait, build] :
       {std::pair{kWalk, Build{.tailLinks = 3}}, {kRun, {.legLinks = 4}}, {kJump, {}}}) {
    const auto figure = AnimatedFigure(gait, 6, build);
    // Read after the figure is built, since building allocates, and before the first evaluation,
    // so that buffers filled on first use would count too.
    const long before = AllocationCount();
    // Starts ahead of the motion and runs past its end, in steps that also fall between frames.
    for (TimeValue time = -100; time < figure->endFrame + 100; time += 37) {
      AniEvaluateFigure(*figure, time, Placement::kStoredPivots);
      figure->UpdateTransforms();
    }
    EXPECT_EQ(AllocationCount(), before);
  }
}

}  // namespace
}  // namespace vantor::tav
