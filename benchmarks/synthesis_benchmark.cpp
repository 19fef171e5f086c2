// The cost of generating a whole walk from its footsteps.
//
// It must grow in step with the walk: Synthesis/1000 should take at most 15 times Synthesis/100.

#include <benchmark/benchmark.h>

#include "tav/motion/figure/figure_tracks.h"
#include "tav/motion/synthesis/motion_synthesis.h"
#include "tests/tav/motion/gaits.h"

namespace vantor::tav {
namespace {

void Synthesis(benchmark::State& state) {
  const auto figure = NewFigure();
  LayFootsteps(*figure, kWalk, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    AniClearTracks(*figure);
    AniRecomputeFromFootsteps(*figure);
    benchmark::DoNotOptimize(figure->bodyMatrix);
  }
}
BENCHMARK(Synthesis)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor::tav
