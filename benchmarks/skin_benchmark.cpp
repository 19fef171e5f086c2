// The cost of the skin on a human-sized skeleton, against plain matrix blending.
//
// PlainBlend is the yardstick: per point four of 60 matrices, weighted, on one thread. One frame of
// Skin, every link moving with all stages on, should take at most 5 times as long on one thread;
// SkinParallel, the same frame on all the machine's cores (at most 8), at most 1.5 times; the first
// Attach at most 500 times. A frame is the tree's update, a deformer for each link, and the points,
// which go four of a link at a time as in the modifier. docs/speed.md gives what was measured.

#include <random>

#include <benchmark/benchmark.h>
#include <oneapi/tbb/global_control.h>

#include "benchmarks/human_rig.h"

namespace vantor::carnelle {
namespace {

constexpr int kBlendMatrices = 60;
constexpr int kBlendedPerPoint = 4;

/// A skin with three groups of shaped rings and a muscle on every fourth bone.
std::unique_ptr<Skin> ShapedSkin(Rig& rig, int points) {
  auto skin = std::make_unique<Skin>(rig, 4, 4, 36);
  skin->SetMesh(Flesh(rig, points));
  ShapeRings(*skin->tree);
  for (int index = 2; index + 1 < skin->tree->table.Count(); index += 4) {
    if (Link* child = skin->tree->table.Get(index)->firstChild) {
      skin->AddMuscle(index, child->tableIndex);
    }
  }
  return skin;
}

void PlainBlend(benchmark::State& state) {
  const auto count = static_cast<std::size_t>(state.range(0));
  std::mt19937 random(5);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<Matrix3> matrices(kBlendMatrices);
  for (Matrix3& m : matrices) {
    m = RotateXMatrix(unit(random)) * RotateZMatrix(unit(random)) *
        TranslationMatrix({unit(random), unit(random), unit(random)});
  }
  struct Weighted {
    Point3 rest;
    std::array<int, kBlendedPerPoint> matrix;
    std::array<float, kBlendedPerPoint> weight;
  };
  std::vector<Weighted> points(count);
  for (Weighted& point : points) {
    point.rest = {unit(random), unit(random), unit(random)};
    for (int k = 0; k < kBlendedPerPoint; ++k) {
      point.matrix[k] = static_cast<int>(unit(random) * (kBlendMatrices - 1));
      point.weight[k] = 1.0f / kBlendedPerPoint;
    }
  }
  std::vector<Point3> out(count);
  for (auto _ : state) {
    for (std::size_t i = 0; i < count; ++i) {
      Point3 sum;
      for (int k = 0; k < kBlendedPerPoint; ++k) {
        sum += (points[i].rest * matrices[points[i].matrix[k]]) * points[i].weight[k];
      }
      out[i] = sum;
    }
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(PlainBlend)->Arg(100000)->Unit(benchmark::kMillisecond);

/// One frame on `threads` threads: the tree's update and every point rebuilt.
void SkinFrame(benchmark::State& state, int threads) {
  const oneapi::tbb::global_control limit(oneapi::tbb::global_control::max_allowed_parallelism,
                                          threads);
  Rig rig;
  Human(rig);
  const auto skin = ShapedSkin(rig, static_cast<int>(state.range(0)));
  skin->Attach();
  PoseAll(rig, kPoseTime, 1);
  PoseAll(rig, 2 * kPoseTime, 2);
  skin->NodesMoved();
  bool odd = false;
  for (auto _ : state) {
    odd = !odd;
    const TimeValue t = odd ? kPoseTime : 2 * kPoseTime;
    Interval valid = kForever;
    skin->tree->update(t, valid, false, kDeformAll);
    skin->set.MarkChangedLinks(*skin->tree);
    skin->set.DeformWithRoot(skin->object, *skin->tree, t, kDeformAll);
    benchmark::DoNotOptimize(skin->object->Points().data());
  }
  state.counters["links"] = skin->tree->table.Count();
  state.counters["points"] = skin->object->NumPoints();
  state.counters["threads"] = threads;
}

BENCHMARK_CAPTURE(SkinFrame, one_thread, 1)
    ->Name("Skin")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SkinFrame, all_cores, SharingThreads())
    ->Name("SkinParallel")
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

/// The first attachment of every point, with the tree put into its rest pose.
void Attach(benchmark::State& state) {
  Rig rig;
  Human(rig);
  const auto skin = ShapedSkin(rig, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    AttachmentSet set(skin->object->NumPoints());
    skin->tree->store_rest();
    set.Attach(Matrix3{}, *skin->object, *skin->tree);
    benchmark::DoNotOptimize(set.attachments.data());
  }
}
BENCHMARK(Attach)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor::carnelle
