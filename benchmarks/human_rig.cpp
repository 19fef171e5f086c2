/*
 * Builds a human skeleton out of chains of nodes, turns its nodes at random for a given time, and
 * makes the mesh and ring shapes that go round it. Human comes first, since PoseAll and Flesh take
 * their counts from the nodes already in the rig. The random engines are seeded on each call, so
 * repeated runs get the same input.
 */
#include "benchmarks/human_rig.h"

#include <algorithm>
#include <random>
#include <thread>

namespace vantor::carnelle {
namespace {

constexpr float kFleshRadius = 4.0f;

/// A chain of `count` nodes from `parent`, each `step` on from the one before.
int Limb(Rig& rig, int parent, Point3 step, int count) {
  for (int i = 0; i < count; ++i) {
    // The step is added to the parent's place, so it runs along fixed axes whatever the parent's
    // own matrix.
    parent = rig.Add(parent, TranslationMatrix(rig.Place(parent) + step));
  }
  return parent;
}

}  // namespace

int SharingThreads() {
  constexpr int kMostThreads = 8;
  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostThreads);
}

void Human(Rig& rig) {
  const int pelvis = rig.Add(-1, TranslationMatrix({0, 0, 100}));
  const int chest = Limb(rig, pelvis, {0, 1, 10}, 5);
  const int head = Limb(rig, chest, {0, 0, 6}, 3);
  for (const float side : {-1.0f, 0.0f, 1.0f}) Limb(rig, head, {side * 3, 6, 4}, 1);
  for (const float side : {-1.0f, 1.0f}) {
    // The inner chain is the single shoulder node, and the outer one ends at the wrist.
    const int wrist = Limb(rig, Limb(rig, chest, {side * 15, 0, 2}, 1), {side * 25, 0, -3}, 2);
    for (int finger = 0; finger < 5; ++finger) {
      // Fingers 0 to 4 start at -4, -2, 0, 2 and 4, centred on the wrist.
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

Mesh Flesh(const Rig& rig, int points) {
  constexpr int kPerRing = 16;
  const int bones = static_cast<int>(rig.nodes.size()) - 1;
  // Needs at least two nodes, or the division is by zero. With 73 bones, 100000 / (73 * 16) + 1
  // gives 86; the 1 keeps small requests above zero.
  return rig.Tube(kFleshRadius, points / (bones * kPerRing) + 1, kPerRing);
}

void ShapeRings(musc& tree) {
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
}

}  // namespace vantor::carnelle
