// What one frame costs: no allocation, whatever the motion.

#include <cstdlib>
#include <new>

#include <gtest/gtest.h>

#include "tav/motion/figure/evaluation.h"
#include "tests/tav/motion/gaits.h"

namespace {

/// Every allocation of this program passes here, so that a test can count them.
int allocations = 0;

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace vantor::tav {
namespace {

TEST(EvaluationCost, AFrameAllocatesNothing) {
  for (const auto& [gait, build] :
       {std::pair{kWalk, Build{.tailLinks = 3}}, {kRun, {.legLinks = 4}}, {kJump, {}}}) {
    const auto figure = AnimatedFigure(gait, 6, build);
    const int before = allocations;
    for (TimeValue time = -100; time < figure->endFrame + 100; time += 37) {
      AniEvaluateFigure(*figure, time, Placement::kStoredPivots);
      figure->UpdateTransforms();
    }
    EXPECT_EQ(allocations, before);
  }
}

}  // namespace
}  // namespace vantor::tav
