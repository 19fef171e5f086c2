// The cost of a skinned frame through the host: the node evaluates its modifier, which updates the
// tree and rebuilds the points, and the host copies the points in and out.
//
// The skeleton, skin, poses and threads are those of the SkinParallel benchmark, so that
// SkinInScene/100000 may be held against SkinParallel/100000: it should take at most 1.3 times as
// long.

#include <benchmark/benchmark.h>
#include <oneapi/tbb/global_control.h>

#include "benchmarks/human_rig.h"
#include "skin/modifier/skin_mod.h"

namespace vantor::carnelle {
namespace {

/// Three groups of shaped rings, and a muscle on every fourth bone.
void Shape(musc& tree) {
  ShapeRings(tree);
  constexpr int kSections = 2, kPoints = 6, kSamples = 60;
  for (int index = 2; index + 1 < tree.table.Count(); index += 4) {
    const Link* child = tree.table.Get(index)->firstChild;
    if (!child) continue;
    tree.make_muscle_sections(EditMode::kCurrent, index, kSections, kPoints, kSamples);
    for (MuscleSection& section : tree.table.Get(index)->muscle.sections) {
      for (MuscleTarget& target : section.targets) target.attach[1].linkIndex = child->tableIndex;
    }
    tree.store_rest();
    tree.refresh_muscles();
    tree.index_muscles();
  }
}

void SkinInScene(benchmark::State& state) {
  const oneapi::tbb::global_control limit(oneapi::tbb::global_control::max_allowed_parallelism,
                                          SharingThreads());
  Rig rig;
  Human(rig);
  Node& node =
      rig.scene.CreateNode(*new TriObject(Flesh(rig, static_cast<int>(state.range(0)))), "skin");
  const Pin skin(new SkinMod);
  skin->sectionIntervals = 3;
  node.AddModifier(*skin);
  skin->AttachToNode(*rig.nodes[0], kRestTime);
  Shape(*skin->linkTree);
  node.EvalObject(kRestTime);  // Attaches the points.
  PoseAll(rig, kPoseTime, 1);
  PoseAll(rig, 2 * kPoseTime, 2);

  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    benchmark::DoNotOptimize(&node.EvalObject(odd ? kPoseTime : 2 * kPoseTime));
  }
  state.counters["links"] = skin->linkTree->table.Count();
  state.counters["points"] = static_cast<const TriObject&>(node.GetObject()).NumPoints();
}
BENCHMARK(SkinInScene)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor::carnelle
