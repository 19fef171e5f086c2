// The cost of one frame: evaluating a walking figure and updating its transforms.
//
// It must not grow with the length of the motion: Pose/1000 should take at most 1.5 times Pose/10.

#include <benchmark/benchmark.h>

#include "tav/motion/figure/evaluation.h"
#include "tests/tav/motion/gaits.h"

namespace vantor::tav {
namespace {

/// Plays a walk of so many footsteps, round and round.
void Pose(benchmark::State& state) {
  const auto figure = AnimatedFigure(kWalk, static_cast<int>(state.range(0)));

  // A prime number of frames on, so that even a short run samples the whole of a long walk.
  const TimeValue stride = 101 * TicksPerFrame();
  TimeValue time = 0;
  for (auto _ : state) {
    AniEvaluateFigure(*figure, time, Placement::kStoredPivots);
    figure->UpdateTransforms();
    benchmark::DoNotOptimize(figure->hostMatrix);
    time = (time + stride) % figure->endFrame;
  }
}
BENCHMARK(Pose)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor::tav
