// The cost of one track: laying its keys one after another, and asking it for a value.
//
// Laying grows in step with the keys, a little faster once they outgrow the caches:
// TrackLaying/100000 should take two or three hundred times TrackLaying/1000, where work that grew
// with the square would take ten thousand times.
//
// Asking searches by halves, and slows only as the keys outgrow the caches: TrackValue/100000
// should take some ten times TrackValue/100, where a search key by key would take a thousand times.
//
// A route laid key by key is rebuilt after each key, as setting keys by hand does. A rebuild redoes
// only what follows the first changed key, and looks for that key only from the first key and
// graph point written since the last rebuild, which the route's keys and graph note. So laying
// grows in step with the keys: RouteKeyByKey/4000 should take some four times RouteKeyByKey/1000,
// and at most five. Comparing every key and point at every rebuild, as it once did, took twelve to
// fifteen times.

#include <benchmark/benchmark.h>

#include "tav/motion/tracks/horizontal_path.h"
#include "tav/motion/tracks/limb_path.h"
#include "tav/motion/tracks/motion_services.h"

namespace vantor::tav {
namespace {

constexpr TimeValue kGap = 480;

/// A route that zigzags, with a limb track keyed at the same times.
struct Tracks {
  HorizontalPath route;
  LimbPath limb;
};

Tracks Laid(int keys) {
  Tracks tracks;
  for (int i = 0; i < keys; ++i) {
    const float zig = static_cast<float>(i % 2);
    InsertHorizontalKey(tracks.route, {.position = {10.0f * i, 0, 4 * zig}}, i, kGap * i);
    InsertLimbKey(tracks.limb, {.pos = {zig, 1, 2}}, i, kGap * i);
  }
  RebuildHorizontalPath(tracks.route);
  return tracks;
}

void TrackLaying(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Laid(static_cast<int>(state.range(0))));
}
BENCHMARK(TrackLaying)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void TrackValue(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  const Tracks tracks = Laid(keys);
  const TimeValue stride = 101 * TicksPerFrame();  // A prime number of frames, to visit all.
  TimeValue time = 0;
  for (auto _ : state) {
    Vec4 end;
    LimbPathSplinePos(tracks.limb, GraphUAtFrame(tracks.limb.graph, time), end);
    benchmark::DoNotOptimize(end);
    benchmark::DoNotOptimize(HorizontalPointAtFrame(tracks.route, time));
    time = (time + stride) % (kGap * keys);
  }
}
BENCHMARK(TrackValue)->Arg(100)->Arg(100000)->Unit(benchmark::kNanosecond);

void RouteKeyByKey(benchmark::State& state) {
  for (auto _ : state) {
    HorizontalPath route;
    for (int i = 0; i < state.range(0); ++i) {
      InsertHorizontalKey(route, {.position = {10.0f * i, 0, 4.0f * (i % 2)}}, i, kGap * i);
      RebuildHorizontalPath(route);
    }
    benchmark::DoNotOptimize(route);
  }
}
BENCHMARK(RouteKeyByKey)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor::tav
