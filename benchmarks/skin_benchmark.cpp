// The cost of the skin on a human-sized skeleton, against plain matrix blending.
//
// PlainBlend is the yardstick: per point four of 60 matrices, weighted. One frame of Skin, every
// link moving with all stages on, should take at most 10 times as long, and aims at 5; the first
// Attach at most 500 times.

#include <random>

#include <benchmark/benchmark.h>

#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

constexpr int kBlendMatrices = 60;
constexpr int kBlendedPerPoint = 4;
constexpr float kFleshRadius = 4.0f;

/// A chain of `count` nodes from `parent`, each `step` on from the one before.
int Limb(Rig& rig, int parent, Point3 step, int count) {
  for (int i = 0; i < count; ++i) {
    parent = rig.Add(parent, TranslationMatrix(rig.Place(parent) + step));
  }
  return parent;
}

/// Pelvis, spine, neck and head, arms with five fingers of three joints, legs with toes: some 100
/// links.
Rig& Human(Rig& rig) {
  const int pelvis = rig.Add(-1, TranslationMatrix({0, 0, 100}));
  const int chest = Limb(rig, pelvis, {0, 1, 10}, 5);
  const int head = Limb(rig, chest, {0, 0, 6}, 3);
  for (const float side : {-1.0f, 0.0f, 1.0f}) Limb(rig, head, {side * 3, 6, 4}, 1);
  for (const float side : {-1.0f, 1.0f}) {
    const int wrist = Limb(rig, Limb(rig, chest, {side * 15, 0, 2}, 1), {side * 25, 0, -3}, 2);
    for (int finger = 0; finger < 5; ++finger) {
      const int base = Limb(rig, wrist, {side * 8, 2.0f * static_cast<float>(finger) - 4, 0}, 1);
      Limb(rig, base, {side * 3, 0, -0.5f}, 2);
    }
    const int ankle = Limb(rig, Limb(rig, pelvis, {side * 10, 0, -5}, 1), {0, 1, -45}, 2);
    for (int toe = 0; toe < 5; ++toe) {
      Limb(rig, ankle, {side * 1.5f * static_cast<float>(toe), 12, -4}, 2);
    }
  }
  return rig;
}

/// Every node turned a little, differently at each of two times.
void PoseAll(Rig& rig, TimeValue t, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> angle(-0.4f, 0.4f);
  std::vector<Matrix3> turns;
  for (std::size_t i = 0; i < rig.nodes.size(); ++i) {
    turns.push_back(RotateXMatrix(angle(random)) * RotateYMatrix(angle(random)) *
                    RotateZMatrix(angle(random)));
  }
  rig.Pose(t, turns);
}

/// About `points` points in rings about the bones.
Mesh Flesh(const Rig& rig, int points) {
  constexpr int kPerRing = 16;
  const int bones = static_cast<int>(rig.nodes.size()) - 1;
  return rig.Tube(kFleshRadius, points / (bones * kPerRing) + 1, kPerRing);
}

/// A skin with three groups of shaped rings and a muscle on every fourth bone.
std::unique_ptr<Skin> ShapedSkin(Rig& rig, int points) {
  auto skin = std::make_unique<Skin>(rig, 4, 4, 36);
  skin->SetMesh(Flesh(rig, points));
  std::mt19937 random(11);
  std::uniform_real_distribution<float> radius(0.7f, 1.6f);
  for (Link& link : skin->tree->links) {
    for (CrossSectionList& list : link.sections) {
      for (SectionGroup& group : list.groups) {
        for (CrossSection& section : group.sections) {
          for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
            section.SetKeyAtAngle(degrees, radius(random));
          }
        }
      }
    }
  }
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

/// One frame: the tree's update and every point rebuilt.
void SkinFrame(benchmark::State& state) {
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
}
BENCHMARK(SkinFrame)->Name("Skin")->Arg(100000)->Unit(benchmark::kMillisecond);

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
