// The link page's values as the links store them, and how scale and weight blend across joints.

#include <gmock/gmock.h>

#include "skin/deform/links/joint_blend.h"
#include "tests/skin/deform/skin_rig.h"

namespace vantor::carnelle {
namespace {

// Four nodes in a straight line, 30 apart: link 0 is the top, links 1 to 3 are the bones and link
// 3 is the leaf. The skin is held by pointer because it can be built only once the chain exists.
class ChainParams : public testing::Test {
 protected:
  ChainParams() {
    rig.Chain({{0, 0, 0}, {0, 0, 30}, {0, 0, 60}, {0, 0, 90}});
    skin = std::make_unique<Skin>(rig);
  }

  // `index` must lie within the table, since `Get` gives null outside it and the result is
  // dereferenced unchecked.
  Link& At(int index) const { return *skin->tree->table.Get(index); }

  Rig rig;
  std::unique_ptr<Skin> skin;
};

TEST_F(ChainParams, TensionsAreAThirdOfThePagesValueAndNeverZero) {
  musc& tree = *skin->tree;
  tree.set_bend_tension(1.5f, EditMode::kCurrent, 2);
  // 1.5 / 3 = 0.5, written on both sides of the joint between links 2 and 3; link 2's other end
  // keeps its default, a third of 0.5.
  EXPECT_FLOAT_EQ(At(2).bendTension[kLinkEnd], 0.5f);
  EXPECT_FLOAT_EQ(At(3).bendTension[kLinkStart], 0.5f) << "the joint's other side";
  EXPECT_FLOAT_EQ(At(2).bendTension[kLinkStart], 0.1667f);
  tree.set_twist_tension(0.0f, EditMode::kCurrent, 2);
  // Compared exactly: a zero from the page is stored as this small floor.
  EXPECT_EQ(At(2).twistTension[kLinkEnd], 1e-6f);
  tree.set_blend_range(0.0f, EditMode::kCurrent, 2);
  EXPECT_EQ(At(2).blendRange, 1e-6f);
}

TEST_F(ChainParams, SettersChangeOnlyTheCurrentOrTheSelectedLinksButTheTop) {
  musc& tree = *skin->tree;
  // The index 2 is passed but must be ignored in this mode, so every link still has the default
  // 0.5.
  tree.set_bend_bias(0.9f, EditMode::kNoneSelected, 2);
  for (const Link& link : tree.links) EXPECT_EQ(link.bendBias[kLinkEnd], 0.5f);
  // Link 0 is selected and still must not change, while link 2, passed as the current one, is not
  // selected and must not change either.
  tree.selected.Set(0);
  tree.selected.Set(3);
  tree.set_bend_bias(0.9f, EditMode::kSelected, 2);
  EXPECT_EQ(At(3).bendBias[kLinkEnd], 0.9f);
  EXPECT_EQ(At(2).bendBias[kLinkEnd], 0.5f);
  EXPECT_EQ(At(0).bendBias[kLinkEnd], 0.5f);
}

TEST_F(ChainParams, AFalloffBiasIsStoredAsTwoHandlesInTheCurvesOrder) {
  Link& link = At(2);
  // The handles are 2 * bias and 2 * bias - 1, held within [0, 1]: 0.25 gives 0.5 and 0, 0.75
  // gives 1 and 0.5. Their mean is the bias again. The start's curve falls from 1 to 0 and so
  // takes the high handle first; the end's rises and takes the low one first.
  for (const auto& [bias, high, low] : {std::tuple{0.25f, 0.5f, 0.0f}, {0.75f, 1.0f, 0.5f}}) {
    link.SetFalloff(bias, kLinkStart, FalloffSlot::kBias);
    link.SetFalloff(bias, kLinkEnd, FalloffSlot::kBias);
    EXPECT_EQ(link.falloff[kLinkStart].control1, high);
    EXPECT_EQ(link.falloff[kLinkStart].control2, low);
    EXPECT_EQ(link.falloff[kLinkEnd].control1, low);
    EXPECT_EQ(link.falloff[kLinkEnd].control2, high);
    EXPECT_EQ(link.FalloffValue(kLinkStart, FalloffSlot::kBias), bias);
    EXPECT_EQ(link.FalloffValue(kLinkEnd, FalloffSlot::kBias), bias);
  }
  // With the range 0.2 to 0.6, place 0.1 lies before it and has full weight, and 0.7 lies past it
  // and has none. The end keeps its own range, and places beyond the link get the weight of the
  // nearer side.
  link.SetFalloff(0.2f, kLinkStart, FalloffSlot::kRangeStart);
  link.SetFalloff(0.6f, kLinkStart, FalloffSlot::kRangeEnd);
  EXPECT_EQ(link.FalloffWeight(kLinkStart, 0.1f), 1.0f);
  EXPECT_EQ(link.FalloffWeight(kLinkStart, 0.7f), 0.0f);
  EXPECT_EQ(link.FalloffWeight(kLinkEnd, -0.1f), 0.0f);
  EXPECT_EQ(link.FalloffWeight(kLinkEnd, 1.1f), 1.0f);
}

TEST_F(ChainParams, ScaleBlendsFromMiddleToMiddleAndALeafKeepsItsOwn) {
  musc& tree = *skin->tree;
  tree.set_radial_scale(2.0f, EditMode::kCurrent, 1);
  EXPECT_EQ(At(0).radialScale, 2.0f) << "the top follows its only bone";
  tree.set_radial_scale(3.0f, EditMode::kCurrent, 3);
  Interval valid = kForever;
  // The blends are evaluated from the scales set above before `ScaleAt` is asked.
  tree.update(kRestTime, valid, false, kDeformAll);
  const Link& middle = At(2);
  EXPECT_FLOAT_EQ(middle.ScaleAt(1.0f, 0.5f), 1.0f);
  EXPECT_FLOAT_EQ(At(3).ScaleAt(1.0f, 0.5f), 3.0f);
  // The leaf's own half eases back from the handle that the joint gave it: {3, 3 - 1/3, 3, 3}.
  EXPECT_NEAR(At(3).ScaleAt(1.0f, 1.0f), 3.0f - 0.33333f * 0.375f, 1e-5f);
  // From 1 at the middle of link 2 to 3 at the middle of link 3, rising all the way.
  float before = 1.0f;
  // A blend starts at a link's middle, so these places are 0.1, 0.3 and 0.5 of the way to the
  // middle of link 3.
  for (const float u : {0.6f, 0.8f, 1.0f}) {
    const float scale = middle.ScaleAt(1.0f, u);
    EXPECT_GT(scale, before) << "at " << u;
    before = scale;
  }
  // The end of link 2 and the start of link 3 are the same joint, halfway along that blend; a
  // difference would show as a step in the skin.
  EXPECT_NEAR(middle.ScaleAt(1.0f, 1.0f), At(3).ScaleAt(1.0f, 0.0f), 1e-6f) << "one blend";
}

TEST_F(ChainParams, ALeafOfItsParentsWeightKeepsIt) {
  musc& tree = *skin->tree;
  tree.set_bulge_weight(0.5f, EditMode::kCurrent, 2);
  tree.set_bulge_weight(0.5f, EditMode::kCurrent, 3);
  EXPECT_EQ(At(3).bulgeWeight, 0.5f);
  // No update runs in between, so the flags must be right once the setters return.
  EXPECT_TRUE(At(3).paramFlags.Has(ParamFlag::kWeightUniform));
  EXPECT_FALSE(At(3).paramFlags.Has(ParamFlag::kWeightVarying));
  EXPECT_EQ(At(3).WeightAt(0.9f), 0.5f);
}

// The middle of a link, u = 0.5 exactly, is the start of its own blend; just before it the parent's
// blend holds. Two blends that do not meet there show which one a place took, alone or four at
// once.
TEST(JointBlends, TheMiddleOfALinkStartsItsOwnBlendAloneAndFourAtOnce) {
  Link grandparent, parent, link;
  parent.parent = &grandparent;
  link.parent = &parent;
  parent.paramFlags.Set(ParamFlag::kScaleVarying);
  link.paramFlags.Set(ParamFlag::kScaleVarying);
  // The parent's blend ends at 5 and the link's begins at 2, so a place given to the wrong one is
  // off by 3.
  parent.scaleBlend = {1.0f, 2.0f, 3.0f, 5.0f};
  link.scaleBlend = {2.0f, 2.5f, 2.5f, 2.0f};
  const JointBlend scale = JointBlend::OfScale(link);
  EXPECT_EQ(scale.At(0.5f), 2.0f);
  EXPECT_NEAR(scale.At(std::nextafter(0.5f, 0.0f)), 5.0f, 1e-5f);
  // A cubic halfway is (a + 3b + 3c + d) / 8: here (1 + 6 + 9 + 5) / 8, and below (2 + 7.5 + 7.5 +
  // 2) / 8. Floats hold these exactly, hence the exact comparison.
  EXPECT_EQ(scale.At(0.0f), 21.0f / 8.0f) << "halfway along the parent's blend";
  EXPECT_EQ(scale.At(1.0f), 19.0f / 8.0f) << "halfway along its own";
  // Lanes 0 and 3 belong to the link's own blend, 1 and 2 to the parent's, so the choice must be
  // made for each lane and not for the four together.
  const Float4 places = {0.5f, std::nextafter(0.5f, 0.0f), 0.3f, 0.8f};
  const Float4 four = scale.At(places);
  for (int lane = 0; lane < kLaneCount; ++lane) {
    EXPECT_EQ(four[lane], scale.At(places[lane])) << "at " << places[lane];
  }
}

}  // namespace
}  // namespace vantor::carnelle
