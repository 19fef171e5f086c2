// Per frame the tree evaluates only what has moved or been edited; the skin must come out as if
// everything had been evaluated again.

#include <random>

#include <gmock/gmock.h>

#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

/// A chain with a side branch, so that joints have several children.
void Limb(Rig& rig) {
  // The chain makes nodes 0 to 5, so the two added next are 6 and 7: node 2 has children 3 and 6,
  // and 7 hangs below 6.
  rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 4, 60}, {3, 8, 90}, {0, 8, 115}, {0, 6, 135}});
  rig.Add(2, TranslationMatrix({25, 4, 70}));
  rig.Add(6, TranslationMatrix({45, 4, 75}));
}

/// One random edit of a node or of a parameter, at time `t`.
void EditAtRandom(Rig& rig, Skin& skin, std::mt19937& random, TimeValue t) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  const int links = skin.tree->table.Count();
  const int link = std::uniform_int_distribution<int>(1, links - 1)(random);
  const float value = unit(random);
  musc& tree = *skin.tree;
  // Draws 7, 8 and 9 fall to the default, so about three steps in ten move a node. The top link
  // and the root node are left out of the draws.
  switch (std::uniform_int_distribution<int>(0, 9)(random)) {
    case 0:
      tree.set_bend_tension(2.0f * value, EditMode::kCurrent, link);
      break;
    case 1:
      tree.set_bend_bias(value, EditMode::kCurrent, link);
      break;
    case 2:
      tree.set_twist_bias(value, EditMode::kCurrent, link);
      break;
    case 3:
      tree.set_radial_scale(0.5f + value, EditMode::kCurrent, link);
      break;
    case 4:
      tree.set_bulge_weight(2.0f * value, EditMode::kCurrent, link);
      break;
    case 5:
      tree.set_blend_bias(value, EditMode::kCurrent, link);
      break;
    case 6:
      tree.set_falloff(value, EditMode::kCurrent, link, kLinkEnd, FalloffSlot::kBias);
      break;
    default: {
      const int node = std::uniform_int_distribution<int>(1, std::ssize(rig.nodes) - 1)(random);
      // Built on the node's transform at `t`, so moves add up over the steps; a value of 1 shifts
      // the node by {3, -3, 6}.
      Matrix3 world = RotateXMatrix(value - 0.5f) * RotateYMatrix(unit(random) - 0.5f) *
                      rig.nodes[node]->GetNodeTM(t);
      world.SetTranslation(world.Translation() + Point3{value, -value, 2.0f * value} * 3.0f);
      SetAnimating(true);
      rig.nodes[node]->SetNodeTM(t, world);
      SetAnimating(false);
      // A moved node has to be announced here, while the parameter cases rely on the setters to
      // mark what they changed.
      skin.NodesMoved();
    }
  }
}

TEST(IncrementalUpdate, EqualsAFullEvaluationAfterEditsAlsoOnACopyOfAFreedTree) {
  Rig rig;
  Limb(rig);
  Skin skin(rig);
  skin.SetMesh(rig.Tube(6.0f, 5, 10));
  skin.AddMuscle(3, 4);
  skin.Attach();
  skin.Deform(kRestTime, kDeformAll);

  std::mt19937 random(7);
  const float tolerance = 1e-5f * rig.Size();
  for (int step = 0; step < 60; ++step) {
    // Steps 0 to 4 share one time and 5 to 9 the other, so within each five only the edit
    // separates one evaluation from the last.
    const TimeValue t = step % 10 < 5 ? kPoseTime : 2 * kPoseTime;
    EditAtRandom(rig, skin, random, t);
    const std::vector<Point3> incremental = skin.Deform(t, kDeformAll);
    ASSERT_LE(FarthestApart(incremental, skin.DeformCopyAfresh(t, kDeformAll)), tolerance)
        << "after step " << step;
    // The assignment frees the old tree, so for the 29 steps left a pointer from the copy into its
    // source would dangle.
    if (step == 30) {
      auto copy = std::make_unique<musc>(*skin.tree);
      skin.tree = std::move(copy);
    }
  }
  // Without this, edits that did nothing would pass the comparison above.
  EXPECT_GT(FarthestApart(skin.Deform(kPoseTime, kDeformAll), skin.rest), 1.0f)
      << "the edits moved the skin";
}

}  // namespace
}  // namespace vantor::carnelle
