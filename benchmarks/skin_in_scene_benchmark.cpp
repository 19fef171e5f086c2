// The cost of a skinned frame through the host: the node evaluates its modifier, which updates the
// tree and rebuilds the points, and the host copies the points in and out.
//
// The skeleton, skin and poses are those of the Skin benchmark, so that SkinInScene/100000 may be
// held against Skin/100000: it should take at most 1.3 times as long.

#include <random>

#include <benchmark/benchmark.h>

#include "skin/modifier/skin_mod.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

constexpr float kFleshRadius = 4.0f;

int Limb(Rig& rig, int parent, Point3 step, int count) {
  for (int i = 0; i < count; ++i) {
    parent = rig.Add(parent, TranslationMatrix(rig.Place(parent) + step));
  }
  return parent;
}

/// Pelvis, spine, neck and head, arms with five fingers of three joints, legs with toes.
void Human(Rig& rig) {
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
}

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

/// Three groups of shaped rings, and a muscle on every fourth bone.
void Shape(musc& tree) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> radius(0.7f, 1.6f);
  for (Link& link : tree.links) {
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
  Rig rig;
  Human(rig);
  constexpr int kPerRing = 16;
  const int bones = static_cast<int>(rig.nodes.size()) - 1;
  const int rings = static_cast<int>(state.range(0)) / (bones * kPerRing) + 1;
  Node& node =
      rig.scene.CreateNode(*new TriObject(rig.Tube(kFleshRadius, rings, kPerRing)), "skin");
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
