// What dragging one footstep of a long walk costs: each mouse step moves the footprint and poses
// the figure again, and the release makes the motion again over that footstep's span.

#include <benchmark/benchmark.h>

#include "tav/motion/figure/evaluation.h"
#include "tav/motion/footsteps/footprint_placement.h"
#include "tests/tav/motion/gaits.h"

namespace vantor::tav {
namespace {

constexpr int kWalkSteps = 200;
constexpr int kDragged = kWalkSteps / 2;

/// Moves the footprint a little, one way and back, and poses the figure at its touch-down.
void FootstepDragStep(benchmark::State& state) {
  const auto figure = AnimatedFigure(kWalk, kWalkSteps);
  FootstepSequence& steps = figure->steps;
  const TimeValue touch = steps.Contact(kDragged).time;
  float offset = 1;
  for (auto _ : state) {
    steps[kDragged].placement = steps[kDragged].placement * TranslationMatrix({offset, 0, 0});
    FootStepFromMatrix(steps, kDragged);
    AniEvaluateFigure(*figure, touch, Placement::kStoredPivots);
    figure->UpdateTransforms();
    offset = -offset;
  }
}
BENCHMARK(FootstepDragStep)->Unit(benchmark::kMicrosecond);

/// The release: the motion made again for the moved footstep.
void FootstepDragRelease(benchmark::State& state) {
  const auto figure = AnimatedFigure(kWalk, kWalkSteps);
  FootstepSequence& steps = figure->steps;
  float offset = 10;
  for (auto _ : state) {
    steps[kDragged].placement = steps[kDragged].placement * TranslationMatrix({offset, 0, 0});
    FootStepFromMatrix(steps, kDragged);
    figure->RegenerateSteps(kDragged, kDragged, /*wholePivots=*/true);
    offset = -offset;
  }
}
BENCHMARK(FootstepDragRelease)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor::tav
