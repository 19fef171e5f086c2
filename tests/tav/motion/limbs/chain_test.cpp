/*
 * Poses chains of links, such as a spine, and checks where the links end up and how a bend is
 * shared among them. A chain keeps three values a link; the frames are computed from these, plus
 * the stored values outside figure mode.
 */
#include <vector>

#include <gtest/gtest.h>

#include "tav/motion/limbs/chain_pose.h"
#include "tav/motion/limbs/chain_record.h"
#include "tav/motion/limbs/right_angle.h"
#include "tests/tav/motion/math/near.h"

namespace vantor::tav {
namespace {

ChainRecord Chain(int links) {
  ChainRecord chain;
  ChainInit(chain, links * kValuesPerChainLink, 10);
  return chain;
}

void ExpectValues(const ChainRecord& chain, std::vector<float> expected) {
  // Padding with zeros also checks that the values beyond the chain's links stay untouched.
  expected.resize(kMaxChainValues);
  EXPECT_THAT(chain.values, testing::Pointwise(testing::FloatEq(), expected));
}

TEST(ChainFrames, LinksBendInsideEachOtherAndStoredValuesCountOutsideFigureMode) {
  ChainRecord chain = Chain(2);
  chain.baseWorld = Translation(0, 100, 0);
  chain.values[0] = -kRightAngle;       // The first link leans forward...
  chain.storedValues[4] = kRightAngle;  // ...and the second, at rest, to the right.

  ChainUpdateFrames(chain, true);
  EXPECT_THAT(chain.topWorld.Origin(), IsNear(Vec4{20, 100, 0}, 1e-4f));
  ChainUpdateFrames(chain, false);
  EXPECT_THAT(chain.topWorld.Origin(), IsNear(Vec4{10, 100, 10}, 1e-4f));
  // The centre is relative to the base: its y is 0 although the base stands at 100.
  EXPECT_THAT(chain.centre, IsNear(Vec4{10, 0, 5, 0}, 1e-4f));
}

TEST(ChainFrames, ChainWithoutLinksHasItsCentreAtItsBase) {
  ChainRecord chain = Chain(0);
  ChainUpdateFrames(chain, false);
  EXPECT_EQ(Vec4Length(chain.centre), 0);
}

TEST(ChainPose, FourLinksShareABendLikeASpineAndOthersEvenly) {
  ChainRecord spine = Chain(4), other = Chain(2);
  spine.bend = other.bend = {8, 12, 2};
  ChainDefaultPose(spine);
  ChainDefaultPose(other);
  // Of the 8, the first of four links takes 2 and the others 0.5 each, while two links take 1
  // each.
  ExpectValues(spine, {2, 0.5f, 3, 0.5f, 0.3f, 3, 0.5f, -0.5f, 3, 0.5f, -0.3f, 3});
  ExpectValues(other, {1, 1, 3, 1, 1, 3});

  ChainSpreadBend(other);
  ExpectValues(other, {2, 0.5f, 3, 2, 0.5f, 3});
}

TEST(ChainPose, OffsetsFollowTheSpinePatternUpToTheFourthLink) {
  ChainRecord chain = Chain(5);
  ChainOffsetValues(chain, 2, 10, 7, true);
  // The fifth link gets the plain offsets.
  ExpectValues(chain, {4, -10, 7, 1, 3, 7, 1, 5, 7, 1, 3, 7, 2, 10, 7});
}

}  // namespace
}  // namespace vantor::tav
